/*
 * Stores the counterstain and fluor planes in the metaphase; the objects must still be passed on,
 * or the edit would remove them.
 */
#include "Transformers/KaryoTransPlaneMeanings.h"

KaryoMetaphasePtr KaryoTransPlaneMeanings::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                       const KaryoStatePtr&) const {
  return metaphase->RepPlaneMeanings(fCounterstainPlane, fFluorPlanes);
}

void KaryoTransPlaneMeanings::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                          const KaryoStatePtr&) const {
  out->push_back(object);
}
