/*
 * Checks that KaryoOverlay gives a domain the grey values of an image, against a pixel-by-pixel
 * model on random shapes and then for shared storage.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "State/KaryoOverlay.h"
#include "support/Shapes.h"

namespace {

TEST(KaryoOverlay, ReadsTheBackgroundOutsideTheImage) {
  Random random(1);
  for (int trial = 0; trial < 200; ++trial) {
    const Object shape = random.Shape();
    const Object image = random.Image(random.Box(40), kNumericGreyTypes[trial % 5], 10, 255);
    // The background 7 lies below the drawn values, which start at 10, so the two cannot be
    // confused.
    ASSERT_EQ(ImgSetBackground(image.Get(), ImgPixel(7)), IMG_ERR_NONE);

    const PixelMap values = ValuesOf(image.Get());
    PixelMap expected;
    for (Pixel pixel : PixelsOf(shape.Get())) expected[pixel] = values.contains(pixel) ? values.at(pixel) : 7;
    const ImgObjectPtr overlay =
        KaryoOverlay(ImgDomainObjectPtr(shape.Get()), ImgRectangularImagePtr(image.Get()));
    ASSERT_EQ(ValuesOf(overlay.Get()), expected) << "trial " << trial;
  }
}

TEST(KaryoOverlay, CopiesNoPixelForADomainInsideTheImage) {
  const Object image = Image(IMG_GREY_SHORT, {{1, 2}, {3, 4}});
  const ImgDomainObjectPtr domain(Shape({"#.", "##"}).Get());
  // Equal pointers mean the overlay uses the image's own value table.
  EXPECT_EQ(KaryoOverlay(domain, ImgRectangularImagePtr(image.Get()))->values, image->values);
}

}  // namespace
