// What each derived value of a metaphase depends on, and so which of them an edit carries over.
#include <algorithm>

#include "State/KaryoMetaphase.h"

namespace {

/// Whether there are as many objects in both, and each is the same as its counterpart or `agree`s with it.
template <class Agree>
bool ObjectsAgree(const KaryoMetaphase& one, const KaryoMetaphase& other, Agree&& agree) {
  // Objects are paired by position, so a reordered list disagrees, as does one of another length.
  // The handles are compared first because an object needs no closer look against itself.
  return std::ranges::equal(one.SegObjects(), other.SegObjects(),
                            [&](const auto& a, const auto& b) { return a == b || agree(*a, *b); });
}

}  // namespace

void KaryoMetaphase::MergeCache(const KaryoMetaphasePtr& a, const KaryoMetaphasePtr& b) {
  // Tests such as EqCorrectedCounterImage do not look at the sense, so it must be settled here,
  // before any of them is relied on.
  if (!a || !b || !a->EqAnalysisImageSense(*b)) return;

  // The normalisers are never carried.
  using M = KaryoMetaphase;
  // clang-format off
  Carry(a, b,
        When(&M::EqObjectTokens,                      &M::fSegObjectTokens),
        When(&M::EqNumSelectedObjects,                &M::fNumSelectedObjects),
        When(&M::EqChromsInOrder,                     &M::fChromsInOrder),
        When(&M::EqCorrectedCounterImage,             &M::fCorrectedCounterImage),
        When(&M::EqCorrectedCounterHistogram,         &M::fCorrectedCounterHistogram),
        When(&M::EqThresholdLevel,                    &M::fAutoThresholdLevel),
        When(&M::EqThresholdDomain,                   &M::fThresholdDomain, &M::fThresholdDomainArea,
                                                      &M::fMedianAutoObjectArea),
        When(&M::EqAutoUntypedObjects,                &M::fAutoUntypedObjects),
        When(&M::EqBackgroundCorrectedMetaphaseImage, &M::fBackgroundCorrectedMetaphaseImage),
        When(&M::EqRegisteredPlanes,                  &M::fRegisteredPlanes),
        When(&M::EqMFISHDomain,                       &M::fMFISHDomain));
  // clang-format on
}

void KaryoMetaphase::PurgeCache() const {
  // A forgotten value is computed again on demand. A new cache needs a place here if it is to be
  // freed, and a test in MergeCache if it is to survive an edit.
  Forget(fSegObjectTokens, fNumSelectedObjects, fChromsInOrder, fCorrectedCounterImage,
         fCorrectedCounterHistogram, fAutoThresholdLevel, fThresholdDomain, fAutoUntypedObjects,
         fBackgroundCorrectedMetaphaseImage, fRegisteredPlanes, fMFISHDomain);
}

// Equal pixels in another array count as different; in MergeCache such a false "no" costs a
// recomputation, whereas a false "yes" would share a wrong value.
bool KaryoMetaphase::EqMetaphaseImage(const KaryoMetaphase& other) const { return fPlanes == other.fPlanes; }

bool KaryoMetaphase::EqEnhancedMetaphaseImage(const KaryoMetaphase& other) const {
  return EqMetaphaseImage(other) && fPlaneFilterIndices == other.fPlaneFilterIndices;
}

bool KaryoMetaphase::EqAnalysisImageSense(const KaryoMetaphase& other) const {
  return fImageSense == other.fImageSense;
}

bool KaryoMetaphase::EqSegObjects(const KaryoMetaphase& other) const {
  return fSegObjects == other.fSegObjects;
}

bool KaryoMetaphase::EqObjectTokens(const KaryoMetaphase& other) const {
  // Tokens can agree where the handles differ, so the token list may outlive the replacement of an
  // object by an edited one.
  return ObjectsAgree(*this, other, [](const auto& a, const auto& b) { return a.EqToken(b); });
}

bool KaryoMetaphase::EqNumSegObjects(const KaryoMetaphase& other) const {
  return NumSegObjects() == other.NumSegObjects();
}

// Stricter than a count requires: two lists with equally many selected objects still differ here
// if any handle does.
bool KaryoMetaphase::EqNumSelectedObjects(const KaryoMetaphase& other) const { return EqSegObjects(other); }

// The ordered list holds the handles themselves, so one replaced object makes it stale even if its
// class is the same.
bool KaryoMetaphase::EqChromsInOrder(const KaryoMetaphase& other) const { return EqSegObjects(other); }

bool KaryoMetaphase::EqObject(KaryoSegObjectTok token, const KaryoMetaphase& other) const {
  return Object(token) == other.Object(token);
}

bool KaryoMetaphase::EqObjectsExceptSelection(const KaryoMetaphase& other) const {
  return ObjectsAgree(*this, other,
                      [](const auto& a, const auto& b) { return a.EqEverythingExceptSelection(b); });
}

bool KaryoMetaphase::EqCorrectedCounterImage(const KaryoMetaphase& other) const {
  return EqMetaphaseImage(other) && fCounterstainPlane == other.fCounterstainPlane;
}

bool KaryoMetaphase::EqCorrectedCounterHistogram(const KaryoMetaphase& other) const {
  return EqCorrectedCounterImage(other);
}

bool KaryoMetaphase::EqThresholdLevel(const KaryoMetaphase& other) const {
  // This test and the next two each include the one before: counter image, level, domain,
  // candidates. Raising the aggression from 1 to 2 thus keeps the level but drops the domain and
  // the candidates, while another counterstain drops them all.
  return EqCorrectedCounterImage(other) && fUserThresholdLevel == other.fUserThresholdLevel;
}

bool KaryoMetaphase::EqThresholdDomain(const KaryoMetaphase& other) const {
  return EqThresholdLevel(other) && fSegmentationAggression == other.fSegmentationAggression;
}

// Outside M-FISH mode the coding image must be left out: the analysis is an empty handle there,
// for which EqMFISHCodingImage is false, and the candidates would never be shared.
bool KaryoMetaphase::EqAutoUntypedObjects(const KaryoMetaphase& other) const {
  // The candidates carry the filters and, in M-FISH mode, the coding image; their areas do not.
  return EqThresholdDomain(other) && fPlaneFilterIndices == other.fPlaneFilterIndices &&
         (!IsMFISHMode() || EqMFISHCodingImage(other));
}

bool KaryoMetaphase::EqMFISHCodingImage(const KaryoMetaphase& other) const {
  // An analysis that is still to be made would be another one.
  return fMFISHAnalysis && fMFISHAnalysis == other.fMFISHAnalysis && fMFISHMethod == other.fMFISHMethod;
}

bool KaryoMetaphase::EqMFISHTable(const KaryoMetaphase& other) const {
  // Two tables parsed from the same text are different tables here.
  return fMFISHTable == other.fMFISHTable;
}

bool KaryoMetaphase::EqBackgroundCorrectedMetaphaseImage(const KaryoMetaphase& other) const {
  return EqMetaphaseImage(other);
}

bool KaryoMetaphase::EqRegisteredPlanes(const KaryoMetaphase& other) const { return EqMetaphaseImage(other); }

bool KaryoMetaphase::EqMFISHDomain(const KaryoMetaphase& other) const {
  // Class and selection do not matter to the union, so reclassifying a chromosome keeps the
  // domain, while a change of type or outline drops it.
  return ObjectsAgree(*this, other,
                      [](const auto& a, const auto& b) { return a.Type() == b.Type() && a.EqMetaDomain(b); });
}
