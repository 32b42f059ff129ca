#pragma once

#include <string>
#include <utility>

#include "Transformers/KaryoTransformer.h"

/// Names a marker class. Any other class, and a layout that cannot name its markers, fail with an assertion.
class KaryoTransSetClassLabel : public KaryoTransformer {
 public:
  KaryoTransSetClassLabel(int markerClass, std::string label)
      : KaryoTransformer(kNoObjects), fGivenClass(markerClass), fLabel(std::move(label)) {}

  /// Names the first marker class without a chromosome, and locks the selected chromosomes in it.
  explicit KaryoTransSetClassLabel(std::string label)
      : KaryoTransformer(kSelected), fLabel(std::move(label)) {}

  /// The class that the edit names in this state. It fails when it needs an empty one and there is none.
  int ClassToUse(const KaryoStatePtr& state) const;

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;
  KaryoLayoutConfigPtr DoTransform(const KaryoLayoutConfigPtr& config,
                                   const KaryoStatePtr& state) const override;

 private:
  KaryoMaybe<int> fGivenClass;
  std::string fLabel;
};
