#pragma once

#include <string>
#include <utility>

#include "Transformers/KaryoTransformer.h"

/// Replaces the probe table by the one that a text describes. Outside M-FISH mode nothing changes.
class KaryoTransMFISHTable : public KaryoTransformer {
 public:
  explicit KaryoTransMFISHTable(std::string text) : KaryoTransformer(kNoObjects), fText(std::move(text)) {}

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;

 private:
  std::string fText;
};
