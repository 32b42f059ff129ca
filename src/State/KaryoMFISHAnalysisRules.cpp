// From one fluor vector to a probe: the two threshold rules, and the clusters that EM fits.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "State/KaryoMFISHAnalysis.h"
#include "Utils/KaryoEMAlg.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr double kSeedOnLevel = 0.8;
constexpr double kSeedOffLevel = 0.2;
constexpr float kSeedDeviation = 0.1f;
constexpr int kNumVarianceSteps = 2;

double SumOfSquares(const KaryoVector& values) {
  return std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
}

/// EM spreads its background over the box around the samples, so that box must have a volume.
bool VaryInEveryFluor(const std::vector<KaryoVector>& samples) {
  if (samples.empty()) return false;
  // A single sample fails as well, since it equals itself in every fluor.
  for (std::size_t i = 0; i < samples[0].size(); ++i)
    if (std::ranges::all_of(samples, [&](const KaryoVector& sample) { return sample[i] == samples[0][i]; }))
      return false;
  return true;
}

void AssertFitSize(std::size_t numDistributions) {
  KaryoImgUtils::Assert(numDistributions <= KaryoMFISHAnalysis::kMaxDistributions,
                        "KaryoMFISHAnalysis - too many distributions");
}

/// `clusters` begins with the `seeds`, which are fitted freely; then all of them adapt their covariances.
KaryoMFISHAnalysis::Distributions Fitted(const std::vector<KaryoVector>& samples,
                                         const KaryoMFISHAnalysis::Distributions& seeds,
                                         KaryoMFISHAnalysis::Distributions clusters) {
  // The first fit sees the probes' seeds alone, so reject clusters cannot draw samples away from
  // them. Its results replace the first entries of `clusters`, which must be at least as long as
  // `seeds`; the rejects enter the second fit with their starting guesses.
  KaryoEMAlg probeFit(samples, seeds, stdout);
  probeFit.EMRunToConvergence();
  std::ranges::copy(probeFit.GetClusterDists(), clusters.begin());

  KaryoEMAlg varianceFit(samples, clusters, stdout);
  for (int step = 0; step < kNumVarianceSteps; ++step) varianceFit.EMStepVarOnly();
  return varianceFit.GetClusterDists();
}

}  // namespace

bool detectUnpainted(const KaryoVector& fluors, double threshold) {
  // Compares squares, which avoids the root and the division: for fluors 3 and 4 and a threshold
  // of 4, 25 is at most 2 * 16, so the pixel is unpainted.
  return SumOfSquares(fluors) <= static_cast<double>(fluors.size()) * (threshold * threshold);
}

bool takeOutMagnitudeTransform(KaryoVector& fluors, double threshold) {
  // Has to come before the scaling, which erases the magnitude, and it also keeps a vector of
  // zeros from a division by zero. Fluors 3 and 4 that pass become 0.6 and 0.8.
  if (detectUnpainted(fluors, threshold)) return false;
  const double scale = 1 / std::sqrt(SumOfSquares(fluors));
  for (double& value : fluors) value *= scale;
  return true;
}

int KaryoMFISHAnalysis::ProbeFromCut(const KaryoVector& fluors, double cut) const {
  int code = 0;
  // The first fluor ends up as the highest bit: 0.9, 0.1, 0.8 with a cut of 0.5 give binary 101,
  // code 5. The cut itself counts as on, which the biggest-gap rule needs because its cut is one
  // of the values.
  for (double value : fluors) code = code << 1 | (value >= cut);
  return fTable->ProbeDecode(code);
}

int KaryoMFISHAnalysis::ClassifyPixelByLantoBiggestGap(const KaryoVector& fluors, KaryoVector& scratch,
                                                       double unpaintedThreshold) const {
  KaryoImgUtils::Assert(std::ssize(fluors) == NumFluors() && NumFluors() >= 2);
  if (detectUnpainted(fluors, unpaintedThreshold)) return 0;
  // Sorts a copy, since the order of `fluors` carries the code.
  scratch = fluors;
  std::ranges::sort(scratch);
  const auto gapBelow = [&](int i) { return scratch[i] - scratch[i - 1]; };
  int best = 1;
  for (int i = 2; i < NumFluors(); ++i)
    if (gapBelow(i) > gapBelow(best)) best = i;
  return ProbeFromCut(fluors, scratch[best]);
}

