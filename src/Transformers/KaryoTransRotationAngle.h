#pragma once

#include "Transformers/KaryoTransformer.h"

/// Turns the selected objects, or one, by an angle in radians as seen on the karyogram, mirrored or not.
class KaryoTransRotationAngle : public KaryoTransformer {
 public:
  explicit KaryoTransRotationAngle(float increment) : KaryoTransformer(kSelected), fIncrement(increment) {}
  KaryoTransRotationAngle(KaryoSegObjectTok token, float increment)
      : KaryoTransformer(token), fIncrement(increment) {}

  bool Enabled(const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  float fIncrement;
};
