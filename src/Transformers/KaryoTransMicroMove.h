#pragma once

#include "Transformers/KaryoTransformer.h"

/// Shifts objects from their computed place on the karyogram, or puts them back.
class KaryoTransMicroMove : public KaryoTransformer {
 public:
  /// Shifts the selected objects, or one.
  explicit KaryoTransMicroMove(ImgIVertex2 offset) : KaryoTransformer(kSelected), fOffset(offset) {}
  KaryoTransMicroMove(KaryoSegObjectTok token, ImgIVertex2 offset)
      : KaryoTransformer(token), fOffset(offset) {}

  /// Puts every chromosome back, or one object.
  KaryoTransMicroMove() : KaryoTransformer(kChromosomes), fReset(true) {}
  explicit KaryoTransMicroMove(KaryoSegObjectTok token) : KaryoTransformer(token), fReset(true) {}

  bool Enabled(const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  ImgIVertex2 fOffset{};
  bool fReset = false;
};
