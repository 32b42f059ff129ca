/*
 * Checks that enhancing keeps a plane's grey range and pixel type, and that the cache recomputes
 * only what changed. Enhance takes an array of planes and one level per plane; the tests compare
 * handles to see whether a result was reused and pixel values to see whether it differs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "State/KaryoEnhancementCache.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"

namespace {

Object Spread(ImgGreyType type, bool bright) {
  return DrawCounterstain({{40, 30, 60, 0.5}},
                          {.width = 80, .height = 60, .bright = bright, .greyType = type});
}

// Sorts the values and takes the one at size * percent / 100, cut to a whole index: of 80 * 60 =
// 4800 pixels, 99.5 percent is index 4776. The image must not be empty and percent must stay below
// 100, or the index runs past the end.
double Percentile(const ImgObject* image, double percent) {
  std::vector<double> values = ValueList(image);
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(static_cast<double>(values.size()) * percent / 100)];
}

TEST(KaryoEnhancementCache, KeepsTheGreyRangeAndTypeOfAPlane) {
  for (bool bright : {false, true}) {
    SCOPED_TRACE(bright ? "bright" : "dark");
    const Object shorts = Spread(IMG_GREY_SHORT, bright);
    const Object bytes = Spread(IMG_GREY_UBYTE, bright);
    const KaryoEnhancementCache cache(bright);
    const ImgObjectPtr enhanced = cache.Enhance(PlanesOf(shorts), {2}).Elem(0);
    const ImgRectangularImagePtr enhancedBytes = cache.Enhance(PlanesOf(bytes), {2}).Elem(0);

    EXPECT_NE(ValueList(enhanced.Get()), ValueList(shorts.Get()));
    // The two percentiles mirror each other: 30 and 99.5 on a dark background become 70 and 0.5 on
    // a bright one. Each may move by one grey level.
    for (double percent : bright ? std::array{0.5, 70.0} : std::array{30.0, 99.5})
      EXPECT_NEAR(Percentile(enhanced.Get(), percent), Percentile(shorts.Get(), percent), 1) << percent;
    EXPECT_EQ(enhancedBytes.PixelType(), IMG_GREY_UBYTE);
    EXPECT_EQ(ValueList(enhancedBytes.Get()), ValueList(enhanced.Get()));
    EXPECT_EQ(ValueList(shorts.Get()), ValueList(Spread(IMG_GREY_SHORT, bright).Get()));
  }
}

TEST(KaryoEnhancementCache, LeavesABlankPlaneUnmapped) {
  const ImgCompoundArrayPtr blank = PlanesOf(Image(IMG_GREY_SHORT, {{0, 0}, {0, 0}}));
  EXPECT_EQ(ValueList(KaryoEnhancementCache(false).Enhance(blank, {1}).Elem(0).Get()),
            std::vector<double>(4));
}

TEST(KaryoEnhancementCache, ConvolvesOnlyWhatChangedAndSurvivesAFailure) {
  std::vector<Object> images;
  for (int i = 0; i < 3; ++i) images.push_back(Spread(IMG_GREY_SHORT, false));
  const ImgCompoundArrayPtr planes = PlanesOf(images);
  const KaryoEnhancementCache cache(false);

  const ImgCompoundArrayPtr first = cache.Enhance(planes, {0, 1, 1});
  // Level 0 hands back the plane itself, not a copy.
  EXPECT_EQ(first.Elem(0), planes.Elem(0));
  // Both calls ask for a new level on plane 0 and then fail, one on the level 99 and one on a
  // missing third level. The first result must still be the cached one afterwards.
  EXPECT_THROW(cache.Enhance(planes, {2, 1, 99}), const char*);
  EXPECT_FAILS(cache.Enhance(planes, {2, 1}), kAssertionFailed);
  EXPECT_EQ(cache.Enhance(planes, {0, 1, 1}), first);

  // The images are the same but the array is built again, so the reuse of plane 1 depends on plane
  // and level, not on the array.
  const ImgCompoundArrayPtr second = cache.Enhance(PlanesOf(images), {0, 1, 3});
  EXPECT_EQ(second.Elem(1), first.Elem(1));
  EXPECT_NE(ValueList(second.Elem(2).Get()), ValueList(first.Elem(2).Get()));

  cache.PurgeCache();
  EXPECT_NE(cache.Enhance(planes, {0, 1, 3}).Elem(1), second.Elem(1));
}

}  // namespace
