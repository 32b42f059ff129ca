/*
 * Settles on one marker class and uses it in two passes: the object pass moves chromosomes into
 * it, and the configuration pass stores the label under it. Both get the state from before the
 * edit, so ClassToUse answers the same in each.
 */
#include "Transformers/KaryoTransSetClassLabel.h"

#include "Utils/KaryoImgUtils.h"

int KaryoTransSetClassLabel::ClassToUse(const KaryoStatePtr& state) const {
  if (fGivenClass.IsValid()) return fGivenClass.Value();
  const KaryoLayoutPtr layout = state->KaryotypeLayout();
  // Markers count downward from -1: with -1 occupied and -2 empty, the result is -2.
  for (int marker = 1; marker <= state->KaryotypeLayoutConfig()->NumMarkerClasses(); ++marker)
    if (layout->NumChromsInClass(-marker) == 0) return -marker;
  KaryoImgUtils::Fail("All available marker boxes have been used");
}

void KaryoTransSetClassLabel::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                          const KaryoStatePtr& state) const {
  out->push_back(IsChromosome(object)
                     ? object->RepKaryClass(ClassToUse(state), true)->RepKaryRank(0)->RepResetMicroMove()
                     : object);
}

KaryoLayoutConfigPtr KaryoTransSetClassLabel::DoTransform(const KaryoLayoutConfigPtr& config,
                                                          const KaryoStatePtr& state) const {
  const int markerClass = ClassToUse(state);
  // With three marker classes, -3 to -1 pass.
  KaryoImgUtils::Assert(-config->NumMarkerClasses() <= markerClass && markerClass < 0);
  return config->RepMarkerLabel(markerClass, fLabel);
}
