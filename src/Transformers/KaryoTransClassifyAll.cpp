#include "Transformers/KaryoTransClassifyAll.h"

#include "Utils/KaryoImgUtils.h"

void KaryoTransClassifyAll::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                        const KaryoStatePtr&) const {
  // Every earlier object has appended exactly one.
  KaryoImgUtils::Assert(std::ssize(*out) < fCount);
  out->push_back(IsChromosome(object) ? object->RepKaryClass(fClasses[out->size()], false) : object);
}
