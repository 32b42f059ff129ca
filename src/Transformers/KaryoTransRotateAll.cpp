/*
 * Pairs each object with the increment at its own position, taking the length of the output so far
 * as the index.
 */
#include "Transformers/KaryoTransRotateAll.h"

#include "Utils/KaryoImgUtils.h"

void KaryoTransRotateAll::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                      const KaryoStatePtr&) const {
  // Every earlier object has appended exactly one.
  KaryoImgUtils::Assert(std::ssize(*out) < fCount);
  const double increment = fIncrements[out->size()];
  // Passing the object on unchanged avoids a needless replacement.
  if (increment == 0) return out->push_back(object);
  out->push_back(object->RepRotationAngle(static_cast<float>(object->RotationAngle() + increment), false));
}
