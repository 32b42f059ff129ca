/*
 * Shifts each object by the stored offset, unless fReset is set: then the offset is ignored.
 */
#include "Transformers/KaryoTransMicroMove.h"

bool KaryoTransMicroMove::Enabled(const KaryoStatePtr& state) const {
  return state->NumSelectedObjects() > 0;
}

void KaryoTransMicroMove::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                      const KaryoStatePtr&) const {
  out->push_back(fReset ? object->RepResetMicroMove() : object->RepMicroMove(fOffset));
}
