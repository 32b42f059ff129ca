#include "ImageLib/Math/MathNoise.h"

#include <cmath>
#include <numbers>

double MathNormalNoise::Next() {
  const auto aboveZeroUpToOne = [&] { return (fEngine() + 1.0) / (fEngine.max() + 1.0); };
  const double radius = std::sqrt(-2 * std::log(aboveZeroUpToOne()));
  return fMean + fDeviation * radius * std::cos(2 * std::numbers::pi * aboveZeroUpToOne());
}
