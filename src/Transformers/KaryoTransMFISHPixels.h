#pragma once

#include "Transformers/KaryoTransformer.h"

/// Codes the pixels of the chromosomes and clusters by probe, and hands the one coding image to every object.
/// It holds on to the analysis of the first state that it sees, so it serves one edit.
class KaryoTransMFISHPixels : public KaryoTransformer {
 public:
  /// An unknown method fails with an assertion.
  explicit KaryoTransMFISHPixels(KaryoMFISHAnalysis::MethodTag method);

  /// The analysis over the state's present objects; an empty handle outside M-FISH mode.
  KaryoMFISHAnalysisPtr NewMFISHAnalysis(const KaryoStatePtr& state) const;

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  KaryoMFISHAnalysis::MethodTag fMethod;
  mutable KaryoMFISHAnalysisPtr fAnalysis;
};
