/*
 * Adds one fixed increment to the angle of each chosen object.
 */
#include "Transformers/KaryoTransRotationAngle.h"

bool KaryoTransRotationAngle::Enabled(const KaryoStatePtr& state) const {
  return state->NumSelectedObjects() > 0;
}

void KaryoTransRotationAngle::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                          const KaryoStatePtr&) const {
  // A mirror reverses the sense of a turn: with fIncrement 0.1, a flipped object at 0.5 goes to
  // 0.4.
  const float increment = object->HorizontalFlip() ? -fIncrement : fIncrement;
  out->push_back(object->RepRotationAngle(object->RotationAngle() + increment, true));
}
