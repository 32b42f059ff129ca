/*
 * Checks the table of enhancement filters: names, sizes, hardness and the integer kernels behind
 * them. Index 0 stands for no filter, 1 to 9 are real kernels, and any index outside the table is
 * refused.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "Utils/KaryoEnhancementKernels.h"
#include "support/Thrown.h"

namespace {

using Kernels = KaryoEnhancementKernels;

TEST(KaryoEnhancementKernels, EachFilterIsASymmetricKernelThatMatchesItsName) {
  constexpr const char* kHardnesses[] = {"soft", "med.", "hard"};
  constexpr int kSums[] = {7, 2, 6, 24, 6, 9, 38, 15, 16};
  ASSERT_EQ(Kernels::GetNumberOfFilters(), 10);
  for (int index = 1; index < 10; ++index) {
    // Three hardnesses per size: indices 1 to 3 are 5 wide, 4 to 6 are 7 and 7 to 9 are 9. Index 5
    // gives size 7 and "med.".
    const int size = 5 + (index - 1) / 3 * 2, hardness = (index - 1) % 3;
    const std::string side = std::to_string(size);
    EXPECT_EQ(Kernels::GetFilterName(index), side + 'X' + side + ' ' + kHardnesses[hardness]);
    EXPECT_EQ(std::tuple(Kernels::GetFilterID(index), Kernels::GetFilterSize(index),
                         Kernels::GetFilterHardness(index)),
              std::tuple(index, size, hardness));

    const ImgConvolution& kernel = *Kernels::LumoraStyleConvolutionKernel(index);
    ASSERT_EQ(std::tuple(kernel.cols, kernel.rows, kernel.divisor, kernel.offset, kernel.absFlag),
              std::tuple(size, size, 1, 0, 0));
    // A changed coefficient shows in the sum, and an asymmetric change in the quarter turn below.
    // For size 5, coefficient 1 in the top row must equal coefficient 9 at the right edge.
    EXPECT_EQ(std::accumulate(kernel.coeffs, kernel.coeffs + size * size, 0), kSums[index - 1]);
    // A quarter turn.
    for (int i = 0; i < size * size; ++i)
      EXPECT_EQ(kernel.coeffs[i], kernel.coeffs[i % size * size + size - 1 - i / size]) << index;
  }
}

TEST(KaryoEnhancementKernels, IndexZeroIsNoFilterAndOthersAreRefused) {
  EXPECT_EQ(Kernels::GetFilterName(0), "None");
  EXPECT_EQ(Kernels::GetFilterSize(0), 0);
  EXPECT_EQ(Kernels::LumoraStyleConvolutionKernel(0), nullptr);

  const auto refusal = testing::HasSubstr("filterIndex >= 0 && filterIndex < GetNumberOfFilters()");
  EXPECT_THAT(Thrown([] { Kernels::GetFilterName(-1); }), refusal);
  EXPECT_THAT(Thrown([] { Kernels::LumoraStyleConvolutionKernel(10); }), refusal);
}

}  // namespace
