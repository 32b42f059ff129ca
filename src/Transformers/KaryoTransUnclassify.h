#pragma once

#include "Transformers/KaryoTransClassify.h"

/// Clears the class, rank, lock and micro-move of every chromosome.
class KaryoTransUnclassify : public KaryoTransClassify {
 public:
  KaryoTransUnclassify() : KaryoTransClassify(kClear) {}
};
