/*
 * Carries a choice of image planes to the metaphase, while the objects are visited but passed on
 * as they are.
 */
#pragma once

#include <utility>
#include <vector>

#include "Transformers/KaryoTransformer.h"

/// Says which plane is the counterstain, and which holds each M-FISH fluor.
class KaryoTransPlaneMeanings : public KaryoTransformer {
 public:
  // The list is taken by value and moved, so the transformer keeps its own.
  KaryoTransPlaneMeanings(int counterstainPlane, std::vector<int> fluorPlanes)
      : KaryoTransformer(kAll), fCounterstainPlane(counterstainPlane), fFluorPlanes(std::move(fluorPlanes)) {}

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  int fCounterstainPlane;
  std::vector<int> fFluorPlanes;
};
