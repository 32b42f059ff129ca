/*
 * Uses the number of a chromosome's majority probe directly as its class, without asking the
 * layout; kNoProbe is no class and is mapped to 0.
 */
#include "Transformers/KaryoTransClassifyByMFISH.h"

void KaryoTransClassifyByMFISH::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                            const KaryoStatePtr&) const {
  if (!IsChromosome(object)) return out->push_back(object);
  const int probe = object->MajorityMFISHClass();
  const int karyClass = probe == KaryoMFISHAnalysis::kNoProbe ? 0 : probe;
  out->push_back(object->RepKaryClass(karyClass, false)->RepResetMicroMove());
}
