#pragma once

#include "Transformers/KaryoTransformer.h"

/// Mirrors the upright image of the selected objects, or of one.
class KaryoTransHorizontalFlip : public KaryoTransformer {
 public:
  KaryoTransHorizontalFlip() : KaryoTransformer(kSelected) {}
  explicit KaryoTransHorizontalFlip(KaryoSegObjectTok token) : KaryoTransformer(token) {}

  bool Enabled(const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;
};
