// What each derived value of an object depends on, and so which of them an edit carries over.
#include "State/KaryoSegObject.h"

// Each entry pairs a test with the caches that it guards, so a test must cover whatever its caches
// were computed from, and a new cached value needs an entry of its own. If an edit only mirrors
// the object, EqRotationTransform fails and takes the turned and upright values with it, while the
// area, the boundary, the hull values and the automatic angle pass. If only the filter indices
// change, just fUprightImage and fUprightImageRect are held back. The two profiles share the entry
// of the analysis image because they are read from it alone.
void KaryoSegObject::MergeCache(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b) {
  // The two M-FISH values are never carried.
  using O = KaryoSegObject;
  // clang-format off
  Carry(a, b,
        When(&O::EqArea,                 &O::fArea),
        When(&O::EqMetaBoundary,         &O::fMetaBoundary),
        When(&O::EqConvexHull,           &O::fConvexHull),
        When(&O::EqAreaConvexHull,       &O::fAreaConvexHull),
        When(&O::EqPerimeterConvexHull,  &O::fPerimeterConvexHull),
        When(&O::EqRotationAngle,        &O::fAutoRotationAngle),
        When(&O::EqRotationTransform,    &O::fRotationTransform),
        When(&O::EqUprightDomain,        &O::fTurnedDomain, &O::fUprightDomain),
        When(&O::EqUprightBoundary,      &O::fUprightBoundary),
        When(&O::EqUprightImage,         &O::fUprightImage),
        When(&O::EqUprightImageRect,     &O::fUprightImageRect),
        When(&O::EqUprightAnalysisImage, &O::fUprightAnalysisImage, &O::fShapeProfile, &O::fBandingProfile));
  // clang-format on
}

void KaryoSegObject::PurgeCache() const {
  Forget(fArea, fMetaBoundary, fAutoRotationAngle, fRotationTransform, fTurnedDomain, fUprightDomain,
         fUprightBoundary, fUprightImage, fUprightImageRect, fUprightAnalysisImage, fShapeProfile,
         fBandingProfile);
}

bool KaryoSegObject::EqToken(const KaryoSegObject& other) const { return fToken == other.fToken; }

// Stricter than comparing fType: a turned or mirrored object of the same type also answers false.
bool KaryoSegObject::EqType(const KaryoSegObject& other) const {
  return fType == other.fType && EqUprightDomain(other);
}

bool KaryoSegObject::EqModalType(const KaryoSegObject& other) const { return fModalType == other.fModalType; }

bool KaryoSegObject::EqIsSelected(const KaryoSegObject& other) const { return fSelected == other.fSelected; }

bool KaryoSegObject::EqHorizontalFlip(const KaryoSegObject& other) const {
  return fHorizontalFlip == other.fHorizontalFlip;
}

bool KaryoSegObject::EqKaryClass(const KaryoSegObject& other) const { return fKaryClass == other.fKaryClass; }

bool KaryoSegObject::EqClassificationLocked(const KaryoSegObject& other) const {
  return fClassificationLocked == other.fClassificationLocked;
}

bool KaryoSegObject::EqKaryRank(const KaryoSegObject& other) const { return fKaryRank == other.fKaryRank; }

bool KaryoSegObject::EqMicroMove(const KaryoSegObject& other) const { return fMicroMove == other.fMicroMove; }

bool KaryoSegObject::EqMetaDomain(const KaryoSegObject& other) const { return fDomain == other.fDomain; }

bool KaryoSegObject::EqWholeMetaImage(const KaryoSegObject& other) const { return fPlanes == other.fPlanes; }

// The filter indices choose the enhancement, so the same planes under other filters count as a
// different image.
bool KaryoSegObject::EqEnhancedWholeMetaImage(const KaryoSegObject& other) const {
  return EqWholeMetaImage(other) && fFilterIndices == other.fFilterIndices;
}

