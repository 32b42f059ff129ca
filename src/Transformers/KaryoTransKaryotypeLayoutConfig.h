/*
 * Carries one parameter and its value to the layout configuration; the base gets kNoObjects,
 * because the setting concerns the display and not a single chromosome.
 */
#pragma once

#include "Transformers/KaryoTransformer.h"

/// Sets one display parameter of the karyogram.
class KaryoTransKaryotypeLayoutConfig : public KaryoTransformer {
 public:
  KaryoTransKaryotypeLayoutConfig(KaryoLayoutConfig::ParamTag param, int value)
      : KaryoTransformer(kNoObjects), fParam(param), fValue(value) {}

  KaryoLayoutConfigPtr DoTransform(const KaryoLayoutConfigPtr& config,
                                   const KaryoStatePtr& state) const override;

 private:
  KaryoLayoutConfig::ParamTag fParam;
  int fValue;
};
