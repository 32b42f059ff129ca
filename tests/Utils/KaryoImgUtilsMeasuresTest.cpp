/*
 * Tests the measuring functions of KaryoImgUtils: line profiles, histogram percentiles, convex
 * hull chords and bays, outline curvature, smoothing and distances. Random objects are compared
 * with sums computed pixel by pixel, while the other cases are small enough to work out by hand.
 * Most engine-style functions go through ImgCall, which turns an error code into an exception
 * whose text is then matched.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Profile.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Utils = KaryoImgUtils;

// Built as a profile and then relabelled, so it has the same bins but another type. The profile
// functions must refuse it for that type alone.
ImgHistogramPtr Histogram(double origin, const std::vector<float>& bins) {
  const ImgHistogramPtr histogram = Profile(bins);
  histogram->type = IMG_HISTOGRAM;
  histogram.Domain().origin = origin;
  return histogram;
}

ImgObjectPtr HullOf(const ImgObjectPtr& shape) { return ImgCall<ImgObjectPtr>(ImgObjToConvexHull, shape); }

TEST(Profiles, AgreeWithTheSumsOverEachLine) {
  Random random(5);
  for (int round = 0; round < 45; ++round) {
    // 5 grey types and 3 table kinds have no common factor, so 45 rounds meet each of the 15 pairs
    // three times.
    const ImgObjectPtr object =
        random.Grey(random.Shape(), kNumericGreyTypes[round % 5], kTableKinds[round % 3], 1, 255).Get();
    const ImgHistogramPtr sums = ImgCall(Utils::ImgYProfileIntensity, object);
    const ImgHistogramPtr moments = ImgCall(Utils::ImgYProfileRelative2ndMomentDom2D, object);
    const ImgIBox2 box = ImgDomainOf(*object).Box();
    ASSERT_EQ(std::pair(sums.NumVals(), moments.NumVals()), std::pair(box.Height(), box.Height()));

    std::vector<std::map<int, double>> lines(box.Height());
    for (const auto& [pixel, grey] : ValuesOf(object)) lines[pixel.line - box.yMin][pixel.column] = grey;
    for (int i = 0; i < box.Height(); ++i) {
      double centre = 0, sum = 0, moment = 0;
      // The centre depends on the columns alone; grey values weigh the squared distances in the
      // next loop, not the centre.
      for (const auto& [x, grey] : lines[i]) centre += (x + 1) / (lines[i].size() + 1e-4);
      for (const auto& [x, grey] : lines[i]) {
        sum += grey;
        moment += (x - centre) * (x - centre) * grey;
      }
      EXPECT_NEAR(sums.GetVal(i), sum, 1e-3);
      // The small addend keeps the quotient defined on a line without pixels, where it gives 0 /
      // 0.0001 = 0.
      EXPECT_NEAR(moments.GetVal(i), moment / (sum + 1e-4), 1e-4);
    }
  }
}

TEST(Profiles, ReportUnsuitableObjects) {
  const std::pair<Object, ImgErrorNum> cases[] = {{ImgEmptyObject(), IMG_ERR_DOMAIN_NULL},
                                                  {Object(Profile({1}).Get()), IMG_ERR_DOMAIN_TYPE},
                                                  {Shape({"#"}), IMG_ERR_VALUES_NULL},
                                                  {Image(IMG_GREY_RGBA, {{1}}), IMG_ERR_GREY_TYPE}};
  for (const auto& [object, code] : cases) {
    ImgErrorNum err = IMG_ERR_NONE;
    EXPECT_FALSE(Utils::ImgYProfileIntensity(object.Get(), &err));
    EXPECT_EQ(err, code);
    // Passing no place for the error code is allowed; the null result is then the one sign of
    // failure.
    EXPECT_FALSE(Utils::ImgYProfileRelative2ndMomentDom2D(object.Get(), nullptr));
  }
}

TEST(Profiles, TheMinimumIsTheFirstLowestBinAwayFromTheEnds) {
  // The fraction is cut off at both ends, rounded down to whole bins. For 0.15 one bin goes on
  // each side and the 1 at bin 8 is lowest; for 0.3 bins 3 to 6 remain, and the first of the two
  // 3s wins.
  const ImgHistogramPtr profile = Profile({0, 9, 5, 3, 3, 9, 9, 2, 1, 0});
  for (const auto& [fraction, position] : {std::pair{0.0, 0}, {0.15, 8}, {0.2, 7}, {0.3, 3}, {0.5, 5}})
    EXPECT_EQ(ImgCall(Utils::ImgHistogramMinimum, profile, fraction), position) << fraction;
  EXPECT_FAILS(ImgCall(Utils::ImgHistogramMinimum, profile, -0.5), kHandleRefused);
  EXPECT_FAILS(ImgCall(Utils::ImgHistogramMinimum, Histogram(0, {1}), 0), "ImageLib error 3");

  EXPECT_EQ(ImgCall(Utils::ImgHistogramCentroid, Profile({1, 0, 3})), 1.5);
  EXPECT_FAILS(ImgCall(Utils::ImgHistogramCentroid, Histogram(0, {1})), "ImageLib error 3");
}

TEST(Histograms, PercentilesCountFromTheOrigin) {
  // Levels 12 and 13 hold 5 counts each. 49 percent is still within level 12, while 50 already
  // moves on to 13. The reverse counts what lies below a level, so 12 gives 0 and 13 gives 50.
  const ImgHistogramPtr histogram = Histogram(10, {0, 0, 5, 5, 0});
  for (const auto& [percent, level] : {std::pair{0, 12}, {49, 12}, {50, 13}, {100, 14}})
    EXPECT_EQ(Utils::ImgHistogramPercentile(histogram, percent), level) << percent;
  for (const auto& [level, percent] : {std::pair{9, 0}, {12, 0}, {13, 50}, {15, 100}})
    EXPECT_EQ(Utils::ImgHistogramReversePercentile(histogram, level), percent) << level;
  EXPECT_FAILS(Utils::ImgHistogramReversePercentile(Profile({1}), 0), kAssertionFailed);
}

TEST(Hulls, ChordsAreMeasuredAgainstThePerimeter) {
  const ImgObjectPtr box = Rectangle({0, 0, 6, 2}).Get(), hull = HullOf(box);
  EXPECT_EQ(ImgCall(Utils::ImgCVHPerimeter, hull), 16);
  // The sides are 6 and 2 long between pixel centres, so they are 0.375 and 0.125 of the perimeter
  // of 16. A chord counts when it is strictly longer than the fraction: at 0.125 just the two long
  // sides remain.
  for (const auto& [fraction, count] : {std::pair{0.1, 4}, {0.125, 2}, {0.375, 0}})
    EXPECT_EQ(ImgCall(Utils::ImgNumCVHChordsByRelativeLength, hull, fraction), count);

  EXPECT_FAILS(ImgCall(Utils::ImgCVHPerimeter, box), "ImageLib error 3");
  const ImgOwned doubles = ImgTry(ImgConvexHullCopy2, hull->domain.As<ImgConvexHullDomain2>(), IMG_VERTEX_D2);
  EXPECT_FAILS(
      ImgCall(Utils::ImgNumCVHChordsByRelativeLength, ImgShapeObject(IMG_CONV_HULL, doubles.Get()).Get(), 0),
      "ImageLib error 9");
}

TEST(Hulls, ItTakesTwoLargeBays) {
  // Each list is width, height, first column and first line. The bays take 80 and 60 pixels out of
  // 400, leaving 260. The 60 equals 0.125 times the mean of 700 and 260, which fits the limit
  // reached below.
  const ImgDomainObjectPtr block(20, 20, 0, 0), oneBay = Utils::Difference(block, {10, 8, 5, 0});
  const ImgDomainObjectPtr twoBays = Utils::Difference(oneBay, {10, 6, 5, 14});
  const auto hasBays = [&](const ImgDomainObjectPtr& domain, double referenceArea) {
    return ImgCall(Utils::ImgAnalyzeCVHBaysByRelativeArea, domain, HullOf(domain), referenceArea, 0.125);
  };
  EXPECT_FALSE(hasBays(block, 0));
  EXPECT_FALSE(hasBays(oneBay, 0));
  EXPECT_TRUE(hasBays(twoBays, 699));
  EXPECT_FALSE(hasBays(twoBays, 700)) << "the smaller bay is exactly at the limit";
  EXPECT_FAILS(ImgCall(Utils::ImgAnalyzeCVHBaysByRelativeArea, block, block, 0, 0), "ImageLib error 3");
}

TEST(Outlines, CurvatureSpreadsEachCornerOverThreeVertices) {
  constexpr double kCorner = std::numbers::pi / 4;
  for (const auto& [chain, sign] : {std::pair{"1111333355557777", -1}, {"3333111177775555", 1}}) {
    std::vector<double> expected;
    // A corner turns by a quarter circle, shared out as a full kCorner at the corner itself and
    // half of it at either neighbour, 2 x pi / 4 in total. The middle of each side stays at 0.
    for (int side = 0; side < 4; ++side)
      for (const double share : {1.0, 0.5, 0.0, 0.5}) expected.push_back(sign * share * kCorner);
    EXPECT_THAT(Utils::PolyCurvature(ImgPolygonPtr({}, chain)), Pointwise(DoubleNear(1e-5), expected));
  }
  EXPECT_THAT(Utils::PolyCurvature(ImgPolygonPtr(0)), ElementsAre());
  // A closed outline repeats its first vertex at the end, so there is one value fewer than there
  // are points.
  EXPECT_THAT(Utils::PolyCurvature(ImgPolygonPtr(2)), ElementsAre(0));
}

TEST(Outlines, SmoothingWrapsAroundAndReadsOnlyThePreviousPass) {
  std::vector<double> list = {9, 0, 0, 0, 0}, single = {0.1}, none;
  for (std::vector<double>* each : {&list, &single, &none}) Utils::smoothCircularList(*each, 2);
  // The first pass averages each value with its two neighbours and gives 3, 3, 0, 0, 3; the second
  // gives the list here. Reading values already smoothed in the same pass would shift weight along
  // the list.
  EXPECT_THAT(list, ElementsAre(3, 2, 1, 1, 2));
  EXPECT_THAT(single, ElementsAre(0.1));
}

TEST(Outlines, DistancesDoNotOverflow) {
  EXPECT_EQ(Utils::EuclideanDistance(ImgIVertex2{1, 1}, ImgFVertex2{4, 5}), 5);
  // The difference is 2^32 - 1, which no int can hold, so the coordinates must be widened before
  // they are subtracted.
  EXPECT_EQ(Utils::EuclideanDistance(ImgIVertex2{INT_MIN, 0}, ImgIVertex2{INT_MAX, 0}), 4294967295.0);
}

}  // namespace
