#pragma once

#include "Transformers/KaryoTransformer.h"

/// Sets the threshold and, on request, segments anew: that replaces every object and switches the M-FISH
/// coding off. It is also how a new state gets its first objects.
class KaryoTransReThreshold : public KaryoTransformer {
 public:
  /// The automatic level, at the aggression that the state has.
  explicit KaryoTransReThreshold(bool resegment)
      : KaryoTransformer(kNoObjects), fAutoThreshold(true), fResegment(resegment) {}

  KaryoTransReThreshold(int level, int aggression, bool resegment)
      : KaryoTransformer(kNoObjects),
        fThresholdLevel(level),
        fAggression(aggression),
        fResegment(resegment) {}

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;

 private:
  bool fAutoThreshold = false;
  int fThresholdLevel = -1;
  int fAggression = 0;
  bool fResegment;
};
