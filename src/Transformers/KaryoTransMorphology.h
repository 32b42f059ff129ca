#pragma once

#include "Transformers/KaryoTransformer.h"

/// Reshapes the chosen objects. KaryoPieces.h says what becomes of one that falls apart.
class KaryoTransMorphology : public KaryoTransformer {
 public:
  enum MophologyTag : int {
    kErode = 0,   ///< By two pixels; a thin object vanishes.
    kDilate = 1,  ///< By two pixels, within the image.
    kFillHoles = 2,
    kAutoSplit = 3,  ///< By KaryoTransCutCluster::FullyAutoCut.
  };

  KaryoTransMorphology(MophologyTag operation, ObjectAction action)
      : KaryoTransformer(action), fOperation(operation) {}

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  MophologyTag fOperation;
};
