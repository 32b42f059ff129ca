/*
 * Declares an edit that deletes by giving no output for the objects its action picks.
 */
#pragma once

#include "Transformers/KaryoTransformer.h"

/// Removes the chosen objects.
class KaryoTransDelete : public KaryoTransformer {
 public:
  explicit KaryoTransDelete(ObjectAction action) : KaryoTransformer(action) {}

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;
};
