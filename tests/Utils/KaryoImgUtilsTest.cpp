/*
 * Checks the small geometry, morphology and pixel helpers that work on domains and grey images.
 * Expected values come from tiny pictures or from slow equivalents, such as a sorted window for
 * the median and single unit steps for dilation. ViewOf cuts a rectangle out of a larger image
 * that still shares its values, which shows whether a helper stays within the view or reaches past
 * it. Boxes list first column, first line, last column and last line, while braced vertices give
 * the line first.
 */
#include <gmock/gmock.h>

#include <cfloat>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

using testing::ElementsAre;
using Utils = KaryoImgUtils;

ImgRectangularImagePtr ViewOf(const Object& image, const ImgIBox2& box) {
  return Utils::Mask(image.Get(), ImgDomainObjectPtr(box));
}

TEST(KaryoImgUtils, ShiftsMoveByColumnAndLine) {
  const ImgIVertex2 offset = Utils::MakeIVertex2(10, -20);
  EXPECT_EQ(Utils::ShiftBox({1, 2, 3, 4}, offset), (ImgIBox2{11, -18, 13, -16}));
  EXPECT_TRUE(Utils::ShiftBox(Utils::EmptyBox(), offset).IsEmpty());
  EXPECT_EQ(PixelsOf(Utils::Shift({1, 1, 1, 2}, offset)), (PixelSet{{-18, 11}}));
  EXPECT_TRUE(Utils::Shift(ImgEmptyObject().Get(), offset).IsEmpty());
  EXPECT_EQ(ValuesOf(Utils::ShiftToOrigin(Image(IMG_GREY_INT, {{5, 6}}, 3, -4).Get())),
            (PixelMap{{{0, 0}, 5}, {{0, 1}, 6}}));
}

TEST(KaryoImgUtils, TheUnionOfAListIsAlwaysAnObject) {
  const ImgDomainObjectPtr a(2, 1, 0, 0), b(1, 2, 1, 0), c(1, 1, 3, 1);
  EXPECT_EQ(Utils::Union({})->type, IMG_EMPTY_OBJ);
  EXPECT_TRUE(Utils::Union({a}) == a);
  EXPECT_EQ(Picture(Utils::Union({a, b, c}).Get()), Picture({"##..", ".#.#"}));
}

TEST(KaryoImgUtils, ARadiusBecomesAlternatingUnitSteps) {
  // Each digit is one step with that connectivity, in order. The steps do not simply grow with the
  // radius: 1.5 takes an 8-step, 2 takes none and 2.5 a 4-step.
  const std::pair<float, std::string> cases[] = {{0.5f, ""},   {1, ""},        {1.5f, "8"},
                                                 {2, ""},      {2.5f, "4"},    {3, "4"},
                                                 {3.5f, "48"}, {5.5f, "4848"}, {NAN, ""}};
  // The hole in the middle lets growing and shrinking show on an inner border as well as the outer
  // one.
  const ImgDomainObjectPtr shape = Utils::Difference({21, 21, 0, 0}, {1, 1, 10, 10});
  for (const auto& [radius, steps] : cases) {
    ImgDomainObjectPtr grown = shape, shrunk = shape;
    for (const char step : steps) {
      const ImgConnectType connectivity = step == '8' ? IMG_CONNECT_8 : IMG_CONNECT_4;
      grown = ImgCall<ImgDomainObjectPtr>(ImgDilation, grown, connectivity);
      shrunk = ImgCall<ImgDomainObjectPtr>(ImgErosion, shrunk, connectivity);
    }
    EXPECT_EQ(PixelsOf(Utils::Dilate(shape, radius)), PixelsOf(grown)) << radius;
    EXPECT_EQ(PixelsOf(Utils::Erode(shape, radius)), PixelsOf(shrunk)) << radius;
    EXPECT_EQ(Utils::Erode(shape, radius) == shape, steps.empty()) << radius;
  }
  EXPECT_TRUE(Utils::Erode(shape, INFINITY).IsEmpty());
}

