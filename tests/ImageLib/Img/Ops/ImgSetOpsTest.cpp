/*
 * Checks union and difference of image domains against plain sets of pixels, and checks what
 * happens to the grey values. Union wraps ImgUnionN for a list of objects, and differences call
 * ImgDiffDomain directly. Random shapes test the geometry, while small fixed images test
 * averaging, sharing of domains and values, and error codes.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgSetOps.h"
#include "support/NaiveShapes.h"

namespace {

Object Union(const std::vector<Object>& objects, bool withValues) {
  // These pointers are borrowed, so `objects` must outlive the call.
  std::vector<const ImgObject*> members;
  for (const Object& object : objects) members.push_back(object.Get());
  return ImgTry(ImgUnionN, int(members.size()), members.data(), withValues);
}

TEST(ImgSetOps, UnionAndDifferenceAgreeWithSetsOfPixels) {
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    std::vector<Object> shapes;
    PixelSet all;
    for (int n = random.Int(2, 5); n > 0; --n) {
      shapes.push_back(random.Int(0, 3) ? random.Shape() : Rectangle(random.Box()));
      all.merge(PixelsOf(shapes.back().Get()));
    }
    const Object united = Union(shapes, false);
    ASSERT_TRUE(HasExactly(united, all));
    // The box has to fit the pixels tightly, not merely contain them.
    EXPECT_EQ(ImgDomainOf(*united).Box(), BoundsOf(all));

    const Object difference = ImgTry(ImgDiffDomain, shapes[0].Get(), shapes[1].Get());
    const PixelSet rest = Minus(PixelsOf(shapes[0].Get()), PixelsOf(shapes[1].Get()));
    ASSERT_TRUE(HasExactly(difference, rest));
    // With no pixels left there are no bounds to compare.
    if (rest.empty()) continue;
    EXPECT_EQ(ImgDomainOf(*difference).Box(), BoundsOf(rest));
  }
}

TEST(ImgSetOps, AUnionAveragesOnlyWhenAskedAndAllMembersHaveValues) {
  std::vector<Object> members;
  members.push_back(Image(IMG_GREY_SHORT, {{7, 10, 30000}}));
  members.push_back(Image(IMG_GREY_SHORT, {{13, 30000, 5}}, 1));
  // The second image starts at column 1. There (10 + 13) / 2 is truncated to 11, and column 2 sums
  // to 60000, which needs a type wider than short before it is halved to 30000. Columns 0 and 3
  // have one member each and keep its value.
  EXPECT_EQ(ValueList(Union(members, true).Get()), (std::vector<double>{7, 11, 30000, 5}));
  EXPECT_FALSE(Union(members, false)->values);

  members.push_back(Image(IMG_GREY_UBYTE, {{1}}));
  // Differing grey types are an error when values are asked for, whereas a member with no values
  // merely gives a result without values.
  EXPECT_EQ(ImgStatusOf([&] { Union(members, true); }), IMG_ERR_GREY_TYPE);
  members.back() = Shape({"#"});
  EXPECT_FALSE(Union(members, true)->values);
}

TEST(ImgSetOps, WhatIsLeftAloneIsShared) {
  const Object image = Image(IMG_GREY_INT, {{1, 2}}), empty = ImgEmptyObject(), noRuns = ShapeWithoutRuns();
  for (const Object& same :
       {ImgTry(ImgUnion2, empty.Get(), image.Get()), ImgTry(ImgUnion2, image.Get(), noRuns.Get()),
        ImgTry(ImgDiffDomain, image.Get(), empty.Get())}) {
    EXPECT_EQ(same->domain, image->domain);
    EXPECT_EQ(same->values, image->values);
  }
  // The value table is shared even when a real pixel is subtracted.
  EXPECT_EQ(ImgTry(ImgDiffDomain, image.Get(), Shape({"#"}).Get())->values, image->values);
  EXPECT_EQ(ImgTry(ImgUnion2, empty.Get(), noRuns.Get())->type, IMG_EMPTY_OBJ);
}

TEST(ImgSetOps, BadMembersAreRefused) {
  const Object pixel = Shape({"#"}), noDomain = ImgDomainObject({}),
               polygon = ImgShapeObject(IMG_2D_POLYGON, {});
  EXPECT_EQ(ErrorOf(ImgUnionN, 0, nullptr, 0), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgUnion2, pixel.Get(), nullptr), IMG_ERR_OBJECT_NULL);
  EXPECT_EQ(ErrorOf(ImgUnion2, pixel.Get(), polygon.Get()), IMG_ERR_OBJECT_TYPE);
  EXPECT_EQ(ErrorOf(ImgUnion2, pixel.Get(), noDomain.Get()), IMG_ERR_DOMAIN_NULL);
  // A missing domain is reported differently by operand: IMG_ERR_DOMAIN_NULL for the first,
  // IMG_ERR_OBJECT_NULL for the second.
  EXPECT_EQ(ErrorOf(ImgDiffDomain, noDomain.Get(), pixel.Get()), IMG_ERR_DOMAIN_NULL);
  EXPECT_EQ(ErrorOf(ImgDiffDomain, pixel.Get(), noDomain.Get()), IMG_ERR_OBJECT_NULL);
  EXPECT_EQ(ErrorOf(ImgDiffDomain, ShapeWithoutRuns().Get(), ShapeWithoutRuns().Get()), IMG_ERR_MEM_ALLOC);
}

}  // namespace
