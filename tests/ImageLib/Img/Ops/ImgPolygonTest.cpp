/*
 * Checks polygon length, resampling, conversion to single-pixel steps, filling and the refusal of
 * unusable vertices. Stepped supplies the outline that the fill tests build on: flooding around it
 * gives the expected pixels for random polygons. Vertices are written line first, then column. The
 * wrap argument says how many points at the end repeat those at the start.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "ImageLib/Img/Ops/ImgPolygonFill.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "ImageLib/Math/MathSort.h"
#include "support/NaiveShapes.h"

namespace {

using Vertices = std::vector<ImgIVertex2>;

Vertices Stepped(const ImgOwned<ImgPolygonDomain>& polygon, int wrap) {
  return VerticesOf<int>(*ImgTry(ImgPolyTo8Polygon, polygon.Get(), wrap)->domain.As<ImgPolygonDomain>());
}

PixelSet PixelsAt(const Vertices& vertices) {
  PixelSet pixels;
  for (auto [line, column] : vertices) pixels.insert({line, column});
  return pixels;
}

Object Filled(const Vertices& vertices, ImgPolygonFillMode mode) {
  return ImgTry(ImgPolyToObj, Polygon(vertices).Get(), mode);
}

TEST(ImgPolygon, TheLengthLeavesOutWhatTheWrapRepeats) {
  const ImgOwned polygon = Polygon<int>({{0, 0}, {0, 3}, {4, 3}});
  // The edges measure 3 and 4, and the closing edge is not added. A wrap of 2 means that the last
  // edge repeats the first, which leaves 3; a wrap beyond the number of vertices leaves 0, and a
  // negative one is answered with -1.
  for (auto [wrap, length] : {std::pair(0, 7.0), {1, 7.0}, {2, 3.0}, {9, 0.0}, {-1, -1.0}})
    EXPECT_EQ(ImgPolyLength(polygon.Get(), wrap, nullptr), length) << wrap;
}

TEST(ImgPolygon, ResamplingKeepsTheEndOnlyWhenItIsFarFromTheLastPoint) {
  const struct {
    Vertices polygon;
    int wrap;
    double spacing;
    Vertices expected;
  } cases[] = {
      {{{0, 0}, {0, 10}}, 0, 3, {{0, 0}, {0, 3}, {0, 6}, {0, 9}}},
      {{{0, 0}, {0, 11}}, 0, 4, {{0, 0}, {0, 4}, {0, 8}, {0, 11}}},
      {{{0, 0}, {0, 10}}, 0, 5, {{0, 0}, {0, 5}, {0, 10}}},
      {{{0, 0}, {0, -3}, {0, -3}, {-3, -3}}, 0, 2.5, {{0, 0}, {0, -3}, {-2, -3}}},
      {{{0, 0}, {0, 3}, {4, 3}, {0, 0}, {0, 3}}, 2, 4, {{0, 0}, {1, 3}, {3, 2}, {0, 0}, {1, 3}}},
      {{{5, 7}}, 3, 1, {{5, 7}, {5, 7}, {5, 7}}},
  };
  // With spacing 3 the end at 10 is only 1 past the point at 9 and is dropped; with spacing 4 the
  // end at 11 is 3 past 8 and stays. A repeated vertex adds no length. The closed triangle has a
  // perimeter of 12, so its points lie at 0, 4 and 8, the last at (3.2, 2.4) before rounding, and
  // its wrap of 2 repeats the first two.
  for (const auto& [polygon, wrap, spacing, expected] : cases)
    EXPECT_EQ(VerticesOf<int>(*ImgTry(ImgPolyEquispace, Polygon(polygon).Get(), wrap, spacing, 0)), expected);

  const ImgOwned exact = Polygon<double>({{0, 0}, {1, 0}});
  EXPECT_EQ(VerticesOf<double>(*ImgTry(ImgPolyEquispace, exact.Get(), 0, 0.5, 0)),
            (std::vector<ImgDVertex2>{{0, 0}, {0.5, 0}, {1, 0}}));
  EXPECT_EQ(ErrorOf(ImgPolyEquispace, exact.Get(), 0, NAN, 0), IMG_ERR_PARAM_DATA);
  // The spacing of 0.5 that suits the polygon of doubles above is too fine for whole pixels.
  EXPECT_EQ(ErrorOf(ImgPolyEquispace, Polygon<int>({{0, 0}}).Get(), 0, 0.5, 0), IMG_ERR_PARAM_DATA);
}

TEST(ImgPolygon, StepsRoundAwayFromTheStartOfEachEdge) {
  EXPECT_EQ(Stepped(Polygon<int>({{0, 0}, {2, 5}}), 0),
            (Vertices{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}));
  // The vertices round to (0, 0) and (1, 2). Halfway along, the line is 0.5, which becomes 1 on
  // the way out and 0 on the way back, so the two directions pass through different pixels.
  EXPECT_EQ(Stepped(Polygon<float>({{0.4f, -0.4f}, {0.5f, 1.5f}}), 2),
            (Vertices{{0, 0}, {1, 1}, {1, 2}, {0, 1}, {0, 0}, {1, 1}}));
}

TEST(ImgPolygon, AVeryLongEdgeSkipsNoPixel) {
  const Vertices steps = Stepped(Polygon<int>({{0, 0}, {99'998, -99'999}}), 0);
  EXPECT_EQ(steps.size(), 100'000u);
  // Looks for a pair that breaks the rule: the column must fall by exactly 1 at each step and the
  // line may change by at most 1. The 99,999 steps and the starting point make 100,000 vertices.
  EXPECT_EQ(std::ranges::adjacent_find(steps,
                                       [](ImgIVertex2 a, ImgIVertex2 b) {
                                         return std::abs(b.vtY - a.vtY) > 1 || b.vtX != a.vtX - 1;
                                       }),
            steps.end());
}

TEST(ImgPolygon, FillsAgreeWithFloodingAroundTheOutline) {
  Random random(1);
  for (int round = 0; round < 300; ++round) {
    const ImgIBox2 box = random.Box();
    Vertices vertices(random.Int(1, 9));
    for (ImgIVertex2& vertex : vertices)
      vertex = {random.Int(box.yMin, box.yMax), random.Int(box.xMin, box.xMax)};

    // The fill closes the polygon, so its outline needs a wrap of 1, while the vertex mode below
    // draws the open outline with a wrap of 0.
    const PixelSet expected = NaiveFill(PixelsAt(Stepped(Polygon(vertices), 1)));
    const Object filled = Filled(vertices, IMG_POLYFILL_SIMPLE);
    ASSERT_TRUE(HasExactly(filled, expected)) << Picture(filled);
    EXPECT_EQ(ImgDomainOf(*filled).Box(), BoundsOf(expected));
    ASSERT_TRUE(HasExactly(Filled(vertices, IMG_POLYFILL_VERTEX), PixelsAt(Stepped(Polygon(vertices), 0))));
  }
}

TEST(ImgPolygon, TheEvenOddRuleLeavesOutWhatIsEncircledTwice) {
  // The edge that closes it is the right-hand side, which every ray meets.
  const Vertices spiral{{8, 8}, {8, 0}, {0, 0}, {0, 6}, {6, 6}, {6, 2}, {2, 2}, {2, 8}};
  // Both turns of the spiral enclose the 3 by 3 block in the middle, and an even count leaves it
  // empty. Pixels on the outline itself belong to the result everywhere.
  EXPECT_EQ(Picture(Filled(spiral, IMG_POLYFILL_EVEN_ODD)),
            Picture({"#######..", "#######..", "#########", "###...###", "###...###", "###...###",
                     "#########", "#########", "#########"}));

  Vertices mesh;
  for (int i = 0; i <= 80; i += 4) mesh.insert(mesh.end(), {{i, 0}, {i, 84}, {i + 2, 84}, {i + 2, 0}});
  for (int i = 0; i <= 80; i += 4) mesh.insert(mesh.end(), {{84, i}, {0, i}, {0, i + 2}, {84, i + 2}});
  // The mesh crosses itself a great many times. The limit it hits belongs to the even-odd rule,
  // since the simple fill accepts the same polygon.
  EXPECT_EQ(ErrorOf(ImgPolyToObj, Polygon(mesh).Get(), IMG_POLYFILL_EVEN_ODD), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgPolyToObj, Polygon(mesh).Get(), IMG_POLYFILL_SIMPLE), IMG_ERR_NONE);
}

TEST(ImgPolygon, UnsoundPolygonsAreRefusedEverywhere) {
  const ImgOwned identity = ImgTry(ImgMakeAffineTransform, IMG_TRANSFORM_2D_AFFINE);
  // Apart from the empty list, NaN and infinity, these fail on size: 3e9 does not fit an int, the
  // way out to 9e6 and back is 18 million pixels long although each vertex is in range, and the
  // last edge spans 4e9, more than an int can hold.
  const std::vector<ImgDVertex2> cases[] = {{},         {{0, 0}, {NAN, 1}},         {{0, INFINITY}},
                                            {{3e9, 0}}, {{0, 0}, {0, 9e6}, {0, 0}}, {{-2e9, 0}, {2e9, 0}}};
  for (const auto& vertices : cases) {
    const ImgOwned polygon = Polygon(vertices);
    EXPECT_EQ(ErrorOf(ImgPolyTo8Polygon, polygon.Get(), 0), IMG_ERR_PARAM_DATA);
    EXPECT_EQ(ErrorOf(ImgPolyEquispace, polygon.Get(), 0, 1, 0), IMG_ERR_PARAM_DATA);
    EXPECT_EQ(ErrorOf(ImgPolyToObj, polygon.Get(), IMG_POLYFILL_VERTEX), IMG_ERR_PARAM_DATA);
    EXPECT_EQ(ErrorOf(ImgAffineTransformPoly2, polygon.Get(), identity.Get()), IMG_ERR_PARAM_DATA);
  }
  // Whole-number vertices have limits too: closing the first polygon again makes a path of 18
  // million pixels, and the extreme ints are refused even as single points.
  for (const Vertices& vertices : {Vertices{{0, 0}, {0, 9'000'000}}, {{INT_MAX, 0}}, {{0, INT_MIN}}})
    EXPECT_EQ(ErrorOf(ImgPolyToObj, Polygon(vertices).Get(), IMG_POLYFILL_SIMPLE), IMG_ERR_PARAM_DATA);
}

TEST(ImgPolygon, VerticesSortIntoRasterOrder) {
  Vertices vertices{{1, 0}, {0, INT_MAX}, {0, INT_MIN}};
  // Lines are compared first, then columns. A comparison by subtraction would overflow between
  // INT_MAX and INT_MIN and could put these two in the wrong order.
  MathSort(vertices.data(), vertices.size(), sizeof(ImgIVertex2), vtx_compare);
  EXPECT_EQ(vertices, (Vertices{{0, INT_MIN}, {0, INT_MAX}, {1, 0}}));
}

}  // namespace