TEST(KaryoImgUtils, LabelledPartsBelongToTheirHandlesAndTheLastBiggestWins) {
  const ImgDomainObjectPtr shape = Shape({"##.##.#"}).Get();
  const std::vector parts = Utils::Label(shape, 3, 0, IMG_CONNECT_8);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0]->linkcount, 1);
  int total = 0;
  // Parts 0 and 1 tie at two pixels, so the later index 1 wins; the total is 2 + 2 + 1 = 5.
  EXPECT_EQ(Utils::FindBiggestObject(parts, &total), 1);
  EXPECT_EQ(total, 5);
  EXPECT_FAILS(Utils::FindBiggestObject({}), "FindBiggestObject: no objects");
  EXPECT_FAILS(Utils::Label(shape, 2, 0, IMG_CONNECT_8), "ImageLib error 18");
}

TEST(KaryoImgUtils, ConvertToRectangularSurroundsTheValuesWithTheBackground) {
  Random random(3);
  for (const ImgGreyType type : kNumericGreyTypes) {
    for (const ImgGreyTableType kind : kTableKinds) {
      const ImgObjectPtr object = random.Grey(random.Shape(), type, kind).Get();
      const double background = Utils::GetPixelV(ImgCall(ImgGetBackground, object));
      PixelMap expected = ValuesOf(object);
      // emplace leaves pixels that already have a value alone, so only the gaps in the bounding
      // box get the background.
      for (const Pixel pixel : PixelsOf(Rectangle(ImgDomainOf(*object).Box()).Get()))
        expected.emplace(pixel, background);

      const auto planes =
          Utils::ConvertToRectangular(ImgCompoundArrayPtr::Of(1, [&](int) { return object; }));
      const ImgRectangularImagePtr image = planes.Elem(0);
      EXPECT_EQ(ValuesOf(image), expected);
      EXPECT_EQ(Utils::GetPixelV(image.Table().background), background);
      EXPECT_TRUE(Utils::ConvertToRectangular(image) == image);
    }
  }
  EXPECT_FALSE(Utils::ConvertToRectangular(ImgCompoundArrayPtr(0, IMG_2D_DOMAINOBJ)));
  EXPECT_FAILS(Utils::ConvertToRectangular(ImgDomainObjectPtr(1, 1, 0, 0)), "ImageLib error 8");
}

TEST(KaryoImgUtils, MaskRefusesADomainThatLeavesTheImage) {
  const ImgObjectPtr image = Image(IMG_GREY_SHORT, {{1, 2}, {3, 4}}).Get();
  EXPECT_THAT(ValueList(Utils::Mask(image, Shape({".#", "#."}).Get())), ElementsAre(2, 3));
  // This mask covers columns 1 and 2 of an image that ends at column 1; the next one starts a line
  // above the image.
  EXPECT_FAILS(Utils::Mask(image, Shape({"##"}, 1, 0).Get()), kAssertionFailed);
  EXPECT_FAILS(Utils::Mask(image, Shape({"#", "#"}, 0, -1).Get()), kAssertionFailed);
  EXPECT_FAILS(Utils::Mask(image, ImgEmptyObject().Get()), kAssertionFailed);
}

TEST(KaryoImgUtils, SubtractWorksInPlaceOnViewsOfDifferentShapes) {
  for (const ImgGreyType type : kNumericGreyTypes) {
    const Object whole = Image(type, {{9, 9, 9}, {9, 20, 30}, {9, 40, 2}}, 5, 5);
    ImgRectangularImagePtr view = ViewOf(whole, {6, 6, 7, 7});
    // Pixels are paired in reading order, so a 2 x 2 view can take a row of 4: 20 - 1, 30 - 2, 40
    // - 3 and 2 - 4. The last wraps to 254 in unsigned bytes. The 9s outside the view must
    // survive.
    Utils::Subtract(view, view, Image(type, {{1, 2, 3, 4}}).Get());
    EXPECT_THAT(ValueList(whole.Get()),
                ElementsAre(9, 9, 9, 9, 19, 28, 9, 37, type == IMG_GREY_UBYTE ? 254 : -2));
  }
}

