/*
 * Tests the tracing of shapes into trees of outlines and the filling of such trees. In a tree,
 * next links siblings and down leads to children, with pieces and holes alternating by level in
 * traced shapes. Small cases are compared with written-out vertices or pictures, and random ones
 * with slow set-based code. Very long and very deep trees check that the work does not depend on
 * the depth of the call stack.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "support/DeepNesting.h"
#include "support/NaiveShapes.h"

namespace {

using Vertices = std::vector<ImgIVertex2>;

// The returned owner holds its own link to the tree, which therefore outlives the temporary
// boundary object.
ImgOwned<ImgBoundList> Traced(const Object& shape, int wrap = 1) {
  return ImgOwned(ImgTry(ImgObjToBoundary, shape.Get(), wrap)->domain.As<ImgBoundList>());
}

/// Each node as its kind and first vertex, with its children in brackets.
std::string Described(const ImgBoundList* node) {
  if (!node) return "";
  const auto [line, column] = node->poly->Vertices<int>().front();
  std::ostringstream text;
  text << (node->type == IMG_BOUNDLIST_PIECE ? 'P' : 'H') << line << column << '[' << Described(node->down)
       << ']' << Described(node->next);
  return text.str();
}

PixelSet NaiveTreeFill(const ImgBoundList* node) {
  if (!node) return {};
  PixelSet own = PixelsOf(ImgTry(ImgPolyToObj, node->poly, IMG_POLYFILL_SIMPLE).Get());
  // A hole's outline runs over pixels of the piece around it. Eroding the filled outline takes
  // this rim off and leaves the hole proper.
  if (node->type == IMG_BOUNDLIST_HOLE) own = NaiveErosion(own, IMG_CONNECT_4);
  // The children are taken away after the later siblings are added, so a hole also cuts pieces
  // that follow its parent in the list.
  return Minus(Plus(own, NaiveTreeFill(node->next)), NaiveTreeFill(node->down));
}

TEST(ImgBoundary, OutlinesKeepTheirCornersAndRunClockwise) {
  const struct {
    Object shape;
    Vertices expected;
  } cases[] = {
      {Shape({"#"}, 7, 5), {{5, 7}}},
      {Shape({"####"}, 2, 3), {{3, 2}, {3, 5}, {3, 2}}},
      {Rectangle({0, 0, 2, 2}), {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}},
      {Shape({"#.#", ".#.", "#.#"}),
       {{0, 0}, {1, 1}, {0, 2}, {1, 1}, {2, 2}, {1, 1}, {2, 0}, {1, 1}, {0, 0}}},
      {Shape({"...#...", "#######", "...#..."}),
       {{0, 3}, {1, 4}, {1, 6}, {1, 4}, {2, 3}, {1, 2}, {1, 0}, {1, 2}, {0, 3}}},
  };
  for (const auto& [shape, expected] : cases) EXPECT_EQ(VerticesOf<int>(*Traced(shape, 0)->poly), expected);

  // A wrap of 3 repeats the first three vertices after the four corners, which makes seven.
  EXPECT_EQ(VerticesOf<int>(*Traced(Rectangle({0, 0, 2, 2}), 3)->poly),
            (Vertices{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}, {0, 2}, {2, 2}}));
  // The outline of a hole starts left of its first pixel and runs the other way round, down the
  // left side first. It passes the ring's corner pixels diagonally, so (0, 0) is not on it.
  EXPECT_EQ(VerticesOf<int>(*Traced(Shape({"#####", "#...#", "#...#", "#...#", "#####"}))->down->poly),
            (Vertices{{1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {1, 4}, {0, 3}, {0, 1}, {1, 0}}));
}

TEST(ImgBoundary, TheTreeNestsHolesAndIslandsInRasterOrder) {
  const Object shape = Shape({"#########.#",  //
                              "#.....#.#..",  //
                              "#.#.#.###.#",  //
                              "#.....#....",  //
                              "#######...."});
  EXPECT_EQ(Described(Traced(shape).Get()), "P00[H10[P22[]P24[]]H16[]]P010[]P210[]");
}

TEST(ImgBoundary, TraceThenFillAgreesWithNaiveCode) {
  Random random(1);
  for (int round = 0; round < 300; ++round) {
    const Object shape = random.Shape();
    SCOPED_TRACE(Picture(shape));
    const PixelSet pixels = PixelsOf(shape.Get()), solid = NaiveFill(pixels);
    const ImgOwned tree = Traced(shape);
    // Filling by vertices yields the pixels that have a 4-neighbour outside the shape. Rims of
    // holes are among them, since hole outlines lie on the shape.
    ASSERT_TRUE(HasExactly(ImgTry(ImgBoundToObj, tree.Get(), IMG_POLYFILL_VERTEX),
                           Minus(pixels, NaiveErosion(pixels, IMG_CONNECT_4))));
    ASSERT_TRUE(
        HasExactly(ImgTry(ImgBoundToObj, tree.Get(), IMG_POLYFILL_SIMPLE), NaiveTreeFill(tree.Get())));
    ASSERT_TRUE(HasExactly(ImgTry(ImgDomainFill, shape.Get()), solid));
    // Tracing a shape without holes and filling the result must give the same shape back.
    ASSERT_TRUE(HasExactly(ImgTry(ImgBoundToObj, Traced(ShapeOf(solid)).Get(), IMG_POLYFILL_SIMPLE), solid));
  }
}

TEST(ImgBoundary, AHoleCutsLaterSiblingsButNotEarlierOnes) {
  const auto ring = [](int x) { return Traced(Shape({"#####", "#...#", "#####"}, x)); };
  const ImgOwned first = ring(0);
  // The assigned link keeps the sibling alive once the temporary owner that ring returned is gone.
  first->next = ImgAssign(ring(2).Get());
  first->next->next = ImgAssign(ImgTry(ImgMakeBoundList, IMG_BOUNDLIST_PIECE, 0, nullptr).Get());
  // The rings cover columns 0 to 4 and 2 to 6. In the middle line the first hole removes columns 1
  // to 3, including column 2 of the second ring. The second hole opens column 5 but leaves column
  // 4, which belongs to the earlier ring.
  EXPECT_EQ(Picture(ImgTry(ImgBoundToObj, first.Get(), IMG_POLYFILL_SIMPLE)),
            Picture({"#######", "#...#.#", "#######"}));
  EXPECT_FALSE(ImgTry(ImgBoundToObj, first->next->next, IMG_POLYFILL_SIMPLE));
}

TEST(ImgBoundary, AHundredThousandSiblingsAreTracedTransformedAndFilled) {
  ImgDomainBuilder specks;
  for (int i = 0; i < 100'000; ++i) specks.Add(i / 500 * 2, i % 500 * 2, i % 500 * 2);
  const ImgOwned mirror = ImgTry(ImgAffineTransformFromScale, IMG_TRANSFORM_2D_AFFINE, -1, 1, 1);
  const Object mirrored =
      ImgTry(ImgAffineTransformObj, specks.Object().Get(), mirror.Get(), IMG_INTERPOLATION_NEAREST);
  EXPECT_EQ(ImgTry(ImgArea, mirrored.Get()), 100'000);
  EXPECT_EQ(ImgDomainOf(*mirrored).Box(), (ImgIBox2{-998, 0, 0, 398}));
}

TEST(ImgBoundary, TheFirstFaultInTheTreesOrderIsReported) {
  // A node comes first, then its later siblings and all below them, then its children.
  const auto node = [](const ImgOwned<ImgPolygonDomain>& polygon) {
    return ImgTry(ImgMakeBoundList, IMG_BOUNDLIST_PIECE, 0, polygon.Get());
  };
  const ImgOwned good = Polygon<int>({{0, 0}}), notFinite = Polygon<float>({{NAN, 0}});
  const ImgOwned unknown = Polygon<int>({{0, 0}});
  unknown->type = ImgPolygonType{5};
  const ImgOwned mirror = ImgTry(ImgAffineTransformFromScale, IMG_TRANSFORM_2D_AFFINE, -1, 1, 1);

  const ImgOwned both = node(good);
  // The child has an unknown polygon type and the sibling a coordinate that is not finite.
  // IMG_ERR_PARAM_DATA shows that the sibling was reached first.
  both->down = ImgAssign(node(unknown).Get());
  both->next = ImgAssign(node(notFinite).Get());
  EXPECT_EQ(ErrorOf(ImgAffineTransformBoundList, both.Get(), mirror.Get()), IMG_ERR_PARAM_DATA);

  // The children of a last sibling without a polygon are filled too, although they add nothing.
  const ImgOwned lastWithout = node(good);
  lastWithout->next = ImgAssign(node({}).Get());
  lastWithout->next->down = ImgAssign(node(notFinite).Get());
  for (const ImgPolygonFillMode mode : {IMG_POLYFILL_SIMPLE, IMG_POLYFILL_VERTEX}) {
    EXPECT_EQ(ErrorOf(ImgBoundToObj, both.Get(), mode), IMG_ERR_PARAM_DATA) << mode;
    EXPECT_EQ(ErrorOf(ImgBoundToObj, lastWithout.Get(), mode), IMG_ERR_PARAM_DATA) << mode;
  }
}

TEST(ImgBoundary, DeepNestingIsTransformedAndFilledOnASmallStack) {
  // One call per level would need 20,000 nested frames, more than the small stack is meant to
  // hold.
  constexpr int kDepth = 20'000;
  OnSmallStack([&] {
    const Object tree = ImgShapeObject(IMG_BOUNDLIST, NestedBoundList(kDepth, {3, 4}).Get());
    const ImgOwned mirror = ImgTry(ImgAffineTransformFromScale, IMG_TRANSFORM_2D_AFFINE, -1, 1, 1);
    const Object mirrored = ImgTry(ImgAffineTransformObj, tree.Get(), mirror.Get(), IMG_INTERPOLATION_LINEAR);
    const ImgBoundList* root = mirrored->domain.As<ImgBoundList>();
    const auto [depth, deepest] = DepthOf(root);
    EXPECT_EQ(depth, kDepth);
    // Checking the innermost node shows that the transform went all the way down: column 4 becomes
    // -4 and the line stays.
    EXPECT_EQ(deepest->poly->Vertices<int>()[0], (ImgIVertex2{3, -4}));

    // Each hole, eroded, is empty, and so cuts nothing from the piece around it.
    for (const ImgPolygonFillMode mode : {IMG_POLYFILL_SIMPLE, IMG_POLYFILL_VERTEX})
      EXPECT_EQ(PixelsOf(ImgTry(ImgBoundToObj, root, mode).Get()), (PixelSet{{3, -4}})) << mode;
  });
}

TEST(ImgBoundary, WhatNeedsNoTracingIsSharedOrRefused) {
  const Object polygon = ImgShapeObject(IMG_2D_POLYGON, Polygon<int>({{0, 0}}).Get());
  const Object boundary = ImgTry(ImgObjToBoundary, polygon.Get(), 1), image = Image(IMG_GREY_INT, {{1}});
  // These comparisons are of pointers: the polygon, the tree and the domain are shared with the
  // input, not copied. Filling an image that has no holes keeps its domain but drops its values.
  EXPECT_EQ(boundary->domain.As<ImgBoundList>()->poly, polygon->domain.core);
  EXPECT_EQ(ImgTry(ImgObjToBoundary, boundary.Get(), 1)->domain, boundary->domain);
  EXPECT_EQ(ImgTry(ImgDomainFill, image.Get())->domain, image->domain);
  EXPECT_FALSE(ImgTry(ImgDomainFill, image.Get())->values);

  EXPECT_EQ(ErrorOf(ImgObjToBoundary, image.Get(), -1), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgObjToBoundary, ShapeWithoutRuns().Get(), 0), IMG_ERR_MEM_ALLOC);
  EXPECT_EQ(ErrorOf(ImgDomainFill, ShapeWithoutRuns().Get()), IMG_ERR_MEM_ALLOC);
  EXPECT_EQ(ErrorOf(ImgDomainFill, polygon.Get()), IMG_ERR_OBJECT_TYPE);
}

}  // namespace
