/*
 * Drives an edit from the input state to the edited one. The state pass runs first, the metaphase
 * and object passes work on what it returned, and the configuration pass comes last. The object
 * pass rebuilds the list in its old order: Chooses sends an object either to the edit's override
 * or straight through.
 */
#include "Transformers/KaryoTransformer.h"

#include <algorithm>
#include <functional>

#include "Utils/KaryoImgUtils.h"

namespace {

// The bounds are inclusive, so xMin 5 with xMax 5 is a single column and counts as invalid.
bool isObjectInvalid(const KaryoSegObjectPtr& object) {
  const ImgIBox2 box = object->UprightBBox();
  return box.xMin >= box.xMax || box.yMin >= box.yMax;
}

}  // namespace

KaryoTransformer::KaryoTransformer(ImgFVertex2 point, ObjectAction action)
    : fWhichObjects(action), fPoint(point) {
  KaryoImgUtils::Assert(action == kMetaPoint || action == kKaryPoint, "KaryoTransformer::KaryoTransformer A");
}

KaryoTransformer::KaryoTransformer(ImgIBox2 box, ObjectAction action) : fWhichObjects(action), fBox(box) {
  KaryoImgUtils::Assert(action == kMetaBox || action == kKaryBox, "KaryoTransformer::KaryoTransformer B");
}

KaryoStatePtr KaryoTransformer::Transform(const KaryoStatePtr& input) const {
  KaryoStatePtr state = DoTransform(input);
  state = state->RepMetaphase(Transform(state->Metaphase(), input));
  return state->RepKaryotypeLayoutConfig(DoTransform(state->KaryotypeLayoutConfig(), input));
}

KaryoMetaphasePtr KaryoTransformer::Transform(const KaryoMetaphasePtr& metaphase,
                                              const KaryoStatePtr& input) const {
  const KaryoMetaphasePtr edited = DoTransform(metaphase, input);
  // Returning before the list is rebuilt also skips the removal below, so such an edit keeps its
  // thin objects.
  if (fWhichObjects == kNoObjects) return edited;

  Objects objects;
  objects.reserve(edited->SegObjects().size());
  for (const KaryoSegObjectPtr& object : edited->SegObjects()) {
    if (Chooses(object, input)) {
      DoTransform(object, &objects, input);
    } else {
      objects.push_back(object);
    }
  }
  // This has to follow the loop, so that thin pieces appended by an override are dropped too.
  std::erase_if(objects, isObjectInvalid);
  return edited->RepSegObjects(std::move(objects));
}

bool KaryoTransformer::Chooses(const KaryoSegObjectPtr& object, const KaryoStatePtr& state) const {
  switch (fWhichObjects) {
    case kSelected: return object->IsSelected();
    case kAll: return true;
    case kChromosomes: return IsChromosome(object);
    case kClusters: return object->Type() == KaryoSegObject::kCluster;
    case kByToken: return object->Token() == fToken;
    case kMetaPoint: return object->Hit(fPoint);
    case kKaryPoint: return state->KaryHitTest(object, fPoint, true);
    case kMetaBox: return object->Hit(fBox);
    case kKaryBox: return state->KaryHitTest(object, fBox);
    default: return false;
  }
}

// The predicate is negated because stable_partition puts its matches first and returns the rest.
// The span views the vector itself, so it must not be used after the vector reallocates.
std::span<KaryoSegObjectPtr> KaryoTransformer::MoveChromosomesLast(Objects& objects) {
  return std::ranges::stable_partition(objects, std::not_fn(IsChromosome));
}

bool KaryoTransformer::Enabled(const KaryoStatePtr&) const { return true; }

KaryoStatePtr KaryoTransformer::DoTransform(const KaryoStatePtr& state) const { return state; }

KaryoMetaphasePtr KaryoTransformer::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                const KaryoStatePtr&) const {
  return metaphase;
}

void KaryoTransformer::DoTransform(const KaryoSegObjectPtr&, Objects*, const KaryoStatePtr&) const {
  KaryoImgUtils::Assert(false, "KaryoTransformer::DoTransform C");
}

KaryoLayoutConfigPtr KaryoTransformer::DoTransform(const KaryoLayoutConfigPtr& config,
                                                   const KaryoStatePtr&) const {
  return config;
}