int KaryoMFISHAnalysis::ClassifyPixelByOrvelMethod(const KaryoVector& fluors,
                                                   double unpaintedThreshold) const {
  KaryoImgUtils::Assert(std::ssize(fluors) == NumFluors());
  if (detectUnpainted(fluors, unpaintedThreshold)) return 0;
  const auto [smallest, largest] = std::ranges::minmax(fluors);
  // When all the fluors are equal the cut equals them too, and every fluor is on.
  return ProbeFromCut(fluors, (largest + smallest) / 2);
}

KaryoVector guessIntensityMean(int numFluors, int code) {
  KaryoVector mean(numFluors);
  // Runs from the last fluor with the lowest bit, matching the bit order of ProbeFromCut: code 5
  // over three fluors gives 0.8, 0.2, 0.8.
  for (int i = numFluors - 1; i >= 0; --i, code >>= 1) mean[i] = code & 1 ? kSeedOnLevel : kSeedOffLevel;
  return mean;
}

KaryoMatrix guessIntensityVCV(int numFluors) {
  KaryoMatrix vcv(numFluors, KaryoVector(numFluors));
  // Only the diagonal is filled, so the fluors start out uncorrelated.
  for (int i = 0; i < numFluors; ++i) vcv[i][i] = kSeedDeviation * kSeedDeviation;
  return vcv;
}

KaryoMVGDistPtr guessSeedDistribution(int numFluors, int code) {
  KaryoVector mean = guessIntensityMean(numFluors, code);
  // Brings the mean to unit length like the samples. A threshold of 0 does not stop it, as both
  // levels are above 0.
  takeOutMagnitudeTransform(mean, 0);
  return new KaryoMVGDist(numFluors, mean, guessIntensityVCV(numFluors));
}

KaryoMFISHAnalysis::Distributions KaryoMFISHAnalysis::SeedDistrubutions(MethodTag) const {
  AssertFitSize(fTable->NumProbes());
  Distributions seeds;
  // Probe n goes to index n - 1, and ClassifyTransformedVec relies on this order to turn an index
  // back into a probe.
  for (int probe = 1; probe <= fTable->NumProbes(); ++probe)
    seeds.push_back(guessSeedDistribution(NumFluors(), fTable->ProbeCoding(probe)));
  return seeds;
}

void KaryoMFISHAnalysis::AddRejectDistributions(Distributions& distributions) const {
  // With five fluors this tries codes 1 to 31; code 0, with no fluor on, gets no cluster.
  for (int code = 1; code >> NumFluors() == 0; ++code) {
    if (fTable->ProbeDecode(code) != 0) continue;
    AssertFitSize(distributions.size() + 1);
    distributions.push_back(guessSeedDistribution(NumFluors(), code));
  }
}

KaryoMFISHAnalysis::Distributions KaryoMFISHAnalysis::FitDistributions(MethodTag method) const {
  const Distributions seeds = SeedDistrubutions(method);
  Distributions clusters = seeds;
  // Rejects are added only for a table without unpainted targets, and they must follow the seeds.
  if (!fTable->ExistUnpaintedTargets()) AddRejectDistributions(clusters);

  std::vector<KaryoVector> samples;
  SampleFeatures(samples);
  if (seeds.empty() || !VaryInEveryFluor(samples)) return {};

  try {
    return Fitted(samples, seeds, clusters);
  } catch (const char*) {
    // A covariance takes more samples than fluors; with fewer to a cluster a collapse is to be expected.
    if (samples.size() <= clusters.size() * NumFluors()) return {};
    // With 10 clusters and 5 fluors, up to 50 samples give an empty result, while from 51 on the
    // failure goes to the caller.
    throw;
  }
}

int KaryoMFISHAnalysis::ClassifyTransformedVec(const KaryoVector& unitVector,
                                               const Distributions& distributions) {
  // MostLikely counts from 0 and probes from 1; its -1 for no match becomes 0.
  return KaryoMVGDist::MostLikely(distributions, unitVector) + 1;
}
