#pragma once

#include "Transformers/KaryoTransformer.h"

/// Gives each chromosome the number of its most frequent probe as its class, or 0 if that is no probe, and
/// resets its micro-move. A locked chromosome yields only to class 0.
class KaryoTransClassifyByMFISH : public KaryoTransformer {
 public:
  KaryoTransClassifyByMFISH() : KaryoTransformer(kAll) {}

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;
};
