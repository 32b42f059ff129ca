/*
 * Mirrors each object handed over; Enabled asks for a selection even where a token names the
 * object.
 */
#include "Transformers/KaryoTransHorizontalFlip.h"

bool KaryoTransHorizontalFlip::Enabled(const KaryoStatePtr& state) const {
  return state->NumSelectedObjects() > 0;
}

void KaryoTransHorizontalFlip::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                           const KaryoStatePtr&) const {
  out->push_back(object->RepHorizontalFlip());
}