bool KaryoSegObject::EqMetaImage(const KaryoSegObject& other) const {
  return EqMetaDomain(other) && EqEnhancedWholeMetaImage(other);
}

bool KaryoSegObject::EqMetaBoundary(const KaryoSegObject& other) const { return EqMetaDomain(other); }

bool KaryoSegObject::EqMetaBBox(const KaryoSegObject& other) const { return EqMetaDomain(other); }

// Like the boundary, the box and the hull, the area is a matter of shape alone, so changes to
// planes, filters or rotation leave it valid.
bool KaryoSegObject::EqArea(const KaryoSegObject& other) const { return EqMetaDomain(other); }

bool KaryoSegObject::EqConvexHull(const KaryoSegObject& other) const { return EqMetaDomain(other); }

bool KaryoSegObject::EqAreaConvexHull(const KaryoSegObject& other) const { return EqConvexHull(other); }

bool KaryoSegObject::EqPerimeterConvexHull(const KaryoSegObject& other) const { return EqConvexHull(other); }

// A changed user angle makes this false even where the automatic angle would come out the same.
bool KaryoSegObject::EqRotationAngle(const KaryoSegObject& other) const {
  return fUserRotationAngle == other.fUserRotationAngle && EqMetaDomain(other);
}

// RotationTransform multiplies a mirror into the rotation when the flip is set, so both inputs
// count.
bool KaryoSegObject::EqRotationTransform(const KaryoSegObject& other) const {
  return EqRotationAngle(other) && EqHorizontalFlip(other);
}

bool KaryoSegObject::EqUprightDomain(const KaryoSegObject& other) const {
  return EqMetaDomain(other) && EqRotationTransform(other);
}

bool KaryoSegObject::EqUprightBoundary(const KaryoSegObject& other) const { return EqUprightDomain(other); }

bool KaryoSegObject::EqUprightBBox(const KaryoSegObject& other) const { return EqUprightImage(other); }

// Both halves are needed: the first covers the pixels that are resampled, the second the transform
// they are resampled under.
bool KaryoSegObject::EqUprightImage(const KaryoSegObject& other) const {
  return EqMetaImage(other) && EqRotationTransform(other);
}

bool KaryoSegObject::EqUprightImageRect(const KaryoSegObject& other) const { return EqUprightImage(other); }

// Neither fPlanes nor fFilterIndices is asked, since the analysis image is a separate input. The
// shape and banding profiles thus outlive a change of filters.
bool KaryoSegObject::EqUprightAnalysisImage(const KaryoSegObject& other) const {
  return fAnalysisImage == other.fAnalysisImage && EqUprightDomain(other);
}

bool KaryoSegObject::EqUprightMFISHImageRect(const KaryoSegObject& other) const {
  return fMFISHMetaphaseCoding == other.fMFISHMetaphaseCoding && EqUprightDomain(other);
}

// MajorityMFISHClass counts codes over the unturned domain, so rotation and mirror do not matter
// here, unlike in EqUprightMFISHImageRect.
bool KaryoSegObject::EqMajorityMFISHClass(const KaryoSegObject& other) const {
  return fMFISHMetaphaseCoding == other.fMFISHMetaphaseCoding && EqMetaDomain(other);
}

// The mirror and the filter indices go uncompared as well as the selection. For that reason fType
// is compared directly and the angle stands in for the transform: EqType and EqRotationTransform
// would both bring the mirror back in.
bool KaryoSegObject::EqEverythingExceptSelection(const KaryoSegObject& other) const {
  return EqWholeMetaImage(other) && EqMetaDomain(other) && EqToken(other) && fType == other.fType &&
         EqKaryClass(other) && EqClassificationLocked(other) && EqKaryRank(other) && EqRotationAngle(other) &&
         EqModalType(other) && EqMicroMove(other) && fMFISHMetaphaseCoding == other.fMFISHMetaphaseCoding;
}
