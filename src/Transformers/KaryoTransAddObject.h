/*
 * Keeps one finished object and adds it in the DoTransform that takes the whole metaphase, so the
 * constructor passes kNoObjects instead of a selection.
 */
#pragma once

#include "Transformers/KaryoTransformer.h"

/// Appends an object made by KaryoMetaphase::NewObject.
class KaryoTransAddObject : public KaryoTransformer {
 public:
  explicit KaryoTransAddObject(const KaryoSegObjectPtr& object)
      : KaryoTransformer(kNoObjects), fObject(object) {}

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;

 private:
  KaryoSegObjectPtr fObject;
};
