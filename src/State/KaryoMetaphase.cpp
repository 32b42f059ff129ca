// A metaphase's own members: construction, the planes and the object list.
#include "State/KaryoMetaphase.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "Utils/KaryoImgUtils.h"

namespace {

template <class Predicate>
KaryoSegObjectPtr FirstThat(const std::vector<KaryoSegObjectPtr>& objects, Predicate&& predicate) {
  // The search runs from the front, so the order of the list decides between several matches, such
  // as overlapping objects under one point.
  const auto found = std::ranges::find_if(objects, predicate);
  return found == objects.end() ? KaryoSegObjectPtr() : *found;
}

}  // namespace

bool compare_class_order(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b) {
  // Class 0 takes the largest key, so classes 0, 5 and 2 sort as 2, 5, 0.
  const auto key = [](int karyClass) { return karyClass == 0 ? INT_MAX : karyClass; };
  return key(a->KaryClass()) < key(b->KaryClass());
}

KaryoMetaphase::KaryoMetaphase(const ImgCompoundArrayPtr& planes, ImageSenseTag sense,
                               const std::string* mfishTable)
    : fPlanes(planes),
      fImageSense(sense),
      fPlaneFilterIndices(planes.Size()),
      fEnhancementCache(new KaryoEnhancementCache(sense == kBrightBackground)) {
  if (!IsMFISHMode()) return;
  // Without a text the handle is empty and AdoptMFISHTable finds a substitute. A text that is no
  // table fails in the parser before that.
  AdoptMFISHTable(mfishTable ? new KaryoMFISHTable(*mfishTable) : nullptr);
  // There are no objects yet, so this first analysis starts from an empty list.
  fMFISHAnalysis = UpToDateMFISH();
}

// Plane 0 is used whichever plane is the counterstain, so there must be at least one plane.
ImgIBox2 KaryoMetaphase::MetaphaseBBox() const { return ImgCall(ImgBoundingBox2I, fPlanes.Elem(0)); }

ImgCompoundArrayPtr KaryoMetaphase::EnhancedMetaphaseImage() const {
  return fEnhancementCache->Enhance(fPlanes, fPlaneFilterIndices);
}

int KaryoMetaphase::PlaneFilterIndex(int plane) const {
  KaryoImgUtils::Assert(0 <= plane && plane < std::ssize(fPlaneFilterIndices),
                        "KaryoMetaphase::PlaneFilterIndex");
  return fPlaneFilterIndices[plane];
}

KaryoMetaphasePtr KaryoMetaphase::RepFilterParams(int plane, int filterIndex) const {
  KaryoImgUtils::Assert(0 <= plane && plane < std::ssize(fPlaneFilterIndices),
                        "KaryoMetaphase::RepFilterParams");
  // Returning this metaphase keeps its caches and lets a caller see from the handle that nothing
  // changed.
  if (filterIndex == fPlaneFilterIndices[plane]) return Self();
  return With([&](auto& copy) { copy.fPlaneFilterIndices[plane] = filterIndex; });
}

const std::vector<KaryoSegObjectTok>& KaryoMetaphase::SegObjectTokens() const {
  return Cached(fSegObjectTokens, [&] {
    std::vector<KaryoSegObjectTok> tokens;
    for (const auto& object : fSegObjects) tokens.push_back(object->Token());
    return tokens;
  });
}

int KaryoMetaphase::NumSelectedObjects() const {
  return Cached(fNumSelectedObjects, [&] {
    return static_cast<int>(
        std::ranges::count_if(fSegObjects, [](auto& object) { return object->IsSelected(); }));
  });
}

const std::vector<KaryoSegObjectPtr>& KaryoMetaphase::ChromsInOrder() const {
  return Cached(fChromsInOrder, [&] {
    std::vector<KaryoSegObjectPtr> chromosomes;
    std::ranges::copy_if(fSegObjects, std::back_inserter(chromosomes),
                         [](auto& object) { return object->Type() == KaryoSegObject::kChromosome; });
    // The sort is stable, so chromosomes of one class keep their order from fSegObjects. That list
    // itself is not rearranged, because only handles were copied out of it.
    std::ranges::stable_sort(chromosomes, compare_class_order);
    return chromosomes;
  });
}

KaryoSegObjectPtr KaryoMetaphase::Object(KaryoSegObjectTok token) const {
  return FirstThat(fSegObjects, [&](auto& object) { return object->Token() == token; });
}

KaryoSegObjectPtr KaryoMetaphase::FindObject(ImgFVertex2 point) const {
  return FirstThat(fSegObjects, [&](auto& object) { return object->Hit(point); });
}

KaryoMetaphasePtr KaryoMetaphase::RepSegObjects(std::vector<KaryoSegObjectPtr> objects) const {
  // The lists are compared handle by handle and in order, so the same objects rearranged still
  // make a copy. The parameter is this call's own list, which is why it can be moved into the
  // copy.
  return objects == fSegObjects ? Self() : With([&](auto& copy) { copy.fSegObjects = std::move(objects); });
}
