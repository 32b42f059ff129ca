#pragma once

#include "Transformers/KaryoTransformer.h"

/// Selects, deselects or toggles the chosen objects, and leaves the selection of the others alone.
class KaryoTransSelect : public KaryoTransformer {
 public:
  enum Mode : int { kSelect = 0, kDeselect = 1, kToggle = 2 };

  explicit KaryoTransSelect(Mode mode) : KaryoTransformer(kAll), fMode(mode) {}

  /// The action must be kAll or kChromosomes.
  KaryoTransSelect(ObjectAction action, Mode mode);
  KaryoTransSelect(ImgFVertex2 point, ObjectAction action, Mode mode)
      : KaryoTransformer(point, action), fMode(mode) {}
  KaryoTransSelect(ImgIBox2 box, ObjectAction action, Mode mode)
      : KaryoTransformer(box, action), fMode(mode) {}
  KaryoTransSelect(KaryoSegObjectTok token, Mode mode) : KaryoTransformer(token), fMode(mode) {}

  bool Enabled(const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  bool NewSelection(bool selected) const;

  Mode fMode;
};
