/*
 * Tests convex hulls: their vertices, centroids, filling and the angle of the narrowest enclosing
 * rectangle. Hulls of random shapes are compared with gift wrapping and with widths measured
 * directly on the pixels. Hulls of fewer than three vertices come back together with
 * IMG_ERR_DEGENERATE, so an error and a usable hull can occur at once.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "support/NaiveShapes.h"

namespace {

using Vertices = std::vector<ImgIVertex2>;

// The error is taken through the pointer and not through ImgTry, because a degenerate hull must be
// returned along with its error.
template <class Coordinate>
Object HullOf(const std::vector<ImgVertex2<Coordinate>>& vertices, ImgErrorNum expected = IMG_ERR_NONE) {
  ImgErrorNum err;
  Object hull(ImgObjToConvexHull(ImgShapeObject(IMG_2D_POLYGON, Polygon(vertices).Get()).Get(), &err));
  EXPECT_EQ(err, expected);
  return hull;
}

const ImgConvexHullDomain2& DomainOf(const Object& hull) { return *hull->domain.As<ImgConvexHullDomain2>(); }

/// Gift wrapping: from the leftmost pixel, always on to the furthest one that has none on its outer side.
Vertices NaiveHull(const PixelSet& pixels) {
  // The leftmost pixel, and the topmost of several, is surely a corner of the hull and is also
  // where the tested code begins.
  const Pixel start = std::ranges::min(pixels, {}, [](Pixel p) { return std::pair(p.column, p.line); });
  Vertices hull;
  for (Pixel from = start; hull.empty() || from != start;) {
    hull.push_back({from.line, from.column});
    // A zero step has a turn of 0 against any pixel, so the first other pixel replaces it. For a
    // single pixel it stays zero, which leads back to the start and ends the loop with one vertex.
    ImgIVertex2 best{0, 0};
    for (auto [line, column] : pixels) {
      const int dy = line - from.line, dx = column - from.column, turn = best.vtX * dy - best.vtY * dx;
      // A negative turn means that the pixel lies on the outer side of the best step: with best
      // one column right, a pixel one line up gives 1 * -1 - 0 = -1. On a tie the longer step
      // wins, which leaves out vertices inside an edge.
      if (turn < 0 || (turn == 0 && std::hypot(dy, dx) > std::hypot(best.vtY, best.vtX))) best = {dy, dx};
    }
    from = {from.line + best.vtY, from.column + best.vtX};
  }
  return hull;
}

// Projects the pixels onto the normal of the direction and returns the spread. At angle 0 the
// offsets are the lines themselves, so the width is the height of the shape. The set must not be
// empty.
double WidthAcross(const PixelSet& pixels, double angle) {
  std::set<double> offsets;
  for (auto [line, column] : pixels) offsets.insert(line * std::cos(angle) - column * std::sin(angle));
  return *offsets.rbegin() - *offsets.begin();
}

TEST(ImgConvexHull, HullItsPixelsAndItsAngleAgreeWithNaiveCode) {
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    const Object shape = random.Shape();
    const PixelSet pixels = PixelsOf(shape.Get());
    const Vertices expected = NaiveHull(pixels);
    ImgErrorNum err;
    const Object hull(ImgObjToConvexHull(shape.Get(), &err));
    ASSERT_EQ(err, expected.size() < 3 ? IMG_ERR_DEGENERATE : IMG_ERR_NONE);
    // A point or a straight line has no area to fill and no angle to compare.
    if (err) continue;
    ASSERT_EQ(VerticesOf<int>(DomainOf(hull)), expected) << Picture(shape);

    const PixelSet filled = PixelsOf(ImgTry(ImgConvexHullToObj, hull.Get(), IMG_2D_DOMAINOBJ).Get());
    EXPECT_EQ(Minus(pixels, filled), PixelSet());
    const double angle = ImgTry(ImgMwrAngle, hull.Get()), width = WidthAcross(pixels, angle);
    // Filling may go beyond the exact edges by parts of a pixel, so the filled hull may be wider
    // by about one.
    EXPECT_LE(WidthAcross(filled, angle), width + 1.001);
    // Widths repeat after half a turn, so sampling from 0 up to pi covers all directions.
    for (double other = 0; other < std::numbers::pi; other += 0.2)
      EXPECT_LE(width, WidthAcross(pixels, other) + 1e-9);
  }
}

TEST(ImgConvexHull, VerticesAndCentroidsOfSmallAndDegenerateHulls) {
  const struct {
    Vertices input, hull;
    ImgDVertex2 centroid;
  } cases[] = {
      {{{3, 3}, {1, 1}, {0, 3}, {0, 1}, {3, 0}, {0, 0}, {3, 3}}, {{0, 0}, {0, 3}, {3, 3}, {3, 0}}, {2, 2}},
      {{{INT_MAX, INT_MIN}, {0, 0}, {INT_MIN, INT_MIN}, {1, INT_MAX}},
       {{INT_MIN, INT_MIN}, {1, INT_MAX}, {INT_MAX, INT_MIN}},
       {0, -715827883}},
      {{{1, 1}, {3, 3}, {0, 0}}, {{0, 0}, {3, 3}}, {2, 2}},
      {{{3, -3}, {0, 0}}, {{3, -3}, {0, 0}}, {1, -1}},
      {{{4, 5}, {4, 5}, {4, 5}}, {{4, 5}, {4, 5}}, {4, 5}},
      {{{4, 5}, {4, 5}}, {{4, 5}}, {4, 5}},
  };
  for (const auto& [input, expected, centroid] : cases) {
    const Object hull = HullOf(input, expected.size() < 3 ? IMG_ERR_DEGENERATE : IMG_ERR_NONE);
    EXPECT_EQ(VerticesOf<int>(DomainOf(hull)), expected);
    EXPECT_EQ(DomainOf(hull).centroid, centroid);
  }
}

TEST(ImgConvexHull, TheChainAndItsHalvesNameTheirInput) {
  const ImgDVertex2 points[] = {{2, 1}, {0, 2}, {0.5, 1}, {0, 0}, {-1, 1}};
  int* indices = nullptr;
  const int count = ImgTry(ImgConvHullMonotone2D, points, 5, &indices);
  // Clockwise from the leftmost point: (0, 0), (-1, 1), (0, 2), (2, 1). Point 2 lies inside and is
  // not named.
  EXPECT_EQ(std::vector(indices, indices + count), (std::vector{3, 4, 1, 0}));
  MemFree(indices);

  const ImgDVertex2* entries[] = {points, points + 1, points + 2, points + 3, points + 4};
  ASSERT_EQ(ImgConvHullMonotoneMakeChain2D(entries, 5, ImgConvHullMonotoneCmpDL), 2);
  EXPECT_EQ(entries[1], points + 4);
  ASSERT_EQ(ImgConvHullMonotoneMakeChain2D(entries, 5, ImgConvHullMonotoneCmpDH), 2);
  EXPECT_EQ(entries[1], points);
}

TEST(ImgConvexHull, FilledHullsFollowTheirDigitalEdges) {
  const auto filled = [](const Object& hull) {
    return Picture(ImgTry(ImgConvexHullToObj, hull.Get(), IMG_2D_DOMAINOBJ));
  };
  EXPECT_EQ(filled(HullOf<int>({{0, 0}, {0, 4}, {2, 0}})), Picture({"#####", "###..", "#...."}));
  EXPECT_EQ(filled(HullOf<double>({{0.9, 0.9}, {0.9, 2.1}, {1.1, 2.1}, {1.1, 0.9}})),
            Picture({"####", "####", "####"}));
}

TEST(ImgConvexHull, TheFirstOfTheNarrowestEdgesGivesTheAngleForIntsAndDoubles) {
  for (auto [bottom, right, angle] : {std::tuple(9, 2, std::numbers::pi / 2), {2, 9, 0}, {4, 4, 0}}) {
    const double y = bottom, x = right;
    EXPECT_EQ(ImgTry(ImgMwrAngle, HullOf<int>({{0, 0}, {0, right}, {bottom, 0}, {bottom, right}}).Get()),
              angle);
    EXPECT_EQ(ImgTry(ImgMwrAngle, HullOf<double>({{0, 0}, {0, x}, {y, 0}, {y, x}}).Get()), angle);
  }
}

TEST(ImgConvexHull, UnfitInputIsRefused) {
  EXPECT_FALSE(HullOf<float>({{0, 0}, {0, 1}, {1, 0}}, IMG_ERR_DOMAIN_TYPE));
  EXPECT_FALSE(HullOf<double>({{0, 0}, {0, NAN}, {1, 0}}, IMG_ERR_PARAM_DATA));
  EXPECT_FALSE(HullOf<int>({}, IMG_ERR_PARAM_DATA));
  EXPECT_EQ(ErrorOf(ImgObjToConvexHull, ImgEmptyObject().Get()), IMG_ERR_OBJECT_TYPE);

  const Object point = HullOf<int>({{1, 1}}, IMG_ERR_DEGENERATE);
  EXPECT_EQ(ErrorOf(ImgMwrAngle, point.Get()), IMG_ERR_DOMAIN_DATA);
  EXPECT_EQ(ErrorOf(ImgConvexHullToObj, point.Get(), IMG_2D_POLYGON), IMG_ERR_OBJECT_TYPE);
  // The coordinates fit an int, so the hull itself is made; filling a line of two thousand million
  // pixels is what gets refused.
  const Object vast = HullOf<int>({{0, 0}, {0, 2'000'000'000}, {1, 0}});
  EXPECT_EQ(ErrorOf(ImgConvexHullToObj, vast.Get(), IMG_2D_DOMAINOBJ), IMG_ERR_PARAM_DATA);
}

}  // namespace
