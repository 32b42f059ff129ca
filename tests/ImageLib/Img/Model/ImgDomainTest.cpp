/*
 * Compares the domain functions with a plain model, the set or map of an object's pixels that
 * PixelsOf and ValuesOf read out. Random shapes from fixed seeds go through area, inside,
 * intersection, shift and copy, and each result must match the same operation on the sets.
 * Hand-made cases cover what random shapes don't reach: objects without pixels, null arguments,
 * refused types and loose bounds.
 */
#include <gmock/gmock.h>

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgCopy.h"
#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgIntersect.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgNewValues.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "support/Shapes.h"

namespace {

// A draw of 0 gives a plain rectangle and other draws a random shape, so that both take part in
// the comparisons.
Object ShapeOrRectangle(Random& random) {
  return random.Int(0, 3) ? random.Shape() : Rectangle(random.Box());
}

// The algorithm needs both inputs sorted the same way, which iterating over the sets provides.
PixelSet Common(const PixelSet& a, const PixelSet& b) {
  PixelSet common;
  std::ranges::set_intersection(a, b, std::inserter(common, common.end()));
  return common;
}

TEST(ImgMeasure, AreaAndInsideAgreeWithThePixels) {
  Random random(4);
  for (int round = 0; round < 100; ++round) {
    const Object shape = ShapeOrRectangle(random);
    const PixelSet pixels = PixelsOf(shape.Get());
    EXPECT_EQ(ImgTry(ImgArea, shape.Get()), std::ssize(pixels));
    EXPECT_FALSE(ImgTry(ImgIsEmpty, shape.Get()));
    for (int probe = 0; probe < 100; ++probe) {
      const double line = random.Real(-14, 30), column = random.Real(-14, 30);
      EXPECT_EQ(ImgTry(ImgInsideDomain, shape.Get(), 0, line, column),
                pixels.contains({int(std::lround(line)), int(std::lround(column))}));
    }
  }
  // NaN has no rounded value to look up in the set, so it is asked separately and must be outside.
  EXPECT_FALSE(ImgTry(ImgInsideDomain, Shape({"#"}).Get(), 0, NAN, NAN));
}

// Three kinds of nothing: an object of the empty type, an object with no domain, and a domain with
// a 3 x 3 box but no runs. The first has area 0, the second fails with -1, and the third counts as
// empty without an error.
TEST(ImgMeasure, ObjectsWithoutPixelsAnswerEachInTheirWay) {
  const Object empty = ImgEmptyObject(), noDomain = ImgDomainObject({});
  const Object noRuns =
      ImgDomainObject(ImgTry(ImgMakeIntervalDomain, IMG_INTERVALDOMAIN_INTVL, 0, 2, 0, 2).Get());
  EXPECT_EQ(ImgTry(ImgArea, empty.Get()), 0);
  EXPECT_EQ(ImgArea(noDomain.Get(), nullptr), -1);
  EXPECT_TRUE(ImgTry(ImgIsEmpty, noRuns.Get()));
  EXPECT_EQ(ErrorOf(ImgIsEmpty, noDomain.Get()), IMG_ERR_DOMAIN_NULL);
  EXPECT_EQ(ErrorOf(ImgBoundingBox2I, empty.Get()), IMG_ERR_OBJECT_TYPE);
  EXPECT_EQ(ErrorOf(ImgHasIntersection, empty.Get(), noRuns.Get()), IMG_ERR_OBJECT_TYPE);
  // Meeting an object without runs succeeds and gives an empty object, while the empty object
  // itself is refused as an argument to ImgHasIntersection.
  EXPECT_EQ(ImgTry(ImgIntersect2, noRuns.Get(), Shape({"#"}).Get())->type, IMG_EMPTY_OBJ);
  EXPECT_EQ(ImgTry(ImgGetBackground, empty.Get()).type, IMG_GREY_INT);
  EXPECT_EQ(ImgStandardIntervalDomain(&ImgDomainOf(*noRuns)), IMG_ERR_EOO);
}

TEST(ImgMeasure, AMissingDomainTableOrLineIsAnsweredAndNotRead) {
  ImgInterval interval{0, 0};
  const ImgIntervalLine line{1, &interval};
  EXPECT_EQ(ImgMakeInterval(0, nullptr, 1, &interval), IMG_ERR_NONE);
  EXPECT_EQ(ImgMakeValueLine(nullptr, 0, 0, 0, nullptr), IMG_ERR_NONE);
  ImgErrorNum err = IMG_ERR_NONE;
  EXPECT_EQ(ImgInsideDomain2D(nullptr, 0, 0, &err), 0);
  EXPECT_EQ(err, IMG_ERR_DOMAIN_NULL);
  EXPECT_EQ(ImgIntervalLineHasIntersect(nullptr, 0, &line, 0), 0);
  EXPECT_EQ(ImgIntervalLineHasIntersect(&line, 0, nullptr, 0), 0);
  // Both lines hold the single column 0, so they meet; with either line null the answer is 0.
  EXPECT_EQ(ImgIntervalLineHasIntersect(&line, 0, &line, 0), 1);
}

// The double 3.7 is rounded to the table's own type and stored as the byte 4. The refused second
// call must leave that 4 in place, which is why the background is read only afterwards.
TEST(ImgMeasure, ABackgroundTakesTheTablesGreyType) {
  const Object image = Image(IMG_GREY_UBYTE, {{1}});
  ASSERT_EQ(ImgSetBackground(image.Get(), ImgPixel(3.7)), IMG_ERR_NONE);
  EXPECT_EQ(ImgSetBackground(image.Get(), {kImgNoGreyType, {}}), IMG_ERR_GREY_TYPE);
  const ImgPixelV background = ImgTry(ImgGetBackground, image.Get());
  EXPECT_EQ(background.type, IMG_GREY_UBYTE);
  EXPECT_EQ(background.value.As<ImgUByte>(), 4);
}

TEST(ImgMeasure, StandardisingTightensTheBoundsAndKeepsThePixels) {
  const ImgRun runs[] = {{3, 12, 13}, {3, 18, 20}, {5, 10, 11}};
  const Object object = ImgDomainObject(ImgDomainOfRuns(runs, {0, 0, 30, 9}).Get());
  const PixelSet pixels = PixelsOf(object.Get());
  ASSERT_EQ(ImgStandardIntervalDomain(&ImgDomainOf(*object)), IMG_ERR_NONE);
  EXPECT_EQ(ImgDomainOf(*object).Box(), (ImgIBox2{10, 3, 20, 5}));
  EXPECT_EQ(PixelsOf(object.Get()), pixels);
  EXPECT_EQ(ImgIDomMaxItvLn(&ImgDomainOf(*object)), 2);
}

TEST(ImgBoundingBox, OfACompoundArrayCoversItsElementsWithVerticesRounded) {
  const Object polygon = ImgShapeObject(IMG_2D_POLYGON, Polygon<float>({{0, 0}, {-2.5f, 2.5f}}).Get());
  const Object empty = ImgEmptyObject(), rectangle = Rectangle({-1, 4, 1, 6});
  ImgObject* elements[] = {nullptr, empty.Get(), polygon.Get(), rectangle.Get()};
  const auto firstOf = [&](int n) {
    return ImgTry(ImgMakeCompoundArray, IMG_COMPOUND_ARR_2, IMG_COMPOUND_LINKED_COPY, n, elements,
                  IMG_EMPTY_OBJ);
  };
  EXPECT_EQ(ImgTry(ImgBoundingBox2I, firstOf(4).Get()), (ImgIBox2{-1, -3, 3, 6}));
  EXPECT_EQ(ErrorOf(ImgBoundingBox2I, firstOf(2).Get()), IMG_ERR_OBJECT_TYPE);
  EXPECT_EQ(ErrorOf(ImgBoundingBox2I, firstOf(0).Get()), IMG_ERR_OBJECT_DATA);
}

TEST(ImgIntersect, AgreesWithThePixelsAndHasTightBounds) {
  Random random(5);
  for (int round = 0; round < 500; ++round) {
    const Object a = ShapeOrRectangle(random), b = ShapeOrRectangle(random);
    const PixelSet expected = Common(PixelsOf(a.Get()), PixelsOf(b.Get()));
    const Object common = ImgTry(ImgIntersect2, a.Get(), b.Get());
    ASSERT_EQ(PixelsOf(common.Get()), expected);
    ASSERT_EQ(ImgTry(ImgHasIntersection, a.Get(), b.Get()), !expected.empty());
    // The box of an object rebuilt from the expected pixels is as tight as can be. Errors are
    // ignored here because an empty intersection has no box, and both sides then give the same
    // answer.
    ASSERT_EQ(ImgBoundingBox2I(common.Get(), nullptr), ImgBoundingBox2I(ShapeOf(expected).Get(), nullptr));
  }
}

// The rectangle lies within the shape's bounding box but only on its hole, so comparing boxes
// isn't enough.
TEST(ImgIntersect, ARectangleInAHoleMeetsNothing) {
  EXPECT_FALSE(ImgTry(ImgHasIntersection, Shape({"###", "#.#", "###"}).Get(), Rectangle({1, 1, 1, 1}).Get()));
}

TEST(ImgIntersect, WithValuesHoldsTheMean) {
  Random random(6);
  for (ImgGreyType type : {IMG_GREY_INT, IMG_GREY_SHORT, IMG_GREY_UBYTE, IMG_GREY_DOUBLE}) {
    std::vector<Object> members;
    // One member for each table kind, so the mean is taken across differing layouts. Three shorts
    // near 32000 add up to about 96000, beyond a short's 32767, so the sum needs a wider type.
    for (ImgGreyTableType kind : kTableKinds)
      members.push_back(random.Grey(random.Shape({0, 0, 20, 20}), type, kind, -30000, 32000));
    const ImgObject* objects[] = {members[0].Get(), members[1].Get(), members[2].Get()};

    PixelMap expected;
    const PixelMap second = ValuesOf(objects[1]), third = ValuesOf(objects[2]);
    for (auto [pixel, value] : ValuesOf(objects[0])) {
      if (!second.contains(pixel) || !third.contains(pixel)) continue;
      const double mean = (value + second.at(pixel) + third.at(pixel)) / 3;
      // Integer types drop the fraction towards zero: a sum of -5 gives -1, not -2.
      expected[pixel] = type == IMG_GREY_DOUBLE ? mean : std::trunc(mean);
    }
    // Without a common pixel the comparison below would pass while checking nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ValuesOf(ImgTry(ImgIntersectN, 3, objects, 1).Get()), expected);
  }

  const Object ints = Image(IMG_GREY_INT, {{1}}), shorts = Image(IMG_GREY_SHORT, {{1}});
  const ImgObject* mixed[] = {ints.Get(), shorts.Get()};
  EXPECT_EQ(ErrorOf(ImgIntersectN, 2, mixed, 1), IMG_ERR_GREY_TYPE);
}

TEST(ImgShiftAndCopy, AShiftSharesTheValuesAndACopyDoesNot) {
  Random random(7);
  for (ImgGreyType type : kGreyTypes) {
    for (ImgGreyTableType kind : kTableKinds) {
      Object source = random.Grey(ShapeOrRectangle(random), type, kind, 1, 255);
      const PixelMap values = ValuesOf(source.Get());
      const Object shifted = ImgTry(ImgShiftObject, source.Get(), -5, 7, 0);
      const Object copy = ImgTry(ImgCopyObject, source.Get());
      const Object newGrey = ImgTry(ImgNewGrey, copy.Get());
      EXPECT_EQ(newGrey->domain, copy->domain);
      EXPECT_EQ(newGrey->assoc, copy.Get());

      // The values start at 1 or more, so this 0 is new to the table. The shifted object must show
      // it, because it shares the table, and both copies must not.
      ImgWithGreyType(type, [&]<class Grey>() { (*ImgGreyRuns<Grey>(*source)).pixels[0] = 0; });
      PixelMap moved;
      for (auto [pixel, value] : ValuesOf(source.Get())) moved[{pixel.line + 7, pixel.column - 5}] = value;
      // Gives up the source before the others are read, so the shifted object has to keep the
      // shared table alive through its own link.
      source = {};
      EXPECT_EQ(ValuesOf(shifted.Get()), moved);
      EXPECT_EQ(ValuesOf(copy.Get()), values);
      EXPECT_EQ(ValuesOf(newGrey.Get()), values);
    }
  }
}

}  // namespace
