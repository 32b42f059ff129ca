/*
 * Fits a Gaussian to weighted feature vectors and evaluates its density, mainly as a logarithm, so
 * that very small densities can still be compared. Estimation takes the mean first and then the
 * covariances about it. A query multiplies the deviation from the mean by a Cholesky factor of the
 * inverted covariance matrix, and adds the squared length to a constant built from the
 * determinant. Factor, determinant and constant are computed on first use and kept. The inner
 * loops are written once and compiled for small constant feature counts as well as for a run-time
 * one.
 */
#include "Utils/KaryoMVGDist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <type_traits>

#include "Utils/KaryoImgUtils.h"

namespace {

/// The logarithm of 2 x 3.141592, on which stored classifiers rely.
constexpr double kLogTwoPi = 1.8378768583652312;

/// Below this, exp gives 0, and takes its time over it.
constexpr double kLogOfNothing = -746;

// Applies to covariances alone. Two features that move together, with variances and covariance all
// 4, have determinant 0; a covariance of 3.2 makes it 16 - 10.24 = 5.76, and the matrix can be
// inverted.
constexpr double kCovarianceShrinkage = 0.8;

/// For a feature that does not vary.
constexpr double kDefaultVariance = 1.0;

/// The loops over samples and pixels are unrolled for up to so many features.
constexpr int kMaxUnrolledFeats = 8;

/// Calls `body(nFeats)`, with a constant for the count where it is small.
template <int kCount = 1, class Body>
auto WithFeatureCount(int nFeats, Body&& body) {
  // Ends the recursion at compile time. A count of 3 is compared with 1, 2 and 3; 0 or 9 matches
  // none and reaches `body` as a plain int.
  if constexpr (kCount > kMaxUnrolledFeats) {
    return body(nFeats);
  } else {
    return nFeats == kCount ? body(std::integral_constant<int, kCount>())
                            : WithFeatureCount<kCount + 1>(nFeats, body);
  }
}

/// The weights of a set of samples: 1 each, unless one that is not 0 is given.
class SampleWeights {
 public:
  SampleWeights(const KaryoVector& weights, std::size_t nSamples, const char* wrongCount,
                const char* wrongSum)
      : fSum(static_cast<double>(nSamples)) {
    // True for an empty vector too; the sum then stays at the number of samples.
    if (std::ranges::all_of(weights, [](double weight) { return weight == 0; })) return;
    KaryoImgUtils::Assert(weights.size() == nSamples, wrongCount);
    // Points into the caller's vector, which must outlive this object.
    fWeights = weights.data();
    fSum = std::accumulate(weights.begin(), weights.end(), 0.0);
    KaryoImgUtils::Assert(fSum > 0, wrongSum);
  }

  double operator[](std::size_t sample) const { return fWeights ? fWeights[sample] : 1; }
  double Sum() const { return fSum; }

 private:
  const double* fWeights = nullptr;
  double fSum;
};

bool AllHold(const std::vector<KaryoVector>& vectors, int nValues) {
  return std::ranges::all_of(vectors,
                             [&](const KaryoVector& vector) { return std::ssize(vector) == nValues; });
}

/// A vector of zeros. When its length is a constant it can live in registers.
KaryoVector Zeros(int count) { return KaryoVector(count); }

template <int kCount>
std::array<double, kCount> Zeros(std::integral_constant<int, kCount>) {
  return {};
}

/// The weighted sum of the samples.
KaryoVector SumOfSamples(auto nFeats, const std::vector<KaryoVector>& data, const SampleWeights& weights) {
  auto sums = Zeros(nFeats);
  for (std::size_t i = 0; i < data.size(); ++i)
    for (int k = 0; k < nFeats; ++k) sums[k] += weights[i] * data[i][k];
  return {sums.begin(), sums.end()};
}

/// The weighted sums of the products of the last feature's deviation from the mean with that of each.
KaryoVector SumsOfProducts(auto nFeats, const KaryoVector& mean, const std::vector<KaryoVector>& data,
                           const SampleWeights& weights) {
  auto sums = Zeros(nFeats);
  for (std::size_t i = 0; i < data.size(); ++i) {
    const KaryoVector& x = data[i];
    const double last = x[nFeats - 1] - mean[nFeats - 1];
    for (int l = 0; l < nFeats; ++l) sums[l] += last * (x[l] - mean[l]) * weights[i];
  }
  return {sums.begin(), sums.end()};
}

/// Cholesky's factor of the inverse of `vcv`, in a lower triangle.
KaryoMatrix FactorOfInverse(const KaryoMatrix& vcv) {
  const int n = static_cast<int>(vcv.size());
  KaryoMatrix factor = matrixInverse(vcv);
  KaryoVector diagonal(n);
  choldc(factor, n, diagonal);
  // choldc hands back its diagonal apart and leaves the upper triangle alone, so above the
  // diagonal the result still holds the inverse and must not be read as part of L.
  for (int i = 0; i < n; ++i) factor[i][i] = diagonal[i];
  return factor;
}

/// The squared length of transpose(L) x (x - mean), where L is the lower triangle of `factor`.
double SquaredMahalanobisDistance(auto nFeats, const KaryoVector& x, const KaryoVector& mean,
                                  const KaryoMatrix& factor) {
  double squaredLength = 0;
  for (int i = 0; i < nFeats; ++i) {
    // Column i of L from the diagonal down is row i of its transpose. For one feature of variance
    // 4, L is 0.5, and a deviation of 2 gives 1.
    double component = factor[i][i] * (x[i] - mean[i]);
    for (int j = i + 1; j < nFeats; ++j) component += factor[j][i] * (x[j] - mean[j]);
    squaredLength += component * component;
  }
  return squaredLength;
}

}  // namespace

