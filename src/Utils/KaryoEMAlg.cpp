/*
 * Fits Gaussian clusters and a uniform background by alternating between posteriors and new
 * estimates. The steps share one flag: EMComputePosteriorProbs works only while the posteriors are
 * stale, and whatever changes a distribution or a prior marks them stale again. Each cluster also
 * caches its densities, which SetDist drops. A full run logs the state before every step and once
 * at the end, and compares the cluster means with the seeds after iteration 10 and when it
 * finishes.
 */
#include "Utils/KaryoEMAlg.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "Utils/KaryoImgUtils.h"

namespace {

constexpr double kInitialBackgroundPrior = 0.05;

/// How far the priors may stray from a sum of 1, and the most that the clusters' may come to in a step.
constexpr double kPriorTolerance = 0.0001;
// The clusters' sum can pass 1 only by rounding, since each sample's posteriors share out a total
// of 1 with the background.
constexpr double kMaxClusterPriorSum = 1.001;

constexpr int kNumIterations = 20;

/// The iteration after which the clusters that have wandered start again.
constexpr int kResetIteration = 10;

/// The trace shows single precision.
double Single(double value) { return static_cast<float>(value); }

void ShowValues(FILE* stream, char opening, const KaryoVector& values, char closing) {
  std::fputc(opening, stream);
  for (const double value : values) std::fprintf(stream, "%6.2f ", Single(value));
  std::fputc(closing, stream);
}

KaryoVector StandardDeviations(const KaryoMatrix& vcv) {
  KaryoVector deviations(vcv.size());
  for (std::size_t i = 0; i < vcv.size(); ++i) deviations[i] = std::sqrt(vcv[i][i]);
  return deviations;
}

}  // namespace

// The owner's samples must already be in place, as they set the number of posteriors. The plain
// pointer to the owner stays good because a KaryoEMAlg cannot be copied.
KaryoEMAlg::Cluster::Cluster(const KaryoMVGDistPtr& seed, double prior, const KaryoEMAlg* owner)
    : fPrior(prior), fDist(new KaryoMVGDist(*seed)), fPosteriors(owner->fData.size()), fOwner(owner) {}

void KaryoEMAlg::Cluster::Show(FILE* stream) const {
  std::fprintf(stream, "a=%6.3f    m=", Single(fPrior));
  ShowValues(stream, '(', fDist->Mean(), ')');
  std::fputs("  s=", stream);
  ShowValues(stream, '[', StandardDeviations(fDist->VCV()), ']');
  std::fputc('\n', stream);
}

void KaryoEMAlg::Cluster::SetDist(const KaryoMVGDistPtr& dist) {
  fDist = dist;
  // Without this the next posteriors would be computed from the old distribution.
  fDensities.clear();
}

const KaryoVector& KaryoEMAlg::Cluster::Densities() {
  // Empty means not yet computed. That is unambiguous because the constructor insists on at least
  // one sample.
  if (!fDensities.empty()) return fDensities;
  fDensities.reserve(fOwner->fData.size());
  for (const KaryoVector& sample : fOwner->fData) fDensities.push_back(fDist->Density(sample));
  return fDensities;
}

KaryoEMAlg::KaryoEMAlg(const std::vector<KaryoVector>& data, const std::vector<KaryoMVGDistPtr>& seeds,
                       FILE* log)
    : fData(data), fBackgroundPrior(kInitialBackgroundPrior), fSeedDists(seeds), fLog(log) {
  KaryoImgUtils::Assert(!data.empty(), "KaryoEMAlg - no samples");
  fNFeats = static_cast<int>(data.front().size());
  for (const KaryoVector& sample : data)
    KaryoImgUtils::Assert(std::ssize(sample) == fNFeats, "KaryoEMAlg - samples of unequal length");
  for (const KaryoMVGDistPtr& seed : seeds)
    KaryoImgUtils::Assert(seed && std::ssize(seed->Mean()) == fNFeats, "KaryoEMAlg - bad seed");

  if (!fLog) {
    fOwnLog.reset(std::fopen("EM.log", "w"));
    fLog = fOwnLog.get();
    KaryoImgUtils::Assert(fLog != nullptr, "Couldn't open logfile");
  }

  // The clusters share 0.95 evenly, so 19 seeds get 0.05 each. With no seeds the sum stays at 0.05
  // and CheckPriors fails.
  for (const KaryoMVGDistPtr& seed : seeds)
    fClusters.emplace_back(seed, (1 - kInitialBackgroundPrior) / seeds.size(), this);
  CheckPriors();
}

