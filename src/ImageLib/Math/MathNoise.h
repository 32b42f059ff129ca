#pragma once

#include <random>

/// Normally distributed numbers by the Box-Muller transform. One seed always gives the same sequence.
class MathNormalNoise {
 public:
  MathNormalNoise(unsigned seed, double mean, double deviation)
      : fEngine(seed), fMean(mean), fDeviation(deviation) {}

  double Next();

 private:
  std::mt19937 fEngine;
  double fMean;
  double fDeviation;
};
