// The numerical side of M-FISH: cross-correlation, the registration that stands on it, and EM clustering.
#include <cstdio>

#include "Bench.h"
#include "ImageLib/Math/MathCrossCorrelate.h"
#include "Utils/KaryoEMAlg.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr int kSide = 1024;

/// A square of the spread, as doubles.
cv::Mat Square(int left) {
  cv::Mat square;
  MatOf(StandardSpread())(cv::Rect(left, 0, kSide, kSide)).convertTo(square, CV_64F);
  return square;
}

std::vector<double*> LinesOf(cv::Mat& array) {
  std::vector<double*> lines(array.rows);
  for (int y = 0; y < array.rows; ++y) lines[y] = array.ptr<double>(y);
  return lines;
}

// Each side keeps its input and works in two new arrays.
void Correlate(benchmark::State& state) {
  const cv::Mat first = Square(0), second = Square(7);
  for (auto _ : state) {
    cv::Mat a = first.clone(), b = second.clone();
    if (MathCrossCorrelate2D(LinesOf(a).data(), LinesOf(b).data(), kSide, kSide))
      state.SkipWithError("refused");
  }
}

void CorrelationInOpenCV(benchmark::State& state) {
  const cv::Mat first = Square(0), second = Square(7);
  for (auto _ : state) CorrelateInOpenCV(first, second);
}

void RegisterPlanes(benchmark::State& state) {
  constexpr int kMaxShift = 10;
  const ImgCompoundArrayPtr planes = StandardMFISHPlanes();
  ImgDVertex2 closure{};
  for (auto _ : state) KaryoImgUtils::AutoRegisterParallelPlanes(planes, kMaxShift, closure);
}

constexpr int kNumSamples = 2000, kNumFluors = 5, kNumProbes = 24;

/// The unit vector of a probe's fluors, each of them off by a normal deviate.
KaryoVector Colour(int probe, double deviation, cv::RNG& random) {
  KaryoVector colour(kNumFluors);
  for (int fluor = 0; fluor < kNumFluors; ++fluor)
    colour[fluor] = ((probe + 1) >> fluor & 1 ? 0.8 : 0.2) + random.gaussian(deviation);
  cv::normalize(colour, colour);
  return colour;
}

void FitClusters(benchmark::State& state) {
  cv::RNG random(1);
  KaryoMatrix vcv(kNumFluors, KaryoVector(kNumFluors));
  for (int fluor = 0; fluor < kNumFluors; ++fluor) vcv[fluor][fluor] = 0.01;
  std::vector<KaryoMVGDistPtr> seeds;
  for (int probe = 0; probe < kNumProbes; ++probe)
    seeds.push_back(new KaryoMVGDist(kNumFluors, Colour(probe, 0, random), vcv));
  std::vector<KaryoVector> samples;
  for (int i = 0; i < kNumSamples; ++i) samples.push_back(Colour(i % kNumProbes, 0.08, random));

  FILE* nowhere = std::fopen("/dev/null", "w");
  for (auto _ : state) KaryoEMAlg(samples, seeds, nowhere).EMRunToConvergence();
  std::fclose(nowhere);
}

const Case kCorrelate("Correlate", Correlate, OpenCV{CorrelationInOpenCV}, 1.0);
const Case kRegister("Register", RegisterPlanes);
const Case kEM("EM", FitClusters);

}  // namespace
