#pragma once

#include "Transformers/KaryoTransformer.h"

/// Splits every cluster by KaryoTransCutCluster::FullyAutoCut, and then the pieces that are clusters again.
class KaryoTransSplitAllClusters : public KaryoTransformer {
 public:
  static constexpr int kMaxPasses = 64;

  KaryoTransSplitAllClusters() : KaryoTransformer(kClusters) {}

  /// Repeats until nothing splits, or kMaxPasses times. The base's Transform, which it hides, makes one pass.
  KaryoStatePtr Transform(const KaryoStatePtr& input) const;

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  mutable bool fSplitFound = false;
};