void KaryoEMAlg::EMRunToConvergence() {
  for (int iteration = 0; iteration < kNumIterations; ++iteration) {
    KaryoImgUtils::JPrintln("Iteration ", iteration);
    Show(fLog);
    EMStep();
    // This falls after the eleventh step and leaves nine more for a reset cluster to settle.
    if (iteration == kResetIteration) CheckForAnyWanderingClusters(true);
  }
  Show(fLog);
  CheckForAnyWanderingClusters(false);
  std::fputs("--------------------------", fLog);
  std::fflush(fLog);  // The host writes to standard output through a buffer of its own.
}

// The posteriors are computed twice in a step, so the priors already follow from the new
// distributions.
void KaryoEMAlg::EMStep() {
  EMStepMeanAndVar();
  EMStepPriors();
}

void KaryoEMAlg::EMStepMeanAndVar() {
  EMComputePosteriorProbs();
  // All clusters are estimated from the same posteriors; these are not touched until the next
  // computation.
  for (Cluster& cluster : fClusters) cluster.SetDist(new KaryoMVGDist(fNFeats, fData, cluster.fPosteriors));
  fPosteriorsValid = false;
}

void KaryoEMAlg::EMStepVarOnly() {
  EMComputePosteriorProbs();
  for (Cluster& cluster : fClusters) {
    const KaryoMVGDist estimate(fNFeats, fData, cluster.fPosteriors);
    // Keeps the present mean and takes only the covariance from the estimate. The new distribution
    // is built before SetDist lets the old one go, so the mean can still be read.
    cluster.SetDist(new KaryoMVGDist(fNFeats, cluster.fDist->Mean(), estimate.VCV()));
  }
  fPosteriorsValid = false;
}

void KaryoEMAlg::EMStepPriors() {
  EMComputePosteriorProbs();
  for (Cluster& cluster : fClusters) {
    // The new prior is the mean posterior: a sum of 10 over 200 samples gives 0.05. The start
    // value 0.0 keeps the sum in double.
    cluster.fPrior =
        std::accumulate(cluster.fPosteriors.begin(), cluster.fPosteriors.end(), 0.0) / fData.size();
    // Written as greater than 0 so that a NaN fails as well.
    KaryoImgUtils::Assert(cluster.fPrior > 0, "KaryoEMAlg::EMStepPrior - zero prior");
  }
  const double sum = SumOfClusterPriors();
  KaryoImgUtils::Assert(sum <= kMaxClusterPriorSum, "KaryoEMAlg::EMStepPrior - priorSum wrong");
  // The background gets what the clusters leave, which keeps the sum at 1 without scaling.
  fBackgroundPrior = 1 - sum;
  fPosteriorsValid = false;
}

void KaryoEMAlg::EMComputePosteriorProbs() {
  if (fPosteriorsValid) return;
  // Each total starts with the background's share, then gathers prior times density from every
  // cluster. With 0.01 for the background and 0.03 and 0.06 for two clusters, the total is 0.10
  // and the posteriors are 0.3 and 0.6; the background's 0.1 is not stored.
  KaryoVector totals(fData.size(), fBackgroundPrior * BackgroundDensity());
  for (Cluster& cluster : fClusters) {
    std::ranges::transform(cluster.Densities(), cluster.fPosteriors.begin(),
                           [prior = cluster.fPrior](double density) { return prior * density; });
    std::ranges::transform(totals, cluster.fPosteriors, totals.begin(), std::plus());
  }
  // Needs a second loop, since the totals are complete only after the last cluster has been added.
  for (Cluster& cluster : fClusters)
    std::ranges::transform(cluster.fPosteriors, totals, cluster.fPosteriors.begin(), std::divides());
  fPosteriorsValid = true;
}

