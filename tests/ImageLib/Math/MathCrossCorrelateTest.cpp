/*
 * Checks the Fourier transform, cross-correlation, peak search and power-of-two helper against
 * direct sums and hand-made cases. Array stores a grid in one block and hands out the line
 * pointers that the tested functions take. Correlation and transform work in place, so expected
 * values are computed first or from a copy.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <complex>
#include <numbers>
#include <random>
#include <tuple>
#include <vector>

#include "ImageLib/Math/MathCrossCorrelate.h"

namespace {

struct Array {
  Array(int columns, int rows) : nX(columns), nY(rows), values(nX * nY) {}

  // Indices wrap round, so -1 is the last column or line. One addition of the side is enough only
  // down to -nX or -nY.
  double& At(int x, int y) { return values[(y + nY) % nY * nX + (x + nX) % nX]; }

  double** Lines() {
    // The pointers are rebuilt on each call because a copied Array would otherwise hold pointers
    // into the original's values.
    lines.clear();
    for (int y = 0; y < nY; ++y) lines.push_back(&At(0, y));
    return lines.data();
  }

  // The sides must stay declared before `values`, whose size is computed from them during
  // construction.
  int nX, nY;
  std::vector<double> values;
  std::vector<double*> lines;
};

/// Whole numbers on the first `nFilledLines` lines, zeros below.
Array RandomArray(int nX, int nY, int nFilledLines, unsigned seed) {
  Array array(nX, nY);
  std::mt19937 engine(seed);
  // Subtracting 9.0 rather than 9 takes the unsigned remainder to double first, giving -9 to 9
  // with no wrap below zero.
  std::generate_n(array.values.begin(), nX * nFilledLines, [&] { return engine() % 19 - 9.0; });
  return array;
}

Array NaiveCorrelation(Array a, Array b) {
  Array sums(a.nX, a.nY);
  for (int y = 0; y < a.nY; ++y)
    for (int x = 0; x < a.nX; ++x)
      for (int line = 0; line < a.nY; ++line)
        for (int column = 0; column < a.nX; ++column)
          sums.At(x, y) += a.nX * a.nY * a.At(column + x, line + y) * b.At(column, line);
  return sums;
}

std::tuple<int, int, double> Peak(Array& correlation, int sX, int sY) {
  int x = 0, y = 0;
  double value = 0;
  MathCrossCorrPeakXY(&x, &y, &value, correlation.Lines(), correlation.nX, correlation.nY, sX, sY);
  return {x, y, value};
}

TEST(MathBitNextPowerOfTwo, RoundsUpAndRefusesWhatNoIntHolds) {
  const std::pair<unsigned, int> cases[] = {{0, 0},     {1, 0},     {2, 1},         {3, 2},
                                            {1000, 10}, {1024, 10}, {1u << 30, 30}, {(1u << 30) + 1, -1},
                                            {~0u, -1}};
  for (const auto& [n, exponent] : cases) {
    // The -7 shows whether the output was written: it must survive when no int can hold the power,
    // as for 2^30 + 1.
    int power = -7;
    EXPECT_EQ(MathBitNextPowerOfTwo(&power, n), exponent) << n;
    EXPECT_EQ(power, exponent < 0 ? -7 : 1 << exponent) << n;
  }
  EXPECT_EQ(MathBitNextPowerOfTwo(nullptr, 5), 3);
  EXPECT_EQ(MathBitNextPowerOfTwo(nullptr, 1u << 31), -1);
}

TEST(MathFourReal2D, PacksTheSpectrumOfTheDefinition) {
  constexpr int kNX = 16, kNY = 8, kHalf = kNX / 2;
  Array data = RandomArray(kNX, kNY, kNY, 1), spectrum = data;
  const auto term = [&](int u, int v) {
    std::complex<double> sum;
    for (int y = 0; y < kNY; ++y)
      for (int x = 0; x < kNX; ++x)
        sum +=
            data.At(x, y) * std::polar(1.0, -2 * std::numbers::pi * (1.0 * u * x / kNX + 1.0 * v * y / kNY));
    return sum;
  };

  ASSERT_EQ(MathFourReal2D(spectrum.Lines(), kNX, kNY), MATH_ERR_NONE);
  for (int v = 0; v < kNY; ++v) {
    for (int u = 0; u < kHalf; ++u) {
      // The spectrum of real data mirrors itself, so columns 0 to nX / 2 are enough. The terms of
      // columns 0 and nX / 2 share the first complex column: the second is multiplied by i and
      // added, and for other columns the factor is 0.
      const auto expected = term(u, v) + std::complex<double>(0, u == 0) * term(kHalf, v);
      EXPECT_NEAR(spectrum.At(2 * u, v), expected.real(), 1e-9) << u << ", " << v;
      EXPECT_NEAR(spectrum.At(2 * u + 1, v), expected.imag(), 1e-9) << u << ", " << v;
    }
  }
}

TEST(MathCrossCorrelate2D, AgreesWithTheSumOfProducts) {
  const std::tuple<int, int, int> cases[] = {{8, 8, 8},    {16, 8, 8},  {8, 32, 32},  {32, 16, 1},
                                             {64, 32, 11}, {256, 8, 8}, {8, 512, 300}};
  for (const auto& [nX, nY, nFilledLines] : cases) {
    Array a = RandomArray(nX, nY, nFilledLines, 2), b = RandomArray(nX, nY, nY, 3);
    // This has to come before the call, which overwrites `a` with the result.
    const Array expected = NaiveCorrelation(a, b);
    ASSERT_EQ(MathCrossCorrelate2D(a.Lines(), b.Lines(), nX, nY), MATH_ERR_NONE);
    EXPECT_THAT(a.values, testing::Pointwise(testing::DoubleNear(1e-6), expected.values))
        << nX << " x " << nY;
  }
}

TEST(MathCrossCorrelate2D, RefusesBadArgumentsAndChangesNothing) {
  const Array original = RandomArray(16, 16, 16, 4);
  Array a = original, b = original;
  // Negative, zero, too short, not a power of two, and a power of two above the limit. The arrays
  // have only 16 lines, so a side must be refused before any line is read.
  for (const int side : {-8, 0, 4, 12, 2 * kMathFourMaxSide}) {
    EXPECT_EQ(MathCrossCorrelate2D(a.Lines(), b.Lines(), side, 8), MATH_ERR_PARAM) << side;
    EXPECT_EQ(MathCrossCorrelate2D(a.Lines(), b.Lines(), 8, side), MATH_ERR_PARAM) << side;
  }
  EXPECT_EQ(MathCrossCorrelate2D(nullptr, b.Lines(), 16, 16), MATH_ERR_PARAM);
  EXPECT_EQ(MathCrossCorrelate2D(a.Lines(), nullptr, 16, 16), MATH_ERR_PARAM);
  EXPECT_EQ(a.values, original.values);
  EXPECT_EQ(b.values, original.values);
  EXPECT_TRUE(MathFourTakesSide(kMathFourMaxSide));
}

TEST(MathCrossCorrPeakXY, TakesTheFirstMaximumOfALopsidedWindow) {
  Array correlation(16, 8);
  // These four lie just outside the window, which for reaches 3 and 2 covers x from -3 to 2 and y
  // from -2 to 1.
  correlation.At(3, 0) = correlation.At(0, 2) = correlation.At(-4, 0) = correlation.At(0, -3) = 1000;
  EXPECT_EQ(Peak(correlation, 3, 2), std::tuple(0, 0, 0.0));

  // From the last place of the search to the first, each new equal takes over.
  const std::pair<int, int> places[] = {{-3, -2}, {0, -2}, {2, -1}, {-3, 1}, {2, 1}, {1, 0}, {-1, 0}, {0, 0}};
  for (const auto& [x, y] : places) {
    correlation.At(x, y) = 7;
    EXPECT_EQ(Peak(correlation, 3, 2), std::tuple(x, y, 7.0));
  }
  // A reach of 0 on either axis leaves only the origin: the 1000 at (0, 2) is not found here, nor
  // the one at (3, 0) below.
  EXPECT_EQ(Peak(correlation, 0, 8), std::tuple(0, 0, 7.0));
  EXPECT_EQ(Peak(correlation, 16, 0), std::tuple(0, 0, 7.0));
  // Each output pointer may be null, and the call only has to return.
  MathCrossCorrPeakXY(nullptr, nullptr, nullptr, correlation.Lines(), 16, 8, 16, 8);
}

}  // namespace
