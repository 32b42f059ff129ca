/*
 * Checks the codes of grey tables, the conversions between grey types and the helpers that fill,
 * clamp and take medians. Most expectations are small tables of cases with the edge values of each
 * type. The conversions of a block and of a single pixel are tested apart, since they treat a
 * colour's modulus differently.
 */
#include <gmock/gmock.h>

#include <cfloat>

#include "ImageLib/Img/Model/ImgNewValues.h"
#include "support/Shapes.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// A code is 100 times the first argument, plus 10 times the table kind, plus the grey type: 100 +
// 20 + 5 = 125. When several parts are wrong, the first argument is reported ahead of the grey
// type. Code 36 is bad in both remaining digits, and each decoder names its own, while 16 still
// yields its table kind despite the grey type 6.
TEST(ImgTableCodes, EncodeAndDecodeWithTheirOwnOrderOfChecks) {
  EXPECT_EQ(ImgTry(ImgGreyValueTableType, 1, IMG_GREY_TAB_INTL, IMG_GREY_DOUBLE), 125);
  EXPECT_EQ(ImgTry(ImgGreyValueTableType, 0, IMG_GREY_TAB_TILED, ImgGreyType{6}), 76);
  EXPECT_EQ(ErrorOf(ImgGreyValueTableType, 2, IMG_GREY_TAB_RAGR, kImgNoGreyType), IMG_ERR_VALUES_TYPE);
  EXPECT_EQ(ErrorOf(ImgGreyValueTableType, 0, IMG_GREY_TAB_RAGR, kImgNoGreyType), IMG_ERR_GREY_TYPE);

  EXPECT_EQ(ErrorOf(ImgGreyTableTypeToGreyType, 36), IMG_ERR_GREY_TYPE);
  EXPECT_EQ(ErrorOf(ImgGreyTableTypeToTableType, 36), IMG_ERR_VALUES_TYPE);
  EXPECT_EQ(ImgGreyTableTypeToGreyType(201, nullptr), kImgNoGreyType);
  EXPECT_EQ(ImgGreyTableTypeToTableType(16, nullptr), IMG_GREY_TAB_RECT);
  EXPECT_EQ(ImgGreyTableIsTiled(171), 7);

  std::vector<std::size_t> sizes;
  for (int code = 0; code <= 8; ++code) sizes.push_back(ImgGreySize(ImgGreyType{code}));
  EXPECT_THAT(sizes, ElementsAre(8, 4, 2, 1, 4, 8, 1, 4, 0));
}

// A colour converts to a number through its modulus, leaving out the top byte: 0x030404 gives the
// root of 9 + 16 + 16 = 41. White gives 441.67, which is cut to 441 for a short and held at 255
// for a byte. The other way, a number is limited to a byte, 12.9 being cut to 12, and repeated in
// three channels under a top byte of FF.
TEST(ImgGreyConversion, SaturatesAndRoundsHalfAwayFromZero) {
  struct Case {
    ImgGreyType from;
    double value;
    ImgGreyType to;
    double expected;
  };
  const Case cases[] = {
      {IMG_GREY_INT, -40000, IMG_GREY_SHORT, -32768},
      {IMG_GREY_INT, 300, IMG_GREY_UBYTE, 255},
      {IMG_GREY_SHORT, -1, IMG_GREY_UBYTE, 0},
      {IMG_GREY_FLOAT, -2.5, IMG_GREY_INT, -3},
      {IMG_GREY_FLOAT, 0.49, IMG_GREY_INT, 0},
      {IMG_GREY_FLOAT, 3e9, IMG_GREY_INT, INT_MAX},
      {IMG_GREY_DOUBLE, 254.5, IMG_GREY_UBYTE, 255},
      {IMG_GREY_DOUBLE, 254.49, IMG_GREY_UBYTE, 254},
      {IMG_GREY_DOUBLE, NAN, IMG_GREY_SHORT, 0},
      {IMG_GREY_DOUBLE, -1e300, IMG_GREY_FLOAT, -FLT_MAX},
      {IMG_GREY_UBYTE, 128, IMG_GREY_RGBA, 0xFF808080},
      {IMG_GREY_INT, -7, IMG_GREY_RGBA, 0xFF000000},
      {IMG_GREY_FLOAT, 12.9, IMG_GREY_RGBA, 0xFF0C0C0C},
      {IMG_GREY_RGBA, 0xFFFFFFFF, IMG_GREY_SHORT, 441},
      {IMG_GREY_RGBA, 0xFFFFFFFF, IMG_GREY_UBYTE, 255},
      {IMG_GREY_RGBA, 0x030404, IMG_GREY_DOUBLE, std::sqrt(41)},
  };
  const auto block = [](const Object& image) { return image->values.As<ImgRectValues>()->values; };
  for (const Case& c : cases) {
    const Object source = Image(c.from, {{0, 0, c.value}}), destination = Image(c.to, {{1, 1, 1}});
    // Copies one value from offset 2 to offset 1. The 1s on both sides must survive, which shows
    // that nothing beyond the count is written.
    ImgValueCopyGreyToGrey(block(destination), 1, c.to, block(source), 2, c.from, 1);
    EXPECT_THAT(ValueList(destination.Get()), ElementsAre(1, c.expected, 1)) << "case " << &c - cases;
  }
}

