/*
 * Checks the statistics of grey values and the operations that change them in place: setting,
 * remapping, normalising and inverting. After builds a one-line image, runs an operation on it and
 * returns the pixels as doubles, so many tests read as one list going in and another coming out.
 * Stats makes its call while it is being constructed and keeps what came back. After expects
 * success, so tests of refusals build their own images and compare the error code.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgGreyRange.h"
#include "ImageLib/Img/Ops/ImgGreyStats.h"
#include "support/NaiveShapes.h"

namespace {

using Values = std::vector<double>;

/// One line of values after an operation in place.
template <class Operation, class... Arguments>
Values After(ImgGreyType type, const Values& values, Operation operation, Arguments... arguments) {
  const Object image = Image(type, {values});
  EXPECT_EQ(operation(image.Get(), arguments...), IMG_ERR_NONE);
  return ValueList(image.Get());
}

Values Remapped(ImgGreyType type, const Values& values, int min, int max, int newMin, int newMax,
                int dither = 0) {
  return After(type, values, ImgGreySetRange, ImgPixel(min), ImgPixel(max), ImgPixel(newMin),
               ImgPixel(newMax), dither);
}

struct Stats {
  ImgGreyType type{};
  double min = 0, max = 0, sum = 0, sumOfSquares = 0, mean = 0, deviation = 0;
  ImgErrorNum err{};
  // Declared last because members are initialised in order of declaration: the call that fills the
  // others runs as the initialiser of count, and a member declared after it would have its result
  // overwritten by its own default.
  int count;

  explicit Stats(const Object& object)
      : count(ImgGreyStats(object.Get(), &type, &min, &max, &sum, &sumOfSquares, &mean, &deviation, &err)) {}
};

TEST(ImgGreyStats, SumsAndExtremesAgreeWithNaiveCode) {
  Random random(1);
  for (int round = 0; round < 60; ++round) {
    // 5 and 3 share no factor, so type and table kind go through all 15 pairs, four times each in
    // 60 rounds.
    const ImgGreyType type = kNumericGreyTypes[round % 5];
    const Object image = random.Grey(random.Shape(random.Box(70)), type, kTableKinds[round % 3],
                                     type == IMG_GREY_UBYTE ? 9 : -30000, 250);
    const Values values = ValueList(image.Get());
    const auto [min, max] = std::ranges::minmax(values);
    double sum = 0, sumOfSquares = 0;
    for (double value : values) {
      sum += value;
      sumOfSquares += value * value;
    }

    const Stats stats(image);
    EXPECT_EQ(std::tuple(stats.count, stats.type, stats.min, stats.max, stats.sum, stats.sumOfSquares),
              std::tuple(std::ssize(values), type, min, max, sum, sumOfSquares));
    ImgPixelV low, high;
    ASSERT_EQ(ImgGreyRange(image.Get(), &low, &high), IMG_ERR_NONE);
    EXPECT_EQ(std::tuple(low.type, ImgPixelAs<double>(low), ImgPixelAs<double>(high)),
              std::tuple(type, min, max));
  }
}

TEST(ImgGreyStats, TheDeviationIsTheSamplesAndNeverUndefined) {
  const Stats four(Image(IMG_GREY_UBYTE, {{1, 2, 3, 4}}));
  EXPECT_EQ(four.mean, 2.5);
  // The squared distances from 2.5 add up to 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by n - 1 = 3.
  EXPECT_DOUBLE_EQ(four.deviation, std::sqrt(5. / 3));
  // Equal values make the variance a difference of nearly equal sums, which rounding can push
  // below zero, and a single value makes n - 1 zero. Either could yield NaN, which EXPECT_NEAR
  // rejects.
  for (int count = 1; count < 30; ++count)
    EXPECT_NEAR(Stats(Image(IMG_GREY_DOUBLE, {Values(count, 0.1)})).deviation, 0, 1e-8) << count;
}

TEST(ImgGreyStats, NoPixelsAreCountedButAnEmptyObjectIsRefused) {
  const Stats none(ImgDomainObject(ShapeWithoutRuns()->domain, Image(IMG_GREY_INT, {{1}})->values));
  EXPECT_EQ(std::tuple(none.count, none.mean, none.type), std::tuple(0, -1, kImgNoGreyType));
  // An error gives a count of -1, which sets it apart from the valid count of 0 above.
  const Stats empty(ImgEmptyObject());
  EXPECT_EQ(std::tuple(empty.count, empty.err), std::tuple(-1, IMG_ERR_DOMAIN_NULL));
}

TEST(ImgGreyStats, ColoursCountByModulusAndRangeByChannel) {
  // The modulus leaves out the top byte: 0xFF000403 gives sqrt(3² + 4²) = 5 and 0x000C0005 gives
  // sqrt(5² + 12²) = 13.
  EXPECT_EQ(Stats(Image(IMG_GREY_RGBA, {{0xFF000403, 0x000C0005}})).sum, 5 + 13);
  ImgPixelV min, max;
  ASSERT_EQ(ImgGreyRange(Image(IMG_GREY_RGBA, {{0xFF1EC80A, 0xF05A6432}}).Get(), &min, &max), IMG_ERR_NONE);
  // The extremes are put together channel by channel, so neither is a pixel of the image: the
  // least top byte, F0, comes from the second pixel and the least low byte, 0A, from the first.
  EXPECT_EQ(min.value.As<ImgRgba>(), 0xF01E640A);
  EXPECT_EQ(max.value.As<ImgRgba>(), 0xFF5AC832);
}

TEST(ImgGreySetRange, RoundsAndSaturates) {
  // The factor is 2, so 0 becomes -20 and 160 becomes 300. Without dither the limits are those of
  // the pixel type, not of the new range, hence 255 and not 200.
  EXPECT_EQ(Remapped(IMG_GREY_UBYTE, {0, 50, 160}, 10, 110, 0, 200), (Values{0, 80, 255}));
  EXPECT_EQ(Remapped(IMG_GREY_SHORT, {-400, 400}, 0, 1, 0, 100), (Values{-32768, 32767}));
  // Halves round away from zero: -0.5 becomes -1, 0.5 becomes 1 and 1.5 becomes 2.
  EXPECT_EQ(Remapped(IMG_GREY_INT, {-1, 1, 3}, 0, 2, 0, 1), (Values{-1, 1, 2}));
  EXPECT_EQ(Remapped(IMG_GREY_FLOAT, {-1, 1, 3}, 0, 2, 1, 0), (Values{1.5, 0.5, -0.5}));
}

TEST(ImgGreySetRange, AColourTakesItsArgumentsAsPackedAndEachChannelFromItsFactor) {
  const auto colour = ImgPixel<ImgRgba>;
  // In double arithmetic 1.0 / 49 * 49 falls just short of 1, so a factor worked out first and a
  // truncated product give 0. Rounding, or multiplying before dividing, would give 1 for the first
  // pixel.
  EXPECT_EQ(After(IMG_GREY_RGBA, {49, 48}, ImgGreySetRange, colour(0), colour(49), colour(0), colour(1), 0),
            (Values{0, 0}));
  // Read as a packed colour, 255 is 0x000000FF. Only the low channel therefore has a source range,
  // 0 to 255, and keeps its 0x64; the other three have the range 0 to 0 and end as 0.
  EXPECT_EQ(Remapped(IMG_GREY_RGBA, {0x64646464}, 0, 255, 0, 255), Values{0x64});
}

TEST(ImgGreySetRange, AnEmptySourceRangeChangesNothing) {
  const Object flat = Image(IMG_GREY_SHORT, {{7, 7}});
  EXPECT_EQ(ImgGreyNormalise(flat.Get(), 0), IMG_ERR_FLOAT_DATA);
  EXPECT_EQ(ValueList(flat.Get()), (Values{7, 7}));
}

TEST(ImgGreySetRange, DitherIsRepeatableStaysInRangeAndOnlyServesAStretch) {
  const Values middle(2000, 5);
  const Values dithered = Remapped(IMG_GREY_DOUBLE, middle, 0, 10, 0, 200, 1);
  EXPECT_EQ(dithered, Remapped(IMG_GREY_DOUBLE, middle, 0, 10, 0, 200, 1));
  const Stats stats(Image(IMG_GREY_DOUBLE, {dithered}));
  // The noise has a deviation of about 2, so the mean of 2000 pixels strays by about 2 /
  // sqrt(2000) = 0.045, well within the tolerance.
  EXPECT_NEAR(stats.mean, 100, 0.2);
  EXPECT_NEAR(stats.deviation, 2, 0.2);

  // With dither the new range itself is the limit: -9 maps to -180 and 19 to 380, too far out for
  // the noise to matter, and they stop at 0 and 200. The next case has the ends swapped and must
  // stop at the same two values.
  EXPECT_EQ(Remapped(IMG_GREY_SHORT, {-9, 19}, 0, 10, 0, 200, 1), (Values{0, 200}));
  EXPECT_EQ(Remapped(IMG_GREY_SHORT, {-9, 19}, 0, 10, 200, 0, 1), (Values{200, 0}));
  // A factor of 0.5 is no stretch, so neither noise nor limit applies: 19 becomes 9.5 although the
  // new range ends at 5.
  EXPECT_EQ(Remapped(IMG_GREY_DOUBLE, {5, 19}, 0, 10, 0, 5, 1), (Values{2.5, 9.5}));
}

TEST(ImgGreyNormalise, StretchesNumbersAndEachChannelOfAColour) {
  EXPECT_EQ(After(IMG_GREY_SHORT, {100, 200, 300}, ImgGreyNormalise, 0), (Values{0, 128, 255}));
  // Colours truncate where shorts round: the middle value 127.5 is 0x7F here and 128 above. The
  // channel that is 07 throughout becomes 0 without an error, and the top byte is set to FF
  // whatever it held.
  EXPECT_EQ(After(IMG_GREY_RGBA, {0x01070A00, 0x02070901, 0x03070802}, ImgGreyNormalise, 0),
            (Values{0xFF00FF00, 0xFF007F7F, 0xFF0000FF}));
}

TEST(ImgGreyInvertMinMax, ReflectsAboutTheMiddleAndWraps) {
  const auto inverted = [](ImgGreyType type, const Values& values, auto min, auto max) {
    return After(type, values, ImgGreyInvertMinMax, ImgPixel(min), ImgPixel(max));
  };
  // Each value becomes min + max - value, so 211 gives 210 - 211 = -1, which wraps to 255 instead
  // of stopping at 0.
  EXPECT_EQ(inverted(IMG_GREY_UBYTE, {10, 50, 200, 211}, 10, 200), (Values{200, 160, 10, 255}));
  // The sum 1 + INT_MAX does not fit an int, yet both results must be exact.
  EXPECT_EQ(inverted(IMG_GREY_INT, {1, INT_MAX}, 1, INT_MAX), (Values{INT_MAX, 1}));
  EXPECT_EQ(inverted(IMG_GREY_FLOAT, {0.25}, -1, 2), Values{0.75});
  // The top byte 12 is kept, while the low one becomes 01 + 30 - 03 = 2E in hexadecimal.
  EXPECT_EQ(inverted(IMG_GREY_RGBA, {0x12010203}, 0x00000001u, 0xFF102030u), Values{0x120F1E2E});
}

TEST(ImgGreySetValue, SaturatesAndTouchesOnlyTheDomain) {
  const Object image = Image(IMG_GREY_UBYTE, {{1, 2, 3}});
  // Both objects use one value table, so a write through the two-pixel domain shows in the image,
  // where the middle pixel must stay 2.
  const Object ends = ImgDomainObject(Shape({"#.#"})->domain, image->values);
  EXPECT_EQ(ImgGreySetValue(ends.Get(), ImgPixel(300)), IMG_ERR_NONE);
  EXPECT_EQ(ValueList(image.Get()), (Values{255, 2, 255}));
  EXPECT_EQ(ImgGreySetValue(ImgEmptyObject().Get(), ImgPixel(0)), IMG_ERR_NONE);
  EXPECT_EQ(ImgGreySetValue(Shape({"#"}).Get(), ImgPixel(0)), IMG_ERR_VALUES_NULL);
}

TEST(ImgGreyRange, AnArgumentOfAnUnknownTypeIsRefusedAndChangesNothing) {
  const ImgPixelV unknown{ImgGreyType{6}, ImgGreyValueUnion(7)}, one = ImgPixel(1), nine = ImgPixel(9);
  const auto refused = [](ImgGreyType type, auto operation, auto... arguments) {
    const Object image = Image(type, {{3, 5}});
    return std::pair(operation(image.Get(), arguments...), ValueList(image.Get()));
  };
  const std::pair expected(IMG_ERR_VALUES_TYPE, Values{3, 5});
  for (ImgGreyType type : kNumericGreyTypes) {
    EXPECT_EQ(refused(type, ImgGreySetValue, unknown), expected) << type;
    EXPECT_EQ(refused(type, ImgGreyInvertMinMax, unknown, nine), expected) << type;
    EXPECT_EQ(refused(type, ImgGreyInvertMinMax, one, unknown), expected) << type;
    EXPECT_EQ(refused(type, ImgGreySetRange, one, nine, one, unknown, 0), expected) << type;
    EXPECT_EQ(refused(type, ImgGreySetRange, unknown, nine, one, nine, 1), expected) << type;
  }
  EXPECT_EQ(refused(IMG_GREY_RGBA, ImgGreySetValue, unknown), std::pair(IMG_ERR_VALUES_TYPE, Values{3, 5}));
}

TEST(ImgGreyRange, ChangesAskAboutTheTableBeforeTheDomainAndTheRangeAlsoAboutItsArguments) {
  const ImgPixelV unknown{ImgGreyType{6}, ImgGreyValueUnion(7)}, one = ImgPixel(1), nine = ImgPixel(9);
  // The domain is spoilt every time and the table or an argument may be too, so the code that
  // comes back tells which check ran first.
  const auto error = [](int tableType, auto operation, auto... arguments) {
    const Object image = Image(IMG_GREY_UBYTE, {{3, 5}});
    image->domain->type = 7;
    image->values->type = tableType;
    return operation(image.Get(), arguments...);
  };
  constexpr int kTiled = 10 * IMG_GREY_TAB_TILED + IMG_GREY_UBYTE,
                kRagged = 10 * IMG_GREY_TAB_RAGR + IMG_GREY_UBYTE;
  // A tiled table is refused before the bad domain is noticed. A ragged one passes, and then the
  // operations differ: setting and inverting report the domain even with an unknown argument,
  // while the remapping first refuses an unknown argument or the empty source range 1 to 1, and
  // reports the domain only when its arguments are sound.
  const std::pair<ImgErrorNum, ImgErrorNum> cases[] = {
      {error(kTiled, ImgGreySetValue, one), IMG_ERR_VALUES_TYPE},
      {error(kTiled, ImgGreyInvertMinMax, one, nine), IMG_ERR_VALUES_TYPE},
      {error(kTiled, ImgGreySetRange, one, nine, one, nine, 0), IMG_ERR_VALUES_TYPE},
      {error(kRagged, ImgGreySetValue, unknown), IMG_ERR_DOMAIN_TYPE},
      {error(kRagged, ImgGreyInvertMinMax, unknown, nine), IMG_ERR_DOMAIN_TYPE},
      {error(kRagged, ImgGreySetRange, unknown, nine, one, nine, 0), IMG_ERR_VALUES_TYPE},
      {error(kRagged, ImgGreySetRange, one, one, one, nine, 0), IMG_ERR_FLOAT_DATA},
      {error(kRagged, ImgGreySetRange, one, nine, one, nine, 0), IMG_ERR_DOMAIN_TYPE},
  };
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

}  // namespace
