/*
 * Tests convolution with integer kernels and ImgSeqPar, the general scan that computes a pixel
 * from its neighbourhood. Convolution is run by its own function into a new object, through
 * ImgSeqPar, and in place, and all three must match a direct sum over a pixel map. A second set of
 * tests checks sequential scans, where a pixel sees results already written.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgConvolve.h"
#include "support/Shapes.h"

namespace {

// Pixels outside the domain count as background, as they do in the tested code.
int ValueAt(const PixelMap& values, Pixel pixel, int background) {
  const auto found = values.find(pixel);
  return found == values.end() ? background : static_cast<int>(found->second);
}

PixelMap NaiveConvolution(const Object& image, const ImgConvolution& kernel) {
  const ImgGreyTable& table = ImgTableOf(*image);
  const PixelMap values = ValuesOf(image.Get());
  const int background = ImgPixelAs<int>(table.background);
  PixelMap results;
  for (const auto& [pixel, unused] : values) {
    int sum = 0;
    for (int i = 0; i < kernel.rows * kernel.cols; ++i) {
      // Unrolls the row-wise coefficients around the centre, without mirroring the kernel. With 3
      // columns and 1 row, i = 0, 1, 2 gives dx = -1, 0, 1 and dy = 0.
      const int dy = i / kernel.cols - kernel.rows / 2, dx = i % kernel.cols - kernel.cols / 2;
      sum += kernel.coeffs[i] * ValueAt(values, {pixel.line + dy, pixel.column + dx}, background);
    }
    // The order matters: the division truncates, then the offset is added, then the absolute value
    // is taken, and saturation comes last. A sum of -7 with divisor 2 and offset 1 gives -3 + 1 =
    // -2, or 2 with the flag. A divisor of 0 gives 0.
    const int value = kernel.divisor ? sum / kernel.divisor + kernel.offset : 0;
    results[pixel] = ImgWithNumericGreyType(table.GreyType(), [&]<class Grey>() -> double {
      return Saturate<Grey>(kernel.absFlag ? std::abs(value) : value);
    });
  }
  return results;
}

TEST(ImgConvolve, ByLinesByPixelsAndInPlaceAgreeWithNaiveCode) {
  Random random(1);
  for (int round = 0; round < 120; ++round) {
    const Object shape = round % 4 ? random.Shape() : Rectangle(random.Box(round % 8 ? 24 : 70));
    const ImgGreyType type = kNumericGreyTypes[random.Int(0, 2)];
    const int reach = type == IMG_GREY_UBYTE ? 0 : 3000;
    const Object image = random.Grey(shape, type, kTableKinds[round % 3], -reach, 255 + reach);

    // Both sizes are odd, so that the kernel has a centre. The width is at most 5, but every tenth
    // round allows up to 15.
    const int cols = 2 * random.Int(0, round % 10 ? 2 : 7) + 1, rows = 2 * random.Int(0, 4) + 1;
    std::vector<int> coeffs(cols * rows);
    for (int& coeff : coeffs) coeff = random.Int(-3, 3);
    // Two rounds in five use a plain sum; the others draw a divisor that may be negative or 0, an
    // offset and the absolute-value flag.
    const ImgConvolution kernel =
        round % 5 < 2
            ? ImgConvolution{IMG_CONVOLVE_INT, 1, cols, rows, coeffs.data(), 1, 0, 0}
            : ImgConvolution{IMG_CONVOLVE_INT,  1,        cols, rows, coeffs.data(), random.Int(-2, 5),
                             random.Int(-1, 1), round % 2};
    const PixelMap expected = NaiveConvolution(image, kernel);

    ASSERT_EQ(ValuesOf(ImgTry(ImgConvolveObj, image.Get(), &kernel, 1).Get()), expected) << round;
    const Object byPixels =
        ImgTry(ImgSeqPar, image.Get(), 1, 0, IMG_RASTERDIR_UP_LEFT, std::max(cols, rows) / 2,
               ImgPixelAs<int>(ImgTableOf(*image).background), &kernel, ImgConvolveSeqParFn);
    ASSERT_EQ(ValuesOf(byPixels.Get()), expected) << round;
    // Runs last because it overwrites the image that the other two ways read. The returned object
    // must be the input itself.
    ASSERT_EQ(ImgTry(ImgConvolveObj, image.Get(), &kernel, 0).Get(), image.Get());
    ASSERT_EQ(ValuesOf(image.Get()), expected) << round;
  }
}

TEST(ImgConvolve, RefusesAnythingButIntegersAndSmallKernels) {
  // Seventeen coefficients back the widest kernel asked for below, one step beyond the 15 columns
  // used above.
  const std::vector<int> ones(17, 1);
  const auto errorOf = [&](ImgGreyType type, int kernelType, int cols) {
    const ImgConvolution kernel{kernelType, 1, cols, 1, ones.data(), 1, 0, 0};
    return ErrorOf(ImgConvolveObj, Image(type, {{1}}).Get(), &kernel, 1);
  };
  EXPECT_EQ(errorOf(IMG_GREY_FLOAT, IMG_CONVOLVE_INT, 3), IMG_ERR_GREY_DATA);
  EXPECT_EQ(errorOf(IMG_GREY_INT, IMG_CONVOLVE_FLOAT, 3), IMG_ERR_GREY_DATA);
  EXPECT_EQ(errorOf(IMG_GREY_INT, IMG_CONVOLVE_INT, 17), IMG_ERR_PARAM_DATA);
  EXPECT_EQ(ErrorOf(ImgConvolveObj, Image(IMG_GREY_INT, {{1}}).Get(), nullptr, 1), IMG_ERR_OBJECT_NULL);
}

/// Lopsided, so that a mirrored or a stale neighbourhood gives another result.
template <class At>
int Mix(At at) {
  // The remainder stays within 250 of zero, and at 0 or above for unsigned pixels, so no result is
  // changed by saturation when it is stored.
  return (at(-1, -1) + 2 * at(-1, 1) + 3 * at(0, -1) + 5 * at(0, 0) + 7 * at(0, 1) + 11 * at(1, 0)) % 251;
}

int MixAround(const ImgSeqParWSpace* workspace, const void*) {
  // The line index counts steps along the scan, so -1 is the line just visited in upward scans
  // too. The offset dx counts image columns and does not turn with the direction.
  return Mix([&](int steps, int dx) { return workspace->lineAddr[steps][dx]; });
}

TEST(ImgSeqPar, ASequentialScanSeesItsOwnResultsInEachDirection) {
  constexpr int kBackground = 9;
  Random random(2);
  for (int round = 0; round < 60; ++round) {
    // Direction changes each round and the new-object flag every four rounds, so all four
    // directions run both in place and into a new object.
    const int direction = round % 4, lineStep = direction < 2 ? 1 : -1, colStep = direction % 2 ? -1 : 1;
    const Object image = random.Grey(random.Shape(), kNumericGreyTypes[round % 5], kTableKinds[round % 3]);
    PixelMap expected = ValuesOf(image.Get());
    PixelSet mirrored;
    for (const auto& [pixel, unused] : expected)
      mirrored.insert({pixel.line * lineStep, pixel.column * colStep});
    for (const Pixel inOrder : mirrored) {
      const int line = inOrder.line * lineStep, column = inOrder.column * colStep;
      // Reads the map that it is updating: pixels visited earlier already hold their results,
      // while later ones still hold the input.
      expected[{line, column}] = Mix([&](int steps, int dx) {
        return ValueAt(expected, {line + steps * lineStep, column + dx}, kBackground);
      });
    }

    const Object result = ImgTry(ImgSeqPar, image.Get(), round / 4 % 2, 1, ImgRasterDir{direction}, 1,
                                 kBackground, nullptr, MixAround);
    ASSERT_EQ(ValuesOf(result.Get()), expected) << round;
  }
  EXPECT_EQ(
      ErrorOf(ImgSeqPar, Image(IMG_GREY_INT, {{1}}).Get(), 1, 1, ImgRasterDir{4}, 1, 0, nullptr, MixAround),
      IMG_ERR_RASTERDIR_TYPE);
}

}  // namespace
