/*
 * Turns images and generated rods into the plane arrays, states and objects that the engine works
 * on. A spread is drawn, gathered into an array by PlanesOf, put into a state by NewState and
 * passed through Segmented.
 */
#include "support/engine/Analyses.h"

ImgCompoundArrayPtr PlanesOf(const std::vector<Object>& images) {
  return ImgCompoundArrayPtr::Of(static_cast<int>(images.size()),
                                 [&](int i) { return ImgObjectPtr(images[i].Get()); });
}

ImgCompoundArrayPtr PlanesOf(const Object& image) {
  return ImgCompoundArrayPtr::Of(1, [&](int) { return ImgObjectPtr(image.Get()); });
}

KaryoStatePtr NewState(const ImgCompoundArrayPtr& planes, KaryoMetaphase::ImageSenseTag sense,
                       const std::string* mfishTable) {
  return new KaryoState(planes, sense, {}, mfishTable);
}

KaryoStatePtr Segmented(const KaryoStatePtr& state) {
  // The segmented metaphase comes back in the returned state, so callers must go on with that one.
  return state->RepMetaphase(state->Metaphase()->RepSegment());
}

KaryoStatePtr SegmentedSpread(const std::vector<Rod>& rods, const SpreadOptions& options) {
  // The sense has to follow `bright`, since that option makes the drawing store 255 - v.
  const auto sense = options.bright ? KaryoMetaphase::kBrightBackground : KaryoMetaphase::kDarkBackground;
  return Segmented(NewState(PlanesOf(DrawCounterstain(rods, options)), sense));
}

KaryoStatePtr SegmentedMFISHSpread(const std::vector<Rod>& rods, const SpreadOptions& options) {
  return Segmented(NewState(PlanesOf(DrawMFISHPlanes(rods, options))));
}

KaryoSegObjectPtr ObjectAt(const KaryoStatePtr& state, const Rod& rod) {
  // The vertex names its line first, and designated initializers must keep the order of
  // declaration.
  return state->Metaphase()->FindObject({.vtY = static_cast<float>(rod.y), .vtX = static_cast<float>(rod.x)});
}

KaryoSegObjectPtr ObjectOver(const Object& shape, const Object& image) {
  return new KaryoSegObject(PlanesOf(image), ImgRectangularImagePtr(image.Get()),
                            ImgDomainObjectPtr(shape.Get()), new KaryoEnhancementCache(false),
                            KaryoSegObject::kChromosome);
}