void KaryoEMAlg::CheckForAnyWanderingClusters(bool reset) {
  for (int i = 0; i < std::ssize(fClusters); ++i) {
    Cluster& cluster = fClusters[i];
    if (ClassifyByMaxLikFromSeedDists(cluster.fDist->Mean()) == i) continue;
    KaryoImgUtils::JPrintln(reset ? "Reseting cluster for chrom" : "Warning - wandering cluster for chrom",
                            i + 1);
    if (!reset) continue;
    // The seed itself is shared here, not copied, which is sound because steps replace
    // distributions and do not alter them.
    cluster.SetDist(fSeedDists[i]);
    cluster.fPrior = 1.0 / fClusters.size();
    // The even share upsets the sum, so all priors are scaled at once. Among four clusters, one
    // raised from 0.05 to 0.25 makes the sum 1.2, and every prior is divided by that.
    NormalisePriors();
    fPosteriorsValid = false;
  }
}

void KaryoEMAlg::NormalisePriors() {
  // Computed before any prior changes, so that all are scaled by the same factor.
  const double scale = 1 / (fBackgroundPrior + SumOfClusterPriors());
  fBackgroundPrior *= scale;
  for (Cluster& cluster : fClusters) cluster.fPrior *= scale;
}

void KaryoEMAlg::CheckPriors() const {
  KaryoImgUtils::Assert(std::abs(fBackgroundPrior + SumOfClusterPriors() - 1) < kPriorTolerance,
                        "CheckPriors");
}

int KaryoEMAlg::ClassifyByMaxLik(const KaryoVector& x) const {
  return KaryoMVGDist::MostLikely(GetClusterDists(), x);
}

int KaryoEMAlg::ClassifyByMaxLikFromSeedDists(const KaryoVector& x) const {
  return KaryoMVGDist::MostLikely(fSeedDists, x);
}

std::pair<KaryoVector, KaryoVector> KaryoEMAlg::FeatureMinMax() const {
  KaryoVector minima = fData.front(), maxima = fData.front();
  for (const KaryoVector& sample : fData) {
    std::ranges::transform(minima, sample, minima.begin(), std::ranges::min);
    std::ranges::transform(maxima, sample, maxima.begin(), std::ranges::max);
  }
  return {minima, maxima};
}

double KaryoEMAlg::BackgroundDensity() const {
  // Computed on first use and kept, as the samples do not change. Two features with ranges 2 and 5
  // give a volume of 10 and a density of 0.1.
  return Cached(fBackgroundDensity, [&] {
    const auto [minima, maxima] = FeatureMinMax();
    double volume = 1;
    for (int k = 0; k < fNFeats; ++k) volume *= maxima[k] - minima[k];
    return 1 / volume;
  });
}

std::vector<KaryoMVGDistPtr> KaryoEMAlg::GetClusterDists() const {
  std::vector<KaryoMVGDistPtr> dists;
  for (const Cluster& cluster : fClusters) dists.push_back(cluster.fDist);
  return dists;
}

KaryoVector KaryoEMAlg::GetClusterPriors() const {
  KaryoVector priors;
  for (const Cluster& cluster : fClusters) priors.push_back(cluster.fPrior);
  return priors;
}

void KaryoEMAlg::Show(FILE* stream) const {
  for (int i = 0; i < std::ssize(fClusters); ++i) {
    std::fprintf(stream, "%d:  ", i);
    fClusters[i].Show(stream);
  }
  std::fprintf(stream, "Background: %6.3f\n", fBackgroundPrior);
}

double KaryoEMAlg::SumOfClusterPriors() const {
  double sum = 0;
  for (const Cluster& cluster : fClusters) sum += cluster.fPrior;
  return sum;
}
