/*
 * Checks arithmetic, comparison and bitwise operators between an image and one scalar. Most tests
 * go through Combined, which runs the operator on a one-line image and lists the resulting values.
 * The rest compare subtraction with a pixel map and check that refused calls leave the destination
 * as it was.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgScalarOp.h"
#include "support/Shapes.h"

namespace {

using Values = std::vector<double>;

Values Combined(ImgGreyType type, const Values& values, ImgBinaryOperator op, ImgPixelV scalar) {
  return ValueList(ImgTry(ImgScalarBinaryOp2, Image(type, {values}).Get(), scalar, op).Get());
}

TEST(ImgScalarOp, EachOperatorInIntegersAndInDoubles) {
  const struct {
    ImgBinaryOperator op;
    // A row with one list expects the same numbers in both kinds of arithmetic. An explicit empty
    // second list marks an operator that doubles do not support.
    Values inIntegers, inDoubles = inIntegers;
  } cases[] = {
      {IMG_BINOP_ADD, {-14, 16, 30}},
      {IMG_BINOP_SUBTRACT, {-30, 0, 14}},
      {IMG_BINOP_MULTIPLY, {-176, 64, 176}},
      {IMG_BINOP_DIVIDE, {-2, 1, 2}, {-2.75, 1, 2.75}},
      {IMG_BINOP_MODULUS, {-6, 0, 6}, {}},
      {IMG_BINOP_EQ, {0, 1, 0}},
      {IMG_BINOP_NE, {1, 0, 1}},
      {IMG_BINOP_GT, {0, 0, 1}},
      {IMG_BINOP_GE, {0, 1, 1}},
      {IMG_BINOP_LT, {1, 0, 0}},
      {IMG_BINOP_LE, {1, 1, 0}},
      {IMG_BINOP_AND, {8, 8, 0}, {}},
      {IMG_BINOP_OR, {-22, 8, 30}, {}},
      {IMG_BINOP_XOR, {-30, 0, 30}, {}},
  };
  for (const auto& [op, inIntegers, inDoubles] : cases) {
    EXPECT_EQ(Combined(IMG_GREY_SHORT, {-22, 8, 22}, op, ImgPixel(8)), inIntegers) << op;
    if (inDoubles.empty()) {
      // A double scalar is enough to be refused, even though the image holds integers.
      EXPECT_EQ(ErrorOf(ImgScalarBinaryOp2, Image(IMG_GREY_INT, {{1}}).Get(), ImgPixel(8.0), op),
                IMG_ERR_BINARY_OPERATOR_TYPE);
    } else {
      EXPECT_EQ(Combined(IMG_GREY_FLOAT, {-22, 8, 22}, op, ImgPixel(8)), inDoubles) << op;
    }
  }
}

TEST(ImgScalarOp, IntegerResultsAreTruncatedAndWrapWithoutTrapping) {
  // 40000 does not fit a short and wraps to -25536.
  EXPECT_EQ(Combined(IMG_GREY_SHORT, {30000}, IMG_BINOP_ADD, ImgPixel(10000)), Values{40000 - 65536});
  EXPECT_EQ(Combined(IMG_GREY_INT, {INT_MAX}, IMG_BINOP_MULTIPLY, ImgPixel(2)), Values{-2});
  // The true quotient is 2^31, which no int holds. A plain int division could trap here, so the
  // result has to wrap back to INT_MIN.
  EXPECT_EQ(Combined(IMG_GREY_INT, {INT_MIN}, IMG_BINOP_DIVIDE, ImgPixel(-1)), Values{INT_MIN});
  // A double scalar moves the work to doubles, and the result is truncated before it wraps: -4.5
  // becomes -4, and 45000 becomes -20536.
  EXPECT_EQ(Combined(IMG_GREY_SHORT, {-3, 3, 30000}, IMG_BINOP_MULTIPLY, ImgPixel(1.5)),
            (Values{-4, 4, 45000 - 65536}));
  // Division by a double zero is not refused. 0/0 is NaN and is stored as 0, while 1/0 is infinite
  // and is stored as INT_MAX.
  EXPECT_EQ(Combined(IMG_GREY_INT, {0, 1}, IMG_BINOP_DIVIDE, ImgPixel(0.0)), (Values{0, INT_MAX}));
}

TEST(ImgScalarOp, SubtractionKeepsTheDomainAndWidensBytes) {
  Random random(1);
  for (int round = 0; round < 30; ++round) {
    // Taking the round modulo 5 and modulo 3 pairs each type with each kind of table, twice in 30
    // rounds.
    const ImgGreyType type = kNumericGreyTypes[round % 5];
    const Object image = random.Grey(random.Shape(random.Box(70)), type, kTableKinds[round % 3], 50, 200);
    PixelMap expected = ValuesOf(image.Get());
    for (auto& [pixel, value] : expected) value -= 100;

    const Object result = ImgTry(ImgScalarSubtract, image.Get(), ImgPixel<ImgUByte>(100));
    EXPECT_EQ(ValuesOf(result.Get()), expected);
    EXPECT_EQ(result->domain, image->domain);
    const ImgPixelV background = ImgTableOf(*result).background;
    // Values of 50 to 200 less 100 can be negative, which a byte cannot hold, so byte images
    // become shorts. The background changes type with them but keeps its value.
    EXPECT_EQ(background.type, type == IMG_GREY_UBYTE ? IMG_GREY_SHORT : type);
    EXPECT_EQ(ImgPixelAs<double>(background), ImgPixelAs<double>(ImgTableOf(*image).background));
  }
}

TEST(ImgScalarOp, WhatCannotBeComputedIsReportedAndWritesNothing) {
  const Object image = Image(IMG_GREY_INT, {{5}});
  // Sharing the domain of `image` leaves the grey type as the only thing wrong with this object.
  const Object colour = ImgDomainObject(image->domain, Image(IMG_GREY_RGBA, {{1}})->values);
  const auto errorOf = [](const Object& from, ImgPixelV scalar, const Object& to, int op = IMG_BINOP_ADD) {
    return ImgScalarBinaryOp(from.Get(), scalar, to.Get(), ImgBinaryOperator{op});
  };
  EXPECT_EQ(errorOf(image, ImgPixel(1), image, 14), IMG_ERR_BINARY_OPERATOR_TYPE);
  // An integer zero divisor is refused, unlike the double zero above.
  EXPECT_EQ(errorOf(image, ImgPixel(0), image, IMG_BINOP_DIVIDE), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(errorOf(image, ImgPixel(0), image, IMG_BINOP_MODULUS), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(errorOf(image, ImgPixel<ImgRgba>(1), image), IMG_ERR_GREY_TYPE);
  EXPECT_EQ(errorOf(colour, ImgPixel(1), image), IMG_ERR_GREY_TYPE);
  EXPECT_EQ(errorOf(image, ImgPixel(1), colour), IMG_ERR_GREY_TYPE);
  // The source has the same shape as the destination but a domain of its own, so an equal shape is
  // not enough.
  EXPECT_EQ(errorOf(Image(IMG_GREY_INT, {{1}}), ImgPixel(1), image), IMG_ERR_DOMAIN_TYPE);
  EXPECT_EQ(errorOf(ImgEmptyObject(), ImgPixel(1), image), IMG_ERR_OBJECT_TYPE);
  EXPECT_EQ(ErrorOf(ImgScalarSubtract, colour.Get(), ImgPixel(1)), IMG_ERR_OBJECT_TYPE);
  EXPECT_EQ(ValueList(image.Get()), Values{5});
}

}  // namespace