TEST(ImgGreyConversion, OnePixelTruncatesAColoursModulusAndRefusesUnknownTypes) {
  // The modulus 6.40 becomes 6 even for a float, whereas the block conversion above keeps the root
  // of 41 for a double.
  EXPECT_EQ(ImgPixelAs<float>(ImgPixel<ImgRgba>(0x030404)), 6.0f);
  ImgPixelV pixel = ImgPixel(5);
  EXPECT_EQ(ImgValueConvertPixel(&pixel, ImgPixel(1), ImgGreyType{6}), IMG_ERR_VALUES_TYPE);
  EXPECT_EQ(pixel.value.As<int>(), 5);
}

TEST(ImgGreyConversion, ClampsAndFillsWorkInPlace) {
  float values[] = {-3e9f, 0.25f, 3e9f};
  ImgValueClampFloatToInt(values, 3);
  // INT_MAX has no exact float, and the nearest is 2147483648. Clamping limits the range without
  // rounding, so 0.25 stays.
  EXPECT_THAT(values, ElementsAre(-2147483648.0f, 0.25f, 2147483648.0f));
  ImgValueSetGrey(values, 1, ImgGreyValueUnion(7.0f), IMG_GREY_FLOAT, 1);
  ImgValueClampFloatToUByte(values, 3);
  EXPECT_THAT(values, ElementsAre(0, 7, 255));

  ImgUByte bytes[2];
  ImgValueSetUByte(bytes, 300, 2);
  // This fill wraps instead of clamping: 300 - 256 = 44.
  EXPECT_THAT(bytes, Each(44));
}

TEST(ImgMedian, IsTheMiddleOfTheSortedOrder) {
  const std::pair<std::vector<int>, int> cases[] = {
      {{}, 0}, {{9, 1}, 9}, {{5, 1, 3}, 3}, {{1, 2, 3, 4}, 3}, {{7, 3, 0, 2, 1}, 2}};
  // The median is the sorted value at index n / 2, so four values give the third, and no values
  // give 0. Each case is copied, so the call has an array of its own.
  for (auto [values, median] : cases) EXPECT_EQ(ImgValueMedianInt(values.data(), std::ssize(values)), median);
}

// A line's values run from its first to its last pixel, gaps included: 8 on the first line, 0 on
// the second and 1 on the third. All 9 lie in one block, which lets the count below read past the
// first line's 8.
TEST(ImgNewValues, ARaggedTableSpansTheGapsAndHoldsTheBackground) {
  const Object shape = Shape({"###..###", "........", "...#...."}, 2, 0);
  EXPECT_EQ(ImgTry(ImgLineArea, shape.Get()), 9);

  ImgAttachRaggedValues(*shape, IMG_GREY_INT, ImgPixel<short>(255));
  const ImgValueLine* lines = shape->values.As<ImgRagRValues>()->valueLines;
  EXPECT_EQ(std::tuple(lines[0].firstCol, lines[0].lastCol, lines[2].firstCol), std::tuple(0, 7, 3));
  EXPECT_FALSE(lines[1].values);
  EXPECT_EQ(std::count(lines[0].values.As<int>(), lines[0].values.As<int>() + 9, 255), 9);
}

}  // namespace
