#include "Transformers/KaryoTransRotateAll.h"

#include "Utils/KaryoImgUtils.h"

void KaryoTransRotateAll::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                      const KaryoStatePtr&) const {
  // Every earlier object has appended exactly one.
  KaryoImgUtils::Assert(std::ssize(*out) < fCount);
  const double increment = fIncrements[out->size()];
  out->push_back(increment == 0 ? object
                                : object->RepRotationAngle(
                                      static_cast<float>(object->RotationAngle() + increment), false));
}
