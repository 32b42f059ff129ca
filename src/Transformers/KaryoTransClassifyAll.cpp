/*
 * Takes each chromosome's class from the host's array at the index out->size(), so an object of
 * another type must be appended too, to keep the later indices in step.
 */
#include "Transformers/KaryoTransClassifyAll.h"

#include "Utils/KaryoImgUtils.h"

void KaryoTransClassifyAll::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                        const KaryoStatePtr& state) const {
  // Every earlier object has appended exactly one.
  KaryoImgUtils::Assert(std::ssize(*out) < fCount);
  if (!IsChromosome(object)) return out->push_back(object);
  const int karyClass = fClasses[out->size()];
  state->KaryotypeLayoutConfig()->RequireClass(karyClass);
  out->push_back(object->RepKaryClass(karyClass, false));
}
