/*
 * Checks the matrix helpers and the multivariate normal distribution that is built on them.
 * Determinants, inverses and densities are compared with their definitions on random data, and
 * estimates of mean and covariance with numbers worked out by hand. The remaining tests pin down
 * which check refuses a bad input, and whether that happens on construction or only on evaluation.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "Utils/KaryoMVGDist.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

// The exact comparison with LogDensity below depends on these digits, which lie about 2e-7 under
// ln(2 pi).
constexpr double kLogTwoPi = 1.8378768583652312;

std::string Assertion(const std::string& message) { return "Assertion in KaryoLib: " + message; }

KaryoMatrix RandomMatrix(Random& random, int nRows, int nColumns) {
  KaryoMatrix matrix(nRows, KaryoVector(nColumns));
  for (KaryoVector& row : matrix) std::ranges::generate(row, [&] { return random.Real(-1, 1); });
  return matrix;
}

/// By expansion along the first row.
double NaiveDeterminant(const KaryoMatrix& m) {
  // An empty matrix counts as 1, which ends the recursion; for others the sum starts at 0.
  double sum = m.empty();
  for (std::size_t j = 0; j < m.size(); ++j) {
    KaryoMatrix minor(m.begin() + 1, m.end());
    for (KaryoVector& row : minor) row.erase(row.begin() + j);
    sum += (j % 2 ? -1 : 1) * m[0][j] * NaiveDeterminant(minor);
  }
  return sum;
}

TEST(KaryoMatrix, InvertsAndMeasuresMatricesThatNeedPivoting) {
  Random random(1);
  for (int n = 2; n <= 7; ++n) {
    KaryoMatrix matrix = RandomMatrix(random, n, n);
    // With a zero diagonal, elimination without exchanging rows would divide by zero at the first
    // step.
    for (int i = 0; i < n; ++i) matrix[i][i] = 0;
    EXPECT_NEAR(matrixDeterminant(matrix), NaiveDeterminant(matrix), 1e-12) << n;
    const KaryoMatrix product = multiply(matrix, matrixInverse(matrix));
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) EXPECT_NEAR(product[i][j], i == j, 1e-10) << n;
  }
  // This singular matrix gives a tiny positive number, not 0, so a test against zero would miss it
  // and its logarithm is finite.
  EXPECT_EQ(matrixDeterminant({{0}}), 2.938736052218037e-39);
}

TEST(KaryoMatrix, RefusesShapesThatDoNotFit) {
  const KaryoMatrix square{{1, 2}, {3, 4}}, ragged{{1, 2}, {3}}, row{{1, 2}};
  KaryoVector product(2);
  EXPECT_FAILS(matrixDeterminant(row), Assertion("matrixDeterminant"));
  EXPECT_FAILS(dotProduct({1}, {1, 2}), Assertion("dotProduc"));
  EXPECT_FAILS(multiply(square, row), Assertion("multiply A"));
  EXPECT_FAILS(multiply(ragged, square), Assertion("multiply B"));
  EXPECT_FAILS(multiply(&product, square, {1}), Assertion("multiply C"));
  EXPECT_FAILS(multiply(&product, ragged, {1, 2}), Assertion("multiply D"));
}

TEST(KaryoMVGDist, EstimatesShrunkCovariancesAndGuardedVariances) {
  // Variances divide by the sum of the weights, and covariances are also scaled by 0.8. In the
  // third row the mean is {1, 2}, the variances are (3 * 1 + 9) / 4 = 3 and (3 * 4 + 36) / 4 = 12,
  // and the covariance is 0.8 * (-6 - 18) / 4. A variance of 0 becomes 1. Weights that are all
  // zero count as none, even when their number does not match the data.
  const struct {
    KaryoMatrix data;
    KaryoVector weights, mean;
    KaryoMatrix vcv;
  } cases[] = {
      {{{1, 1}, {3, 3}}, {}, {2, 2}, {{1, 0.8}, {0.8, 1}}},
      {{{1, 1}, {3, 3}}, {0, 0, 0}, {2, 2}, {{1, 0.8}, {0.8, 1}}},
      {{{0, 4}, {4, -4}}, {3, 1}, {1, 2}, {{3, 0.8 * -6}, {0.8 * -6, 12}}},
      {{{5, 0}, {5, 4}}, {}, {5, 2}, {{1, 0}, {0, 4}}},
      {{{1, 2}, {3, 4}, {5, 7}}, {2, 0, 0}, {1, 2}, {{1, 0}, {0, 1}}},
  };
  for (const auto& [data, weights, mean, vcv] : cases) {
    const KaryoMVGDist dist(2, data, weights);
    EXPECT_EQ(dist.Mean(), mean);
    EXPECT_EQ(dist.VCV(), vcv);
  }
}

TEST(KaryoMVGDist, FollowsTheFormulaInEveryDimension) {
  Random random(2);
  for (int n = 1; n <= 10; ++n) {
    const KaryoMatrix data = RandomMatrix(random, 30, n);
    const KaryoMVGDist dist(n, data, {});
    double moment = 0;
    for (const KaryoVector& x : data)
      moment += (x[0] - dist.Mean()[0]) * (x[n - 1] - dist.Mean()[n - 1]) / 30;
    EXPECT_NEAR(dist.VCV()[0][n - 1], n == 1 ? moment : 0.8 * moment, 1e-14) << n;

    KaryoVector offset(n), weighted(n);
    std::ranges::transform(data[0], dist.Mean(), offset.begin(), std::minus());
    multiply(&weighted, matrixInverse(dist.VCV()), offset);
    const double expected =
        -0.5 * (n * kLogTwoPi + std::log(matrixDeterminant(dist.VCV())) + dotProduct(offset, weighted));
    EXPECT_NEAR(dist.LogDensity(data[0]), expected, 1e-10) << n;
  }
}

TEST(KaryoMVGDist, HasADensityAsFarAsADoubleCanTell) {
  const KaryoMVGDist dist(1, KaryoVector{0}, KaryoMatrix{{1}});
  EXPECT_EQ(dist.LogDensity({0}), -0.5 * kLogTwoPi);
  // Runs past the point near 38.6 where the density underflows to 0.
  for (double x = 0; x < 40; x += 0.01) ASSERT_EQ(dist.Density({x}), std::exp(dist.LogDensity({x}))) << x;
}

TEST(KaryoMVGDist, MostLikelyIsTheFirstOfEqualsAndNoneForNaN) {
  const auto at = [](double mean) { return new KaryoMVGDist(1, KaryoVector{mean}, KaryoMatrix{{1}}); };
  const std::vector<KaryoMVGDistPtr> dists{at(-5), at(1), at(3)};
  // 2 lies midway between the means 1 and 3, so the lower index wins.
  EXPECT_EQ(KaryoMVGDist::MostLikely(dists, {2}), 1);
  EXPECT_EQ(KaryoMVGDist::MostLikely(dists, {2.1}), 2);
  EXPECT_EQ(KaryoMVGDist::MostLikely(dists, {NAN}), -1);
}

TEST(KaryoMVGDist, RefusesBadSamples) {
  const struct {
    KaryoMatrix data;
    KaryoVector weights;
    std::string meanFailure, vcvFailure;
  } cases[] = {
      {{}, {}, "nVecs >= 1", "A"},
      {{{1, 2}, {3}}, {}, "nFeats == data[0].size()", "B"},
      {{{1}, {}}, {}, "vec.size() == nFeats", "B"},
      {{{1}, {2}}, {1}, "weights.size() == nVecs", "D"},
      {{{1}, {2}}, {1, -1}, "wsum > 0.0", "E"},
      {{{1}, {2}}, {0, NAN}, "wsum > 0.0", "E"},
  };
  const auto vcvFailure = [](const std::string& letter) {
    return Assertion("KaryoMVGDist::ComputeVCVMatrix " + letter);
  };
  for (const auto& test : cases) {
    EXPECT_FAILS(KaryoMVGDist(1, test.data, test.weights),
                 Assertion("KaryoMVGDist::ComputeMeanVector - " + test.meanFailure));
    // Called directly because the constructor already stops at the mean and does not get as far as
    // these checks.
    EXPECT_FAILS(KaryoMVGDist::ComputeVCVMatrix(1, {0}, test.data, test.weights),
                 vcvFailure(test.vcvFailure));
  }
  EXPECT_FAILS(KaryoMVGDist::ComputeVCVMatrix(1, {0, 0}, {{1}, {2}}, {}), vcvFailure("C"));
  EXPECT_FAILS(KaryoMVGDist::ComputeVCVMatrix(1, {0}, {{1}, {NAN}}, {}), vcvFailure("F"));
}

TEST(KaryoMVGDist, ABadMatrixOrPointFailsEveryEvaluation) {
  const KaryoVector origin{0, 0};
  const KaryoMVGDist singular(2, origin, {{1, 1}, {1, 1}}), indefinite(2, origin, {{1, 2}, {2, 1}});
  // The constructor accepts both matrices, and the failure comes with each evaluation; the second
  // attempt shows that a failed first one leaves nothing behind that passes for a result. {{1, 2},
  // {2, 1}} has determinant -3, so it can be inverted and only the Cholesky step refuses it.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FAILS(singular.LogDensity(origin), Assertion("matrixInverse - sup != 0.0"));
    EXPECT_FAILS(indefinite.LogDensity(origin), Assertion("cholds - matrix is in not positve-definite"));
  }
  EXPECT_FAILS(KaryoMVGDist(2, origin, {{1, 0}, {0}}), "Assertion failed in KaryoLib");
  EXPECT_FAILS(KaryoMVGDist(2, origin, {{1, 0}, {0, 1}}).LogDensity({0}), "Assertion failed in KaryoLib");
}

}  // namespace
