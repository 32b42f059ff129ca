#pragma once

#include <vector>

#include "Utils/ImgSmartPtr.h"
#include "Utils/KaryoBase.h"
#include "Utils/KaryoMatrix.h"
#include "Utils/KaryoMaybe.h"

class KaryoMVGDist;
using KaryoMVGDistPtr = ImgSmartPtr<KaryoMVGDist>;

/// A multivariate Gaussian distribution over feature vectors. It never changes, but its queries fill caches,
/// so it belongs to one thread.
class KaryoMVGDist : public KaryoBase {
 public:
  /// From a mean and a symmetric variance-covariance matrix. One that is singular or not positive definite
  /// fails when a density is asked for.
  KaryoMVGDist(int nFeats, const KaryoVector& mean, const KaryoMatrix& vcv);

  /// Estimated from at least two samples by ComputeMeanVector and ComputeVCVMatrix.
  KaryoMVGDist(int nFeats, const std::vector<KaryoVector>& data, const KaryoVector& weights);

  /// The weighted mean. Without weights, or with none but zeros, every sample counts once.
  static KaryoVector ComputeMeanVector(int nFeats, const std::vector<KaryoVector>& data,
                                       const KaryoVector& weights);

  /// The weighted second moments about `mean`, made safe to invert: covariances are shrunk to 0.8 of their
  /// value, and a variance that is not positive becomes 1.
  static KaryoMatrix ComputeVCVMatrix(int nFeats, const KaryoVector& mean,
                                      const std::vector<KaryoVector>& data, const KaryoVector& weights);

  /// The index of the first distribution of greatest log density at `x`; -1 when none has a finite one.
  static int MostLikely(const std::vector<KaryoMVGDistPtr>& dists, const KaryoVector& x);

  const KaryoVector& Mean() const { return fMean; }
  const KaryoMatrix& VCV() const { return fVCV; }

  /// `x` has a value for each feature, or more. Nothing is allocated after the first call.
  double LogDensity(const KaryoVector& x) const;
  double Density(const KaryoVector& x) const;

  /// -2 x the log density at the mean.
  double LogDensConstant() const;

  /// In its lower triangle, the factor L with L x transpose(L) = the inverse of VCV().
  const KaryoMatrix& InvertedVCV() const;

  double DeterminantOfVCV() const;

 private:
  int fNFeats;
  KaryoVector fMean;
  KaryoMatrix fVCV;
  mutable KaryoMatrix fInvCholesky;
  mutable KaryoMaybe<double> fLogDensConst;
  mutable KaryoMaybe<double> fDeterminant;
};
