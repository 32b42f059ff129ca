/*
 * Returns the layout configuration with one parameter replaced, and works on nothing else.
 */
#include "Transformers/KaryoTransKaryotypeLayoutConfig.h"

KaryoLayoutConfigPtr KaryoTransKaryotypeLayoutConfig::DoTransform(const KaryoLayoutConfigPtr& config,
                                                                  const KaryoStatePtr&) const {
  return config->RepParam(fParam, fValue);
}
