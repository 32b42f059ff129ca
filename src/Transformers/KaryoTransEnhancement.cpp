/*
 * Gives the metaphase and each object handed over the same plane and filter, so that both levels
 * agree after one edit.
 */
#include "Transformers/KaryoTransEnhancement.h"

KaryoMetaphasePtr KaryoTransEnhancement::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                     const KaryoStatePtr&) const {
  return metaphase->RepFilterParams(fPlane, fFilter);
}

void KaryoTransEnhancement::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                        const KaryoStatePtr&) const {
  out->push_back(object->RepFilterParams(fPlane, fFilter));
}
