#pragma once

#include "Transformers/KaryoTransformer.h"

/// Gives each chromosome the class that the host has found for it. A locked one yields only to class 0.
class KaryoTransClassifyAll : public KaryoTransformer {
 public:
  /// One class for each object of any type, in metaphase order; too few fail with an assertion. A
  /// chromosome's class must be one that the state's layout holds; the entries of other objects are ignored.
  /// The array is not copied.
  KaryoTransClassifyAll(const int* classes, int count)
      : KaryoTransformer(kAll), fClasses(classes), fCount(count) {}

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  const int* fClasses;
  int fCount;
};