KaryoMVGDist::KaryoMVGDist(int nFeats, const KaryoVector& mean, const KaryoMatrix& vcv)
    : fNFeats(nFeats), fMean(mean), fVCV(vcv) {
  KaryoImgUtils::Assert(std::ssize(mean) == nFeats && std::ssize(vcv) == nFeats && AllHold(vcv, nFeats));
}

// Members are initialised in the order of their declaration, so fMean has to stay declared before
// fVCV, which is computed from it.
KaryoMVGDist::KaryoMVGDist(int nFeats, const std::vector<KaryoVector>& data, const KaryoVector& weights)
    : fNFeats(nFeats),
      fMean(ComputeMeanVector(nFeats, data, weights)),
      fVCV(ComputeVCVMatrix(nFeats, fMean, data, weights)) {}

KaryoVector KaryoMVGDist::ComputeMeanVector(int nFeats, const std::vector<KaryoVector>& data,
                                            const KaryoVector& weights) {
  KaryoImgUtils::Assert(!data.empty(), "KaryoMVGDist::ComputeMeanVector - nVecs >= 1");
  KaryoImgUtils::Assert(std::ssize(data[0]) == nFeats,
                        "KaryoMVGDist::ComputeMeanVector - nFeats == data[0].size()");
  const SampleWeights weight(weights, data.size(),
                             "KaryoMVGDist::ComputeMeanVector - weights.size() == nVecs",
                             "KaryoMVGDist::ComputeMeanVector - wsum > 0.0");
  // The summing loops index without checks and rely on this.
  KaryoImgUtils::Assert(AllHold(data, nFeats), "KaryoMVGDist::ComputeMeanVector - vec.size() == nFeats");

  KaryoVector mean = WithFeatureCount(nFeats, [&](auto n) { return SumOfSamples(n, data, weight); });
  for (double& value : mean) value /= weight.Sum();
  return mean;
}

KaryoMatrix KaryoMVGDist::ComputeVCVMatrix(int nFeats, const KaryoVector& mean,
                                           const std::vector<KaryoVector>& data, const KaryoVector& weights) {
  KaryoImgUtils::Assert(data.size() >= 2, "KaryoMVGDist::ComputeVCVMatrix A");
  KaryoImgUtils::Assert(AllHold(data, nFeats), "KaryoMVGDist::ComputeVCVMatrix B");
  KaryoImgUtils::Assert(std::ssize(mean) == nFeats, "KaryoMVGDist::ComputeVCVMatrix C");
  const SampleWeights weight(weights, data.size(), "KaryoMVGDist::ComputeVCVMatrix D",
                             "KaryoMVGDist::ComputeVCVMatrix E");

  KaryoMatrix vcv(nFeats, KaryoVector(nFeats));
  for (int k = 0; k < nFeats; ++k) {
    // Row k needs just the first k + 1 features; the other half of the matrix follows by symmetry.
    const KaryoVector sums =
        WithFeatureCount(k + 1, [&](auto n) { return SumsOfProducts(n, mean, data, weight); });
    for (int l = 0; l < k; ++l) vcv[k][l] = vcv[l][k] = kCovarianceShrinkage * (sums[l] / weight.Sum());
    // Divided by the sum of the weights, not by one less than the number of samples: 1 and 3,
    // unweighted, give (1 + 1) / 2 = 1.
    const double variance = sums[k] / weight.Sum();
    // NaN is not greater than 0 and would otherwise pass for a feature that does not vary.
    KaryoImgUtils::Assert(!std::isnan(variance), "KaryoMVGDist::ComputeVCVMatrix F");
    vcv[k][k] = variance > 0 ? variance : kDefaultVariance;
  }
  return vcv;
}

int KaryoMVGDist::MostLikely(const std::vector<KaryoMVGDistPtr>& dists, const KaryoVector& x) {
  int best = -1;
  double greatest = std::numeric_limits<double>::lowest();
  for (int i = 0; i < std::ssize(dists); ++i) {
    const double logDensity = dists[i]->LogDensity(x);
    // A NaN or minus infinity fails this comparison, so such a distribution is passed over.
    if (logDensity > greatest) greatest = logDensity, best = i;
  }
  return best;
}

double KaryoMVGDist::LogDensity(const KaryoVector& x) const {
  KaryoImgUtils::Assert(std::ssize(x) >= fNFeats);
  // Comes before the constant: a matrix that is not positive definite fails in choldc here, before
  // the logarithm of its determinant is taken.
  const KaryoMatrix& factor = InvertedVCV();
  const double distance =
      WithFeatureCount(fNFeats, [&](auto n) { return SquaredMahalanobisDistance(n, x, fMean, factor); });
  // For one feature of variance 1 at its mean the distance is 0 and the result is -1.8379 / 2,
  // about -0.919.
  return -0.5 * (LogDensConstant() + distance);
}

double KaryoMVGDist::Density(const KaryoVector& x) const {
  const double logDensity = LogDensity(x);
  return logDensity < kLogOfNothing ? 0 : std::exp(logDensity);
}

double KaryoMVGDist::LogDensConstant() const {
  return Cached(fLogDensConst, [&] { return fNFeats * kLogTwoPi + std::log(DeterminantOfVCV()); });
}

const KaryoMatrix& KaryoMVGDist::InvertedVCV() const {
  // Empty means not yet computed.
  if (fInvCholesky.empty()) fInvCholesky = FactorOfInverse(fVCV);
  return fInvCholesky;
}

double KaryoMVGDist::DeterminantOfVCV() const {
  return Cached(fDeterminant, [&] { return matrixDeterminant(fVCV); });
}