TEST(KaryoImgUtils, SubtractRefusesImagesThatDoNotMatch) {
  ImgRectangularImagePtr ints(2, 2, IMG_GREY_INT, 0, 0), bytes(2, 2, IMG_GREY_UBYTE, 0, 0),
      more(5, 1, IMG_GREY_INT, 0, 0), colours = Image(IMG_GREY_RGBA, {{1}}).Get();
  const std::string prefix = "Assertion in KaryoLib: KaryoImgUtils::Subtract ";
  EXPECT_FAILS(Utils::Subtract(ints, more, more), prefix + "A");
  EXPECT_FAILS(Utils::Subtract(ints, ints, bytes), prefix + "B");
  EXPECT_FAILS(Utils::Subtract(bytes, ints, ints), prefix + "B");
  EXPECT_FAILS(Utils::Subtract(colours, colours, colours), prefix + "C");
}

// Expects `centre` to be in `table`, so the window holds at least one value. Places without a
// value are left out, which shrinks the window at the edges.
double NaiveMedian(const PixelMap& table, Pixel centre, ImgIVertex2 size) {
  std::vector<double> window;
  for (int dy = -size.vtY / 2; dy <= size.vtY / 2; ++dy)
    for (int dx = -size.vtX / 2; dx <= size.vtX / 2; ++dx)
      if (const auto found = table.find({centre.line + dy, centre.column + dx}); found != table.end())
        window.push_back(found->second);
  // One or two values are not sorted: the first in reading order is returned. From three on, an
  // even count takes the upper middle, such as index 2 of 4.
  if (window.size() <= 2) return window.front();
  std::ranges::sort(window);
  return window[window.size() / 2];
}

TEST(KaryoImgUtils, TheMedianAgreesWithSortingEachWindow) {
  Random random(4);
  for (int round = 0; round < 120; ++round) {
    const ImgIBox2 all = round == 0 ? ImgIBox2{-300, 0, 300, 6} : random.Box(16);
    // The narrow range on odd rounds makes ties frequent; even rounds use the whole range of a
    // short.
    const Object whole = round % 2 ? random.Image(all, IMG_GREY_SHORT, 0, 3)
                                   : random.Image(all, IMG_GREY_SHORT, SHRT_MIN, SHRT_MAX);
    const ImgIBox2 inner{all.xMin + random.Int(0, 3), all.yMin + random.Int(0, 3),
                         all.xMax - random.Int(0, 3), all.yMax - random.Int(0, 3)};
    const ImgRectangularImagePtr image = ViewOf(whole, round % 3 && !inner.IsEmpty() ? inner : all);
    const ImgIVertex2 size =
        round < 90 ? ImgIVertex2{5, 5} : ImgIVertex2{2 * random.Int(0, 3) + 1, 2 * random.Int(0, 3) + 1};

    // Taken from the whole image, not the view: the filter has to read neighbours that lie outside
    // the view but still inside the image.
    const PixelMap table = ValuesOf(whole.Get());
    PixelMap expected;
    for (const Pixel pixel : PixelsOf(image)) expected[pixel] = NaiveMedian(table, pixel, size);
    ASSERT_EQ(ValuesOf(Utils::ImgMedianFilter(image, size)), expected) << "round " << round;
  }
}

TEST(KaryoImgUtils, TheMedianTakesShortImagesAndOddWindowsOfAnySize) {
  const ImgRectangularImagePtr shorts = Image(IMG_GREY_SHORT, {{7, 1, 4}}).Get();
  // The window covers the whole row at each pixel, so the sorted 1, 4, 7 gives 4 throughout.
  EXPECT_THAT(ValueList(Utils::ImgMedianFilter(shorts, {INT_MAX, INT_MAX})), ElementsAre(4, 4, 4));
  EXPECT_FAILS(Utils::ImgMedianFilter(shorts, {5, 4}), kAssertionFailed);
  EXPECT_FAILS(Utils::ImgMedianFilter(shorts, {-3, 3}), kAssertionFailed);
  EXPECT_FAILS(Utils::ImgMedianFilter(Image(IMG_GREY_INT, {{1}}).Get(), {1, 1}), kAssertionFailed);
}

