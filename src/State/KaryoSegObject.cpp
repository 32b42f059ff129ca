// An object's own members: construction, replacement, and geometry in metaphase coordinates.
#include "State/KaryoSegObject.h"

#include <cmath>
#include <cstdint>

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "State/KaryoOverlay.h"
#include "Utils/KaryoImgUtils.h"

namespace {

// The sum is checked in 64 bits before it is formed as an int: 16777216 + 2147483647 would
// overflow an int, and the check has to see the true total.
int MovedOffset(int offset, int delta) {
  KaryoImgUtils::Assert(std::abs(std::int64_t{offset} + delta) <= KaryoSegObject::kMaxMicroMove);
  return offset + delta;
}

}  // namespace

// fFilterIndices starts with one zero for each plane; its length is what RepFilterParams checks a
// plane number against.
KaryoSegObject::KaryoSegObject(const ImgCompoundArrayPtr& planes, const ImgRectangularImagePtr& analysisImage,
                               const ImgDomainObjectPtr& domain,
                               const KaryoEnhancementCachePtr& enhancementCache, TypeTag type)
    : fPlanes(planes),
      fAnalysisImage(analysisImage),
      fDomain(domain),
      fToken(KaryoToken::NewToken()),
      fType(type),
      fFilterIndices(planes.Size()),
      fEnhancementCache(enhancementCache) {
  // EnhancedWholeMetaphaseImage uses the cache without a test of its own.
  KaryoImgUtils::Assert(fEnhancementCache != nullptr);
}

KaryoSegObjectPtr KaryoSegObject::RepMetaDomain(const ImgDomainObjectPtr& domain) const {
  return domain == fDomain ? Self() : With([&](auto& copy) { copy.fDomain = domain; });
}

KaryoSegObjectPtr KaryoSegObject::RepIsSelected(bool selected) const {
  return selected == fSelected ? Self() : With([&](auto& copy) { copy.fSelected = selected; });
}

KaryoSegObjectPtr KaryoSegObject::RepKaryClass(int karyClass, bool lock) const {
  const bool classified = karyClass != 0;
  // For an object locked in class 5, a call with 7 and no lock returns the object itself, 7 with a
  // lock moves it, and 5 with a lock changes nothing. If it is in class 5 but unlocked, 5 with a
  // lock still makes a copy, which is locked and has its rank reset.
  const bool changes =
      karyClass == fKaryClass ? lock && !fClassificationLocked : lock || !fClassificationLocked;
  if (classified && !changes) return Self();
  return With([&](auto& copy) {
    copy.fKaryClass = karyClass;
    copy.fKaryRank = 0;
    // Class 0 comes out unlocked even when the caller asks for a lock, and the type stays as it
    // was.
    copy.fClassificationLocked = classified && lock;
    if (classified) copy.fType = kChromosome;
  });
}

KaryoSegObjectPtr KaryoSegObject::RepKaryRank(int rank) const {
  return rank == fKaryRank ? Self() : With([&](auto& copy) { copy.fKaryRank = rank; });
}

KaryoSegObjectPtr KaryoSegObject::RepRotationAngle(float angle, bool override) const {
  KaryoImgUtils::Assert(std::isfinite(angle));
  // The stored angle is wrapped, so the new one is wrapped before the comparison; otherwise the
  // same direction given a full turn further on would look like a change.
  const float wrapped = WrappedAngle(angle);
  if (fUserRotationAngle.IsValid() && (!override || wrapped == fUserRotationAngle.Value())) return Self();
  return With([&](auto& copy) { copy.fUserRotationAngle = wrapped; });
}

KaryoSegObjectPtr KaryoSegObject::RepType(TypeTag type) const {
  // A chromosome type refused for size is no failure: the caller gets the same object back, with
  // its former type.
  if (type == fType || (type == kChromosome && Area() > kMaxChromosomeArea)) return Self();
  return With([&](auto& copy) { copy.fType = type; });
}

KaryoSegObjectPtr KaryoSegObject::RepModalType(ModalTypeTag modalType) const {
  return modalType == fModalType ? Self() : With([&](auto& copy) { copy.fModalType = modalType; });
}

KaryoSegObjectPtr KaryoSegObject::RepMicroMove(ImgIVertex2 delta) const {
  // The braces take Y before X. Swapping them would still compile and would exchange the axes.
  const ImgIVertex2 moved{MovedOffset(fMicroMove.vtY, delta.vtY), MovedOffset(fMicroMove.vtX, delta.vtX)};
  return moved == fMicroMove ? Self() : With([&](auto& copy) { copy.fMicroMove = moved; });
}

