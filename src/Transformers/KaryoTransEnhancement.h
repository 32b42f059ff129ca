#pragma once

#include "Transformers/KaryoTransformer.h"

/// Sets the enhancement filter of one plane, for the metaphase and every object. Filter 0 is none.
class KaryoTransEnhancement : public KaryoTransformer {
 public:
  KaryoTransEnhancement(int plane, int filter) : KaryoTransformer(kAll), fPlane(plane), fFilter(filter) {}

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  int fPlane;
  int fFilter;
};