TEST(KaryoImgUtils, PixelValuesAreTruncatedWithinTheRangeOfTheirType) {
  const struct {
    ImgGreyType type;
    // For type 0 the upper limit is 2^63, because 2^63 - 1 has no exact double and rounds up.
    double given, stored, least, most;
  } cases[] = {
      {ImgGreyType{0}, -5e9 - 0.5, -5e9, -0x1p63, 0x1p63}, {IMG_GREY_INT, -7.9, -7, INT_MIN, INT_MAX},
      {IMG_GREY_SHORT, -7.9, -7, -32768, 32767},           {IMG_GREY_UBYTE, 254.9, 254, 0, 255},
      {IMG_GREY_FLOAT, 0.1, 0.1f, -FLT_MAX, FLT_MAX},      {IMG_GREY_DOUBLE, 0.1, 0.1, -DBL_MAX, DBL_MAX}};
  ImgPixelV pixel{}, other{};
  for (const auto& [type, given, stored, least, most] : cases) {
    Utils::SetPixelV(&pixel, type, given);
    Utils::SetPixelV(&other, type, most);
    EXPECT_EQ(std::pair(Utils::GetPixelV(pixel), Utils::GetPixelV(other)), std::pair(stored, most));
    Utils::SetMinMaxPixelV(&pixel, &other, type);
    EXPECT_EQ(std::pair(Utils::GetPixelV(pixel), Utils::GetPixelV(other)), std::pair(least, most));
  }
  // The range is tested before truncation: -0.5 and 255.9 are refused although cutting the
  // fraction would give 0 and 255.
  for (const double outside : {-0.5, 255.9, double{NAN}})
    EXPECT_FAILS(Utils::SetPixelV(&pixel, IMG_GREY_UBYTE, outside), kAssertionFailed);
  EXPECT_FAILS(Utils::SetPixelV(&pixel, IMG_GREY_RGBA, 1), "KaryoImgUtils::SetPixelV() unknown type");
  // Relies on the line above: `pixel` held a readable type until then, so the refused call must
  // already have stored the RGBA type.
  EXPECT_FAILS(Utils::GetPixelV(pixel), "KaryoImgUtils::GetPixelV() unknown type");
  EXPECT_FAILS(Utils::SetMinMaxPixelV(&pixel, &other, IMG_GREY_RGBA),
               "KaryoImgUtils::SetMinMaxPixelV() unknown type");
}

TEST(KaryoImgUtils, LookupReadsAViewThroughItsTable) {
  const ImgRectangularImagePtr view =
      ViewOf(Image(IMG_GREY_FLOAT, {{1, 2, 3}, {4, -5.9, 1e30}}, 10, 20), {11, 21, 12, 21});
  // Fractions are cut towards zero and 1e30 is clamped to INT_MAX. Column 10 has a value in the
  // image but lies outside the view, so looking it up gives no valid result.
  EXPECT_EQ(Utils::LookupPixelInt(view, 11, 21).Value(), -5);
  EXPECT_EQ(Utils::LookupPixelInt(view, 12, 21).Value(), INT_MAX);
  EXPECT_FALSE(Utils::LookupPixelInt(view, 10, 21).IsValid() ||
               Utils::LookupPixelInt(view, 11, 22).IsValid());
  EXPECT_FAILS(Utils::LookupPixelInt(Image(IMG_GREY_RGBA, {{1}}).Get(), 0, 0),
               "KaryoImgUtils::LookupPixelInt)_ unknown type");
}

}  // namespace
