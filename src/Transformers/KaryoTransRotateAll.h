#pragma once

#include "Transformers/KaryoTransformer.h"

/// Turns each object by an angle of its own, unless the user has already turned it.
class KaryoTransRotateAll : public KaryoTransformer {
 public:
  /// One increment in radians for each object, in metaphase order; too few fail with an assertion. The array
  /// is not copied.
  KaryoTransRotateAll(const double* increments, int count)
      : KaryoTransformer(kAll), fIncrements(increments), fCount(count) {}

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  const double* fIncrements;
  int fCount;
};
