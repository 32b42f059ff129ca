#pragma once

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "Utils/KaryoMVGDist.h"

/// Fits a mixture of Gaussian clusters and one uniform background to a set of samples by
/// expectation-maximisation. Cluster i grows from seed i. A step replaces distributions and never changes
/// one, so the seeds and all that GetClusterDists has returned stay as they are.
class KaryoEMAlg {
 public:
  class Cluster {
   public:
    /// Starts from a copy of `seed`, with a posterior of 0 for each sample of `owner`.
    Cluster(const KaryoMVGDistPtr& seed, double prior, const KaryoEMAlg* owner);

    /// One line: the prior, the mean and the standard deviations.
    void Show(FILE* stream) const;

   private:
    friend class KaryoEMAlg;

    void SetDist(const KaryoMVGDistPtr& dist);

    /// The density at each sample, kept for as long as the distribution is.
    const KaryoVector& Densities();

    double fPrior;
    KaryoMVGDistPtr fDist;
    KaryoVector fDensities;
    KaryoVector fPosteriors;
    const KaryoEMAlg* fOwner;
  };

  /// Takes at least one sample and one seed, all of one dimension. The trace goes to `log`, which stays the
  /// caller's, or, when that is null, to the file "EM.log" in the working directory.
  KaryoEMAlg(const std::vector<KaryoVector>& data, const std::vector<KaryoMVGDistPtr>& seeds, FILE* log);
  KaryoEMAlg(const KaryoEMAlg&) = delete;
  KaryoEMAlg& operator=(const KaryoEMAlg&) = delete;
  virtual ~KaryoEMAlg() = default;

  /// Twenty traced steps, whatever the data; halfway, the clusters that have wandered start again.
  void EMRunToConvergence();

  /// EMStepMeanAndVar, then EMStepPriors.
  void EMStep();
  void EMStepMeanAndVar();
  void EMStepVarOnly();

  /// Fails when a cluster has lost all of its samples.
  void EMStepPriors();

  /// Brings the posteriors up to date; every step does so first.
  void EMComputePosteriorProbs();

  /// A cluster has wandered when its mean is not most likely under its own seed. With `reset` it gets its
  /// seed back and an even share of the priors; without, it is only reported.
  void CheckForAnyWanderingClusters(bool reset);

  /// Scales the priors, the background's among them, to a sum of 1.
  void NormalisePriors();

  /// Fails unless they have that sum.
  void CheckPriors() const;

  /// KaryoMVGDist::MostLikely among the clusters, whose priors play no part, and among the seeds.
  int ClassifyByMaxLik(const KaryoVector& x) const;
  int ClassifyByMaxLikFromSeedDists(const KaryoVector& x) const;

  /// The least and the greatest value of each feature.
  std::pair<KaryoVector, KaryoVector> FeatureMinMax() const;

  /// The uniform density over the box of FeatureMinMax.
  double BackgroundDensity() const;

  /// In seed order. The distributions are shared, and outlive this object.
  std::vector<KaryoMVGDistPtr> GetClusterDists() const;
  KaryoVector GetClusterPriors() const;

  /// A line for each cluster and one for the background.
  void Show(FILE* stream) const;

 private:
  struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
  };

  double SumOfClusterPriors() const;

  int fNFeats = 0;
  std::vector<KaryoVector> fData;
  std::vector<Cluster> fClusters;
  double fBackgroundPrior;
  std::vector<KaryoMVGDistPtr> fSeedDists;
  mutable KaryoMaybe<double> fBackgroundDensity;
  bool fPosteriorsValid = false;
  std::unique_ptr<FILE, FileCloser> fOwnLog;
  FILE* fLog;
};
