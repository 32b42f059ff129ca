/*
 * Checks that thresholding selects the right pixels, shares the source's values, converts the
 * level to the pixel type and refuses bad input. Random images are compared with sets built pixel
 * by pixel, and a table of cases covers the conversions. One test lowers the process's data limit
 * through DataHeadroom while it thresholds a shape with huge declared bounds.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Ops/ImgThreshold.h"
#include "support/NaiveShapes.h"

namespace {

/// The bytes of data that the process has mapped.
rlim_t DataInUse() {
  std::ifstream status("/proc/self/status");
  // Reads word by word, so the number wanted is the word after the "VmData:" label. It is in
  // kilobytes.
  for (std::string field; status >> field;) {
    if (field == "VmData:") {
      rlim_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  }
  ADD_FAILURE() << "no VmData";
  return 0;
}

/// For its lifetime, the process may map only `headroom` more bytes of data.
class DataHeadroom {
 public:
  explicit DataHeadroom(rlim_t headroom) {
    getrlimit(RLIMIT_DATA, &fSaved);
    rlimit limit = fSaved;
    // Only the soft limit changes, and it may not exceed the hard one. Leaving the hard limit
    // alone lets the destructor restore the old value without privileges.
    limit.rlim_cur = std::min(limit.rlim_max, DataInUse() + headroom);
    EXPECT_EQ(setrlimit(RLIMIT_DATA, &limit), 0);
  }
  ~DataHeadroom() { setrlimit(RLIMIT_DATA, &fSaved); }

 private:
  rlimit fSaved{};
};

Object Selected(const Object& image, ImgPixelV threshold, ImgThresholdMode mode) {
  return ImgTry(ImgThreshold, image.Get(), threshold, mode);
}

TEST(ImgThreshold, AgreesWithNaiveCodeAndSharesTheValues) {
  Random random(1);
  for (int round = 0; round < 150; ++round) {
    const Object shape = round % 4 ? random.Shape() : Rectangle(random.Box(80));
    const Object image = random.Grey(shape, kNumericGreyTypes[round % 5], kTableKinds[round % 3], 0, 6);
    // Levels reach past both ends of the pixel values 0 to 6, so that selections of nothing and of
    // everything occur too.
    const short level = random.Int(-1, 7);
    PixelSet below, atOrAbove, equal;
    for (auto [pixel, value] : ValuesOf(image.Get())) {
      (value < level ? below : atOrAbove).insert(pixel);
      if (value == level) equal.insert(pixel);
    }

    for (const auto& [mode, expected] : {std::pair{IMG_THRESHOLD_BELOW, below},
                                         {IMG_THRESHOLD_AT_OR_ABOVE, atOrAbove},
                                         {IMG_THRESHOLD_EQUAL, equal}}) {
      const Object result = Selected(image, ImgPixel(level), mode);
      ASSERT_TRUE(HasExactly(result, expected)) << "round " << round << ", mode " << mode;
      // An empty selection has no box or values to check.
      if (expected.empty()) continue;
      EXPECT_EQ(ImgDomainOf(*result).Box(), BoundsOf(expected));
      EXPECT_EQ(result->values, image->values);
      EXPECT_EQ(result->assoc, image.Get());
    }
  }
}

TEST(ImgThreshold, TheLevelIsReadInTheTermsOfThePixels) {
  constexpr auto kAbove = IMG_THRESHOLD_AT_OR_ABOVE, kEqual = IMG_THRESHOLD_EQUAL;
  const struct {
    ImgGreyType type;
    std::vector<double> values;
    // For integer pixels a fractional level is truncated towards zero: 99.9 acts as 99, and -0.5
    // as 0. A level out of range must not wrap: 32768 selects no short, and 300 does not equal the
    // byte 44. A colour level counts by the length of its channels, so 4 and 3 give 5.
    ImgPixelV threshold;
    ImgThresholdMode mode;
    // Equality has a tolerance that depends on the type: floats 2^-21 apart match but 2^-17 apart
    // do not, and doubles match at 5e-13 but not at 1e-11. NaN is neither below nor at or above a
    // level. Colour pixels compare by length without alpha: three channels of 60 give about 103.9
    // and pass 100, three of 50 give about 86.6.
    std::vector<double> expected;
  } cases[] = {
      {IMG_GREY_INT, {98, 99, 100}, ImgPixel(99.9f), kAbove, {99, 100}},
      {IMG_GREY_SHORT, {-1, 0}, ImgPixel(-0.5), kAbove, {0}},
      {IMG_GREY_SHORT, {-32768, 32767}, ImgPixel(32768), kAbove, {}},
      {IMG_GREY_SHORT, {-32768, 32767}, ImgPixel(-1e300), kAbove, {-32768, 32767}},
      {IMG_GREY_UBYTE, {44, 255}, ImgPixel(300), kEqual, {}},
      {IMG_GREY_UBYTE, {4, 5}, ImgPixel<ImgRgba>(0xFF000403), kAbove, {5}},
      {IMG_GREY_FLOAT, {1 + 0x1p-21, 1 + 0x1p-17}, ImgPixel(1), kEqual, {1 + 0x1p-21}},
      {IMG_GREY_DOUBLE, {1 - 5e-13, 1 - 1e-11}, ImgPixel(1), kEqual, {1 - 5e-13}},
      {IMG_GREY_DOUBLE, {NAN, 0}, ImgPixel(1), IMG_THRESHOLD_BELOW, {0}},
      {IMG_GREY_DOUBLE, {NAN, 2}, ImgPixel(1), kAbove, {2}},
      {IMG_GREY_RGBA, {0x003C3C3C, 0xFF323232}, ImgPixel(100), kAbove, {0x003C3C3C}},
  };
  for (const auto& [type, values, threshold, mode, expected] : cases)
    EXPECT_EQ(ValueList(Selected(Image(type, {values}), threshold, mode).Get()), expected) << values[0];
}

TEST(ImgThreshold, NeedsMemoryForTheRunsNotForTheDeclaredBounds) {
  ImgDomainBuilder runs;
  runs.Add(0, 5, 6);
  // One run of two pixels sits in bounds two billion columns wide. Even one byte per declared
  // column would far exceed the 256 MiB allowed below.
  const Object shape = runs.ObjectWithin({-1'000'000'000, 0, 1'000'000'000, 0});
  Random random(1);
  const Object image = random.Grey(shape, IMG_GREY_SHORT, IMG_GREY_TAB_RAGR, 7, 7);
  ImgErrorNum err;
  // The limit ends with this lambda, so the checks that follow can allocate freely.
  const Object selected = [&] {
    const DataHeadroom headroom(256 << 20);
    return Object(ImgThreshold(image.Get(), ImgPixel(7), IMG_THRESHOLD_AT_OR_ABOVE, &err));
  }();
  EXPECT_EQ(err, IMG_ERR_NONE);
  EXPECT_EQ(PixelsOf(selected.Get()), PixelsOf(shape.Get()));
}

TEST(ImgThreshold, RefusesWhatItCannotCompare) {
  const Object image = Image(IMG_GREY_INT, {{1}});
  const ImgPixelV level = ImgPixel(0);
  EXPECT_EQ(ErrorOf(ImgThreshold, nullptr, level, IMG_THRESHOLD_BELOW), IMG_ERR_OBJECT_NULL);
  // Mode 3 is invalid as well, so this also fixes the order of checks: missing values are reported
  // before a bad mode.
  EXPECT_EQ(ErrorOf(ImgThreshold, Shape({"#"}).Get(), level, ImgThresholdMode{3}), IMG_ERR_VALUES_NULL);
  for (int mode : {-1, 3})
    EXPECT_EQ(ErrorOf(ImgThreshold, image.Get(), level, ImgThresholdMode{mode}), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgThreshold, image.Get(), ImgPixelV{ImgGreyType{6}, {}}, IMG_THRESHOLD_BELOW),
            IMG_ERR_GREY_TYPE);
  EXPECT_EQ(Selected(ImgEmptyObject(), level, IMG_THRESHOLD_BELOW)->type, IMG_EMPTY_OBJ);
}

}  // namespace
