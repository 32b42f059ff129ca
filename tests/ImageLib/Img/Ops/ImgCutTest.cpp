/*
 * Tests operations that cut a region out of an object: clipping to a box, copying a box into a new
 * value table or an array, and weighting by a window function. Clipping shares the value table,
 * while cutting converts the values to a requested type and fills the rest of the box with
 * background. Results are compared with pixel maps or short value lists. Vertices are given as
 * line, column, and boxes as xMin, yMin, xMax, yMax.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "ImageLib/Img/Ops/ImgClip.h"
#include "ImageLib/Img/Ops/ImgCut.h"
#include "ImageLib/Img/Ops/ImgWindow.h"
#include "support/NaiveShapes.h"

namespace {

using Values = std::vector<double>;

TEST(ImgClip, KeepsThePixelsInTheBoxAndSharesTheValues) {
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    const Object shape = round % 4 ? random.Shape() : Rectangle(random.Box());
    const Object image = random.Grey(shape, IMG_GREY_SHORT, kTableKinds[round % 3]);
    const ImgIBox2 box = random.Box();
    PixelSet inside = PixelsOf(image.Get());
    std::erase_if(inside, [&](Pixel pixel) { return !box.Contains(pixel.column, pixel.line); });

    const Object clipped = ImgTry(ImgClipObjToBox2D, image.Get(), box);
    ASSERT_TRUE(HasExactly(clipped, inside)) << Picture(image) << box;
    // With no pixel left there are no bounds to compare.
    if (inside.empty()) continue;
    const ImgIBox2 tight = BoundsOf(inside), common = box.Intersection(ImgDomainOf(*image).Box());
    // Columns shrink to the remaining pixels, but lines do not: the result keeps all lines common
    // to both boxes, even if the first or last of them is empty.
    EXPECT_EQ(ImgDomainOf(*clipped).Box(), (ImgIBox2{tight.xMin, common.yMin, tight.xMax, common.yMax}));
    EXPECT_EQ(ImgDomainOf(*clipped).IsRect(), ImgDomainOf(*image).IsRect());
    EXPECT_EQ(clipped->values, image->values);
  }
}

TEST(ImgCut, ConvertsTheValuesAndFillsTheRestWithTheBackground) {
  Random random(2);
  for (int round = 0; round < 150; ++round) {
    const Object image = random.Grey(random.Shape(), kNumericGreyTypes[round % 5], kTableKinds[round % 3]);
    const ImgGreyType type = kGreyTypes[random.Int(0, 5)];
    const ImgIBox2 box = random.Box();
    const PixelMap values = ValuesOf(image.Get());
    const double background = ImgPixelAs<double>(ImgTableOf(*image).background);
    PixelMap expected;
    for (const Pixel pixel : PixelsOf(Rectangle(box).Get())) {
      expected[pixel] = ImgWithGreyType(type, [&]<class Grey>() -> double {
        // The background goes through the same conversion as the pixels, so it too must end up as
        // a value of the requested type.
        return ImgConvertGrey<Grey>(values.contains(pixel) ? values.at(pixel) : background);
      });
    }
    ASSERT_EQ(ValuesOf(ImgTry(ImgCutObjToBox2D, image.Get(), box, type, 0, 0, 0).Get()), expected) << round;
  }
}

TEST(ImgCut, AShapeBecomesAMaskOverAnyBackgroundAndInTheCallersBuffer) {
  const Object shape = Shape({"#.#"});
  const ImgIBox2 box{0, 0, 3, 0};
  // An object without values counts as 1 inside its domain and 0 elsewhere. The box reaches one
  // column beyond the shape to show this.
  EXPECT_EQ(ValueList(ImgTry(ImgCutObjToBox2D, shape.Get(), box, IMG_GREY_FLOAT, 0, 0, 0).Get()),
            (Values{1, 0, 1, 0}));
  std::vector<short> buffer(4);
  // The returned object is dropped at once, yet the buffer remains valid: memory given by the
  // caller stays the caller's.
  ImgTry(ImgCutObjToValBgBox2D, shape.Get(), box, IMG_GREY_SHORT, buffer.data(), 0, 0, 0, 0, 1,
         ImgPixel(-7.0));
  EXPECT_EQ(buffer, (std::vector<short>{1, -7, 1, -7}));
}

TEST(ImgCut, AnEmptyBoxGivesNothingAndAnImpossibleOneIsRefused) {
  const Object image = Image(IMG_GREY_INT, {{1}});
  const auto cut = [&](ImgIBox2 box, ImgGreyType type) {
    return ImgTry(ImgCutObjToBox2D, image.Get(), box, type, 0, 0, 0);
  };
  // A box whose xMin exceeds its xMax is empty and no error, whereas a width from INT_MIN to
  // INT_MAX does not fit an int.
  EXPECT_EQ(cut({1, 0, 0, 0}, IMG_GREY_INT)->type, IMG_EMPTY_OBJ);
  EXPECT_EQ(ImgStatusOf([&] { cut({0, 0, 0, 0}, ImgGreyType{6}); }), IMG_ERR_GREY_TYPE);
  EXPECT_EQ(ImgStatusOf([&] { cut({INT_MIN, 0, INT_MAX, 0}, IMG_GREY_INT); }), IMG_ERR_PARAM_DATA);
}

TEST(ImgToArray2D, MakesOneBlockOrFillsTheCallers) {
  const Object image = Image(IMG_GREY_UBYTE, {{1, 2}, {3, 4}}, 5, -1);
  double** lines = nullptr;
  // A null pointer asks for a new array. Size and origin are line first: two lines of three
  // columns from line -1, column 5, where the image begins.
  ASSERT_EQ(ImgToArray2D(&lines, image.Get(), {2, 3}, {-1, 5}, 0, IMG_GREY_DOUBLE), IMG_ERR_NONE);
  const MemDouble2Array array(lines);
  // The lines lie end to end in one block, which is why the six values can be read from array[0].
  EXPECT_EQ(array[1], array[0] + 3);
  EXPECT_EQ(Values(array[0], array[0] + 6), (Values{1, 2, 0, 3, 4, 0}));

  ASSERT_EQ(ImgToArray2D(&lines, image.Get(), {2, 3}, {0, 4}, 0, IMG_GREY_DOUBLE), IMG_ERR_NONE);
  EXPECT_EQ(Values(array[0], array[0] + 6), (Values{0, 3, 4, 0, 0, 0}));
  EXPECT_EQ(ImgToArray2D(&lines, image.Get(), {2, 3}, {0, 4}, 0, IMG_GREY_INT), IMG_ERR_GREY_TYPE);
}

TEST(ImgToArray2D, NoiseHasTheObjectsMeanAndDeviation) {
  constexpr int kWidth = 4000;
  double** lines = nullptr;
  // The mean is 100 and the squared differences add up to 200. Divided by n - 1 = 2 this gives
  // 100, a deviation of 10.
  const Object image = Image(IMG_GREY_INT, {{90, 100, 110}});
  ASSERT_EQ(ImgToArray2D(&lines, image.Get(), {1, kWidth}, {1, 0}, 1, IMG_GREY_DOUBLE), IMG_ERR_NONE);
  const MemDouble2Array array(lines);
  double sum = 0, squares = 0;
  for (double value : std::span(array[0], kWidth)) {
    sum += value;
    squares += (value - 100) * (value - 100);
  }
  // The mean of 4000 such values has a standard error of about 0.16, so 0.5 leaves room for
  // chance.
  EXPECT_NEAR(sum / kWidth, 100, 0.5);
  EXPECT_NEAR(std::sqrt(squares / kWidth), 10, 0.5);
}

TEST(ImgWindow, WeighsEachPixelByItsDistanceWithinTheEllipse) {
  using std::numbers::pi;
  const std::pair<ImgWindowFunction, double (*)(double)> profiles[] = {
      {IMG_WINDOWFN_BLACKMAN, [](double r) { return .42 + .5 * cos(pi * r) + .08 * cos(2 * pi * r); }},
      {IMG_WINDOWFN_HAMMING, [](double r) { return .54 + .46 * cos(pi * r); }},
      {IMG_WINDOWFN_HANNING, [](double r) { return .5 + .5 * cos(pi * r); }},
      {IMG_WINDOWFN_PARZEN, [](double r) { return 1 - r; }},
      {IMG_WINDOWFN_WELCH, [](double r) { return 1 - r * r; }},
  };
  // The ellipse spans 7 lines and 11 columns to either side of line -2, column 3, hence the box
  // from -8, -9 to 14, 5.
  const ImgIVertex2 origin{-2, 3}, radii{7, 11};
  Random random(3);
  for (const auto& [function, profile] : profiles) {
    for (const ImgGreyType type : kNumericGreyTypes) {
      const Object image = random.Image({-20, -20, 20, 20}, type, type == IMG_GREY_UBYTE ? 0 : -255, 255);
      const PixelMap values = ValuesOf(image.Get());
      // Must come before the call in place, which overwrites the image. The unweighted values were
      // saved in the map for both comparisons.
      const Object whole = ImgTry(ImgWindow, image.Get(), function, origin, radii);
      EXPECT_EQ(ImgDomainOf(*whole).Box(), (ImgIBox2{-8, -9, 14, 5}));
      // In place the origin need not be the centre.
      ASSERT_EQ(ImgWindowApplyFn(image.Get(), origin, radii, function), IMG_ERR_NONE);

      for (const Object* windowed : {&whole, &image}) {
        for (auto [pixel, value] : ValuesOf(windowed->Get())) {
          const double r = std::hypot((pixel.line - origin.vtY) / 7., (pixel.column - origin.vtX) / 11.);
          // The rim itself counts as outside: Hamming would still give .08 at r = 1, but 0 is
          // expected. Integer types may differ by half a unit through rounding.
          ASSERT_NEAR(value, r < 1 ? values.at(pixel) * profile(r) : 0,
                      ImgIsIntegerGreyType(type) ? 0.5001 : 1e-4)
              << function << ' ' << pixel;
        }
      }
    }
  }
}

TEST(ImgWindow, HalvesRoundAwayFromZeroAndTheCentreKeepsAnExtremeValue) {
  const auto windowed = [](const Values& values, ImgWindowFunction function) {
    // The values start at column -1 and the column radius is 2, so the neighbours of the centre
    // lie at r = 0.5. Parzen halves them, and -2.5 and 2.5 become -3 and 3. The weight at the
    // centre is 1, so INT_MIN and INT_MAX must come back unchanged.
    const Object image = Image(IMG_GREY_INT, {values}, -1, 0);
    EXPECT_EQ(ImgWindowApplyFn(image.Get(), {0, 0}, {1, 2}, function), IMG_ERR_NONE);
    return ValueList(image.Get());
  };
  EXPECT_EQ(windowed({-5, INT_MIN, 5}, IMG_WINDOWFN_PARZEN), (Values{-3, INT_MIN, 3}));
  EXPECT_EQ(windowed({0, INT_MAX}, IMG_WINDOWFN_HAMMING), (Values{0, INT_MAX}));
}

TEST(ImgWindow, TheRectangleOnlyCutsAndNoRadiusGivesNothing) {
  const Object image = Image(IMG_GREY_INT, {{1, 2}, {3, 4}});
  const auto window = [&](ImgIVertex2 radii) {
    return ImgTry(ImgWindow, image.Get(), IMG_WINDOWFN_RECTANGLE, ImgIVertex2{0, 0}, radii);
  };
  // The result covers lines and columns -1 to 1, with 0 where the image has no pixel. The corner
  // value 4 stays although it lies outside the ellipse, since the rectangle does no weighting.
  EXPECT_EQ(ValueList(window({1, 1}).Get()), (Values{0, 0, 0, 0, 1, 2, 0, 3, 4}));
  EXPECT_EQ(window({0, 1})->type, IMG_EMPTY_OBJ);
  // A radius of INT_MAX would make a box wider than an int can count.
  EXPECT_EQ(ImgStatusOf([&] { window({1, INT_MAX}); }), IMG_ERR_PARAM_DATA);
}

}  // namespace