KaryoSegObjectPtr KaryoSegObject::RepResetMicroMove() const {
  // Adds the negated offset, so (5, -3) moves by (-5, 3) to (0, 0), and an object without an
  // offset returns itself. The limit on offsets keeps the negation from overflowing.
  return RepMicroMove({-fMicroMove.vtY, -fMicroMove.vtX});
}

KaryoSegObjectPtr KaryoSegObject::RepHorizontalFlip() const {
  // A toggle changes something on every call, so there is no case that returns the object itself.
  return With([&](auto& copy) { copy.fHorizontalFlip = !fHorizontalFlip; });
}

KaryoSegObjectPtr KaryoSegObject::RepFilterParams(int plane, int filterIndex) const {
  KaryoImgUtils::Assert(0 <= plane && plane < std::ssize(fFilterIndices));
  if (filterIndex == fFilterIndices[plane]) return Self();
  return With([&](auto& copy) { copy.fFilterIndices[plane] = filterIndex; });
}

// Replaces the whole list without checking its length. Callers pass one index per plane, because
// RepFilterParams takes its valid range from this list.
KaryoSegObjectPtr KaryoSegObject::RepAllFilterParams(const std::vector<int>& filterIndices) const {
  if (filterIndices == fFilterIndices) return Self();
  return With([&](auto& copy) { copy.fFilterIndices = filterIndices; });
}

KaryoSegObjectPtr KaryoSegObject::RepMFISHMetaphaseCoding(const ImgRectangularImagePtr& coding) const {
  if (coding == fMFISHMetaphaseCoding) return Self();
  return With([&](auto& copy) { copy.fMFISHMetaphaseCoding = coding; });
}

ImgCompoundArrayPtr KaryoSegObject::EnhancedWholeMetaphaseImage() const {
  return fEnhancementCache->Enhance(fPlanes, fFilterIndices);
}

ImgCompoundArrayPtr KaryoSegObject::MetaImage() const {
  // The filters run on the whole planes before the domain is laid over them, so pixels at the
  // object's edge are filtered together with their real neighbours.
  const ImgCompoundArrayPtr enhanced = EnhancedWholeMetaphaseImage();
  return ImgCompoundArrayPtr::Of(enhanced.Size(),
                                 [&](int i) { return KaryoOverlay(fDomain, enhanced.Elem(i)); });
}

ImgRectangularImagePtr KaryoSegObject::AnalysisImage() const {
  // The box becomes a rectangular domain, so pixels of neighbouring objects inside it show as
  // well.
  return KaryoOverlay(ImgDomainObjectPtr(MetaBBox()), fAnalysisImage);
}

ImgBoundListObjectPtr KaryoSegObject::MetaBoundary() const {
  return Cached(fMetaBoundary, [&] { return ImgCall<ImgBoundListObjectPtr>(ImgObjToBoundary, fDomain, 1); });
}

ImgIBox2 KaryoSegObject::MetaBBox() const { return ImgCall(ImgBoundingBox2I, fDomain); }

int KaryoSegObject::Area() const {
  return Cached(fArea, [&] { return fDomain.Area(); });
}

ImgObjectPtr KaryoSegObject::ConvexHull() const {
  return Cached(fConvexHull, [&] { return ImgCall<ImgObjectPtr>(ImgObjToConvexHull, fDomain); });
}

// The hull is turned back into pixels and counted, in the same unit as Area. ObjectType can
// therefore divide the two: 1000 pixels in a hull of 1250 give a solidity of 0.8.
int KaryoSegObject::AreaConvexHull() const {
  return Cached(fAreaConvexHull, [&] {
    return ImgCall<ImgDomainObjectPtr>(ImgConvexHullToObj, ConvexHull(), IMG_2D_DOMAINOBJ).Area();
  });
}

double KaryoSegObject::PerimeterConvexHull() const {
  return Cached(fPerimeterConvexHull, [&] { return ImgCall(KaryoImgUtils::ImgCVHPerimeter, ConvexHull()); });
}

bool KaryoSegObject::Hit(ImgFVertex2 point) const { return fDomain.HasIntersection(point); }

bool KaryoSegObject::Hit(const ImgIBox2& box) const { return fDomain.HasIntersection(box); }

// Tests the vertices one by one and stops at the first that hits. An object that lies within the
// outline but under none of its vertices is not hit, and a polygon without points hits nothing.
bool KaryoSegObject::Hit(const ImgPolygonPtr& polygon) const {
  for (int i = 0; i < polygon.NumPoints(); ++i)
    if (Hit(polygon.GetPoint(i))) return true;
  return false;
}
