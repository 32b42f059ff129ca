#pragma once

#include <vector>

#include "Utils/ImgHandles.h"

/// A profile with the given bins.
inline ImgHistogramPtr Profile(const std::vector<float>& bins) {
  ImgHistogramPtr profile(static_cast<int>(bins.size()));
  for (int i = 0; i < profile.NumVals(); ++i) profile.SetVal(i, bins[i]);
  return profile;
}
