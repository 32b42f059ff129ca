/*
 * Checks how pixels are counted into histograms and how a threshold level is drawn from one.
 * Counting is compared with a naive tally for automatic bins and with short lists worked out by
 * hand for requested ones. The threshold tests need no image: Histogram builds an object straight
 * from a list of bins, and Depth runs the threshold on it. BinsOf and DomainOf read the results
 * through the domain of the histogram object.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgHistogram.h"
#include "support/Shapes.h"

namespace {

// The reference points into the histogram's domain, so the object must live as long as it is used;
// a temporary argument lasts to the end of the full expression.
const ImgHistogramDomain& DomainOf(const Object& histogram) {
  return *histogram->domain.As<ImgHistogramDomain>();
}

std::vector<int> BinsOf(const Object& histogram) {
  const std::span bins = DomainOf(histogram).Bins<int>();
  return {bins.begin(), bins.end()};
}

template <class Count>
Object Histogram(const std::vector<Count>& bins, double origin, double binSize) {
  const auto type = std::integral<Count> ? IMG_HISTOGRAMDOMAIN_INT : IMG_HISTOGRAMDOMAIN_FLOAT;
  // One bin more than needed is requested, so an empty list still asks for one; nBins is then set
  // to the true count.
  Object histogram = ImgTry(ImgMakeHistogram, type, bins.size() + 1);
  auto& domain = *histogram->domain.As<ImgHistogramDomain>();
  domain.nBins = bins.size();
  domain.origin = origin;
  domain.binSize = binSize;
  std::ranges::copy(bins, domain.Bins<Count>().begin());
  return histogram;
}

double Depth(const Object& histogram, double extraFraction = 0) {
  // NaN equals nothing, so a call that reports success without writing the level fails the
  // comparison in the test.
  double level = NAN;
  EXPECT_EQ(ImgCompThreshold(&level, histogram.Get(), IMG_COMPTHRESHOLD_DEPTH, extraFraction), IMG_ERR_NONE);
  return level;
}

TEST(ImgHistogram, AutomaticBinsCountEachLevelFromTheLeastToTheGreatest) {
  Random random(1);
  for (int round = 0; round < 90; ++round) {
    const Object shape = round % 4 ? random.Shape() : Rectangle(random.Box(80));
    const ImgGreyType type = kNumericGreyTypes[round % 5];
    const int reach = round % 2 ? 20 : 20000;
    const Object image = type == IMG_GREY_UBYTE ? random.Grey(shape, type, kTableKinds[round % 3], 12, 200)
                                                : random.Grey(shape, type, kTableKinds[round % 3], -5, reach);
    const std::vector<double> values = ValueList(image.Get());
    const auto [min, max] = std::ranges::minmax(values);
    // Both ends count, so levels from -5 to 20 need 20 + 5 + 1 = 26 bins.
    std::vector<int> expected(std::ceil(max - min + 1));
    for (double value : values) ++expected[value - min];

    const Object histogram = ImgTry(ImgHistogramObj, image.Get(), 0, 0, 1);
    ASSERT_EQ(BinsOf(histogram), expected) << "round " << round;
    // The origin is the least value found, not the 0 that was passed in.
    EXPECT_EQ(DomainOf(histogram).origin, min);
    EXPECT_EQ(ImgHistogramBinSum(&DomainOf(histogram)), values.size());
  }
}

TEST(ImgHistogram, RequestedBinsCountOnlyWhatFallsInThem) {
  const struct {
    ImgGreyType type;
    int nBins;
    double origin, binSize;
    std::vector<int> expected;
  } cases[] = {
      {IMG_GREY_SHORT, 2, 2, 1, {2, 1}},
      {IMG_GREY_SHORT, 2, 1.5, 1, {1, 2}},  // Unit bins of ints and shorts start at a whole level;
      {IMG_GREY_UBYTE, 2, 1.5, 1, {2, 1}},  // those of the other types do not.
      {IMG_GREY_FLOAT, 2, 1.5, 1, {2, 1}},
      {IMG_GREY_UBYTE, 3, 0, 2, {1, 3, 1}},
      {IMG_GREY_INT, 0, 0, 2, {3, 1, 1, 0, 0}},
      {IMG_GREY_UBYTE, 0, 0, 2, {1, 2, 1, 0, 1}},
      {IMG_GREY_INT, 2, -1e300, 1, {0, 0}},
      {IMG_GREY_DOUBLE, 2, 0, 1e-300, {0, 0}},
  };
  for (const auto& [type, nBins, origin, binSize, expected] : cases) {
    // The five pixels show each rule. Shorts with origin 1.5 count from 1, giving one 1 and two
    // 2s, while bytes count 1.5 to 2.5 and 2.5 to 3.5. With no bin count given, ints start at the
    // least value and keep the size 2, so 1, 2, 2 share the first of five bins, but bytes fall
    // back to one bin per level. The huge origin and the tiny bin size put every pixel at an index
    // no int can hold, and such pixels must simply go uncounted.
    const Object image = Image(type, {{1, 2, 2, 3, 5}});
    EXPECT_EQ(BinsOf(ImgTry(ImgHistogramObj, image.Get(), nBins, origin, binSize)), expected) << type;
  }
}

TEST(ImgHistogram, RefusesBinsThatCannotBeFilledAndReportsOnlyFailure) {
  const Object bytes = Image(IMG_GREY_UBYTE, {{1, 255}});
  // The bad bin count is reported although the object is null as well.
  EXPECT_EQ(ErrorOf(ImgHistogramObj, nullptr, -1, 0, 1), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgHistogramObj, bytes.Get(), 257, 0, 1), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgHistogramObj, bytes.Get(), 4, 0, 0), IMG_ERR_PARAM_DATA);
  // The span from INT_MIN to INT_MAX has 2^32 levels, more bins than an int can count.
  EXPECT_EQ(ErrorOf(ImgHistogramObj, Image(IMG_GREY_INT, {{INT_MIN, INT_MAX}}).Get(), 0, 0, 1),
            IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgHistogramObj, Image(IMG_GREY_RGBA, {{1}}).Get(), 0, 0, 1), IMG_ERR_GREY_TYPE);

  // Success leaves the error variable as it was, so a caller must set it before the call to be
  // able to read it afterwards.
  ImgErrorNum err = IMG_ERR_EOO;
  EXPECT_TRUE(Object(ImgHistogramObj(bytes.Get(), 256, 0, 1, &err)));
  EXPECT_EQ(err, IMG_ERR_EOO);
}

TEST(ImgHistogram, TheFirstOfEqualBinsIsTheLargest) {
  EXPECT_EQ(ImgHistogramBinMax(&DomainOf(Histogram<int>({3, 7, 7, 1}, 0, 1))), 1);
  // Null gives 0, which is also a valid bin index, so the result alone does not reveal a missing
  // histogram.
  EXPECT_EQ(ImgHistogramBinMax(nullptr), 0);
  EXPECT_EQ(ImgHistogramBinSum(nullptr), 0);
}

TEST(ImgCompThreshold, DepthFindsTheFootOfTheFlank) {
  // The answer is bin 3 here and in the next case; the level is origin + bin * binSize, so 100 + 3
  // * 2 = 106 there.
  EXPECT_EQ(Depth(Histogram<int>({0, 10, 4, 3, 2, 1}, 0, 1)), 3);
  EXPECT_EQ(Depth(Histogram<double>({0, 10, 4, 3, 2, 1}, 100, 2)), 106);
  // The extra fraction can carry the level past the last bin, which ends at 13.
  EXPECT_EQ(Depth(Histogram<int>({1, 2, 3}, 10, 1), 0.5), 15);
  EXPECT_EQ(Depth(Histogram<int>({}, 10, 1)), 10);
}

TEST(ImgCompThreshold, ARefusalLeavesTheLevelAlone) {
  const Object histogram = Histogram<int>({2, 1}, 0, 1);
  constexpr auto kDepth = IMG_COMPTHRESHOLD_DEPTH;
  double level = -7;
  EXPECT_EQ(ImgCompThreshold(&level, Shape({"#"}).Get(), kDepth, 0), IMG_ERR_OBJECT_TYPE);
  EXPECT_EQ(ImgCompThreshold(&level, Histogram<int>({1}, 0, 0).Get(), kDepth, 0), IMG_ERR_DOMAIN_DATA);
  EXPECT_EQ(ImgCompThreshold(nullptr, histogram.Get(), kDepth, 0), IMG_ERR_PARAM_NULL);
  EXPECT_EQ(ImgCompThreshold(&level, histogram.Get(), IMG_COMPTHRESHOLD_OTSU, 0), IMG_ERR_COMPTHRESH_TYPE);
  EXPECT_EQ(level, -7);
}

}  // namespace
