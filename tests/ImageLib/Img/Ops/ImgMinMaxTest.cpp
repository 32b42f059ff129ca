/*
 * Checks the minimum and maximum filters over a square window, both as new images and in place.
 * ExpectNaiveExtremes works out each pixel by scanning its window and compares all four functions
 * with the result. The tests feed it random, large and clipped images, then try objects that are
 * not plain rectangles of numbers.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Model/ImgCopy.h"
#include "ImageLib/Img/Ops/ImgClip.h"
#include "ImageLib/Img/Ops/ImgMinMax.h"
#include "support/Shapes.h"

namespace {

void ExpectNaiveExtremes(const Object& image, int halfSize) {
  const ImgIBox2 box = ImgDomainOf(*image).Box();
  const std::vector<double> values = ValueList(image.Get());
  // A negative half size counts as 0, which leaves the image as it is. The upper limit keeps x +
  // reach from overflowing for INT_MAX and still covers the whole of any image less than 1000
  // pixels across.
  const int reach = std::clamp(halfSize, 0, 1000);
  PixelMap minima, maxima;
  for (auto [pixel, value] : ValuesOf(image.Get())) {
    const auto [y, x] = pixel;
    // The window is cut off at the edge of the image, so nothing outside, such as the background,
    // enters an extreme.
    const ImgIBox2 window = box.Intersection({x - reach, y - reach, x + reach, y + reach});
    double min = value, max = value;
    for (int line = window.yMin; line <= window.yMax; ++line) {
      for (int column = window.xMin; column <= window.xMax; ++column) {
        // This index relies on the values lying line by line without gaps, which holds only for a
        // rectangular domain.
        const double neighbour = values[(line - box.yMin) * box.Width() + column - box.xMin];
        min = std::min(min, neighbour);
        max = std::max(max, neighbour);
      }
    }
    minima[pixel] = min;
    maxima[pixel] = max;
  }
  EXPECT_EQ(ValuesOf(ImgTry(ImgMinFilter, image.Get(), halfSize).Get()), minima) << box << ", " << halfSize;
  EXPECT_EQ(ValuesOf(ImgTry(ImgMaxFilter, image.Get(), halfSize).Get()), maxima) << box << ", " << halfSize;

  // Each in-place filter needs its own copy, as the first would otherwise change the input of the
  // second. The results must match the naive ones, so no window may read a neighbour that has
  // already been replaced.
  const Object darkest = ImgTry(ImgCopyObject, image.Get()), brightest = ImgTry(ImgCopyObject, image.Get());
  ASSERT_EQ(ImgMinFilterInPlace(darkest.Get(), halfSize), IMG_ERR_NONE);
  ASSERT_EQ(ImgMaxFilterInPlace(brightest.Get(), halfSize), IMG_ERR_NONE);
  EXPECT_EQ(ValuesOf(darkest.Get()), minima) << box << ", " << halfSize;
  EXPECT_EQ(ValuesOf(brightest.Get()), maxima) << box << ", " << halfSize;
}

TEST(ImgMinMax, AgreesWithNaiveCode) {
  Random random(1);
  for (int round = 0; round < 150; ++round) {
    const ImgGreyType type = kNumericGreyTypes[round % 5];
    const int reach = type == IMG_GREY_UBYTE ? 0 : 30000;
    ExpectNaiveExtremes(random.Image(random.Box(40), type, -reach, 255 + reach), random.Int(-1, 9));
  }
  const Object large = random.Image({-50, -40, 49, 49}, IMG_GREY_SHORT, -30000, 30000);
  ExpectNaiveExtremes(large, 20);
  ExpectNaiveExtremes(random.Image({0, 0, 6, 4}, IMG_GREY_INT), INT_MAX);
}

TEST(ImgMinMax, AClippedImageIsFilteredByItsOwnPixelsAndKeepsItsBackground) {
  const Object image = Random(2).Image({0, 0, 19, 19}, IMG_GREY_SHORT, 1, 999);
  const Object clipped = ImgTry(ImgClipObjToBox2D, image.Get(), ImgIBox2{5, 3, 12, 14});
  // Pixels of the larger image just beyond the clip must not influence the result.
  ExpectNaiveExtremes(clipped, 2);
  EXPECT_EQ(ImgPixelAs<int>(ImgTableOf(*ImgTry(ImgMinFilter, clipped.Get(), 2)).background),
            ImgPixelAs<int>(ImgTableOf(*image).background));
}

TEST(ImgMinMax, TakesOnlyRectanglesOfNumbers) {
  Random random(3);
  // Each object breaks one condition: this one has a rectangular table but a gap in its domain,
  // the next a full rectangle with a ragged table.
  const Object runs = random.Grey(Shape({"#.#"}), IMG_GREY_INT, IMG_GREY_TAB_RECT);
  const Object ragged = random.Grey(Rectangle({0, 0, 1, 1}), IMG_GREY_INT, IMG_GREY_TAB_RAGR);
  EXPECT_EQ(ErrorOf(ImgMinFilter, nullptr, 1), IMG_ERR_OBJECT_NULL);
  EXPECT_EQ(ErrorOf(ImgMinFilter, runs.Get(), 1), IMG_ERR_IMAGE_TYPE);
  EXPECT_EQ(ErrorOf(ImgMaxFilter, ragged.Get(), 1), IMG_ERR_IMAGE_TYPE);
  EXPECT_EQ(ErrorOf(ImgMaxFilter, Image(IMG_GREY_RGBA, {{1}}).Get(), 1), IMG_ERR_GREY_TYPE);

  // The image is a temporary that is gone after this statement, so only the type is read and the
  // pointer is not followed.
  const ImgTypedBuffer start = ImgStartPointer(Image(IMG_GREY_FLOAT, {{1}}).Get(), nullptr);
  EXPECT_EQ(start.type, IMG_GREY_FLOAT);
  EXPECT_FALSE(ImgStartPointer(runs.Get(), nullptr).p);
}

}  // namespace
