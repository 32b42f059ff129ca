/*
 * Holds nine fixed integer convolution kernels in three sizes and three strengths and looks them
 * up by filter index, where 0 means no filter. Every lookup goes through one range check and one
 * table, so a wrong index fails in the same way whichever property is asked for.
 */
#include "Utils/KaryoEnhancementKernels.h"

#include "Utils/KaryoImgUtils.h"

namespace {

// clang-format off
constexpr int soft5x5[] = {
    0,  0, -1,  0,  0,
    0, -1,  0, -1,  0,
   -1,  0, 15,  0, -1,
    0, -1,  0, -1,  0,
    0,  0, -1,  0,  0,
};
// The same ring of -1 as in soft5x5 around a centre of 10 instead of 15, so the weights add up to
// 2 instead of 7 and the neighbours count for more.
constexpr int moderate5x5[] = {
    0,  0, -1,  0,  0,
    0, -1,  0, -1,  0,
   -1,  0, 10,  0, -1,
    0, -1,  0, -1,  0,
    0,  0, -1,  0,  0,
};
// The negative weights come to -24 against a centre of 30, a sum of 6.
constexpr int hard5x5[] = {
    0, -1, -1, -1,  0,
   -1, -3,  0, -3, -1,
   -1,  0, 30,  0, -1,
   -1, -3,  0, -3, -1,
    0, -1, -1, -1,  0,
};
constexpr int soft7x7[] = {
    0,  0,  0, -1,  0,  0,  0,
    0, -1, -1, -1, -1, -1,  0,
    0, -1,  0,  6,  0, -1,  0,
   -1, -1,  6, 20,  6, -1, -1,
    0, -1,  0,  6,  0, -1,  0,
    0, -1, -1, -1, -1, -1,  0,
    0,  0,  0, -1,  0,  0,  0,
};
// Differs from soft7x7 only in the centre and the four weights beside it, which lowers the sum
// from 24 to 6.
constexpr int moderate7x7[] = {
    0,  0,  0, -1,  0,  0,  0,
    0, -1, -1, -1, -1, -1,  0,
    0, -1,  0,  4,  0, -1,  0,
   -1, -1,  4, 10,  4, -1, -1,
    0, -1,  0,  4,  0, -1,  0,
    0, -1, -1, -1, -1, -1,  0,
    0,  0,  0, -1,  0,  0,  0,
};
constexpr int hard7x7[] = {
    0,  0, -1, -1, -1,  0,  0,
    0, -1, -2, -2, -2, -1,  0,
   -1, -2,  1,  5,  1, -2, -1,
   -1, -2,  5, 25,  5, -2, -1,
   -1, -2,  1,  5,  1, -2, -1,
    0, -1, -2, -2, -2, -1,  0,
    0,  0, -1, -1, -1,  0,  0,
};
constexpr int soft9x9[] = {
    0,  0,  0,  0, -1,  0,  0,  0,  0,
    0,  0, -1, -1, -1, -1, -1,  0,  0,
    0, -1, -1, -1,  0, -1, -1, -1,  0,
    0, -1, -1,  4,  7,  4, -1, -1,  0,
   -1, -1,  0,  7, 30,  7,  0, -1, -1,
    0, -1, -1,  4,  7,  4, -1, -1,  0,
    0, -1, -1, -1,  0, -1, -1, -1,  0,
    0,  0, -1, -1, -1, -1, -1,  0,  0,
    0,  0,  0,  0, -1,  0,  0,  0,  0,
};
// The soft9x9 pattern with smaller positive weights; the sum falls from 38 to 15.
constexpr int moderate9x9[] = {
    0,  0,  0,  0, -1,  0,  0,  0,  0,
    0,  0, -1, -1, -1, -1, -1,  0,  0,
    0, -1, -1, -1,  0, -1, -1, -1,  0,
    0, -1, -1,  3,  6,  3, -1, -1,  0,
   -1, -1,  0,  6, 15,  6,  0, -1, -1,
    0, -1, -1,  3,  6,  3, -1, -1,  0,
    0, -1, -1, -1,  0, -1, -1, -1,  0,
    0,  0, -1, -1, -1, -1, -1,  0,  0,
    0,  0,  0,  0, -1,  0,  0,  0,  0,
};
constexpr int hard9x9[] = {
    0,  0,  0, -1, -1, -1,  0,  0,  0,
    0, -1, -1, -2, -2, -2, -1, -1,  0,
    0, -1, -2, -1,  0, -1, -2, -1,  0,
   -1, -2, -1,  6,  9,  6, -1, -2, -1,
   -1, -2,  0,  9, 20,  9,  0, -2, -1,
   -1, -2, -1,  6,  9,  6, -1, -2, -1,
    0, -1, -2, -1,  0, -1, -2, -1,  0,
    0, -1, -1, -2, -2, -2, -1, -1,  0,
    0,  0,  0, -1, -1, -1,  0,  0,  0,
};
// clang-format on

constexpr FilterDef kNoFilter{0, "None", 0, 0, nullptr};

// Entry n must stand at position n - 1, because Filter finds it by position and not by ID. The
// size must match its kernel, 49 weights for size 7, since the pointer carries no length.
constexpr FilterDef kFilterDefs[] = {
    {1, "5X5 soft", 5, 0, soft5x5}, {2, "5X5 med.", 5, 1, moderate5x5}, {3, "5X5 hard", 5, 2, hard5x5},
    {4, "7X7 soft", 7, 0, soft7x7}, {5, "7X7 med.", 7, 1, moderate7x7}, {6, "7X7 hard", 7, 2, hard7x7},
    {7, "9X9 soft", 9, 0, soft9x9}, {8, "9X9 med.", 9, 1, moderate9x9}, {9, "9X9 hard", 9, 2, hard9x9},
};

const FilterDef& Filter(int filterIndex) {
  KaryoImgUtils::Assert(
      filterIndex >= 0 && filterIndex < KaryoEnhancementKernels::GetNumberOfFilters(),
      "filterIndex >= 0 && filterIndex < GetNumberOfFilters() in Utils/KaryoEnhancementKernels");
  // Index 0 has no place in the table, so the others shift down by one: index 9 reads position 8.
  // Both sources are static, so the reference stays valid.
  return filterIndex == 0 ? kNoFilter : kFilterDefs[filterIndex - 1];
}

}  // namespace

// The one added is the "None" entry, giving 10 for nine kernels and valid indexes from 0 to 9. A
// new table entry is counted without a change here.
int KaryoEnhancementKernels::GetNumberOfFilters() { return std::ssize(kFilterDefs) + 1; }

std::string KaryoEnhancementKernels::GetFilterName(int filterIndex) { return Filter(filterIndex).GetName(); }

int KaryoEnhancementKernels::GetFilterID(int filterIndex) { return Filter(filterIndex).GetID(); }

int KaryoEnhancementKernels::GetFilterSize(int filterIndex) { return Filter(filterIndex).GetSize(); }

int KaryoEnhancementKernels::GetFilterHardness(int filterIndex) { return Filter(filterIndex).GetHardness(); }

const ImgConvolution* KaryoEnhancementKernels::LumoraStyleConvolutionKernel(int filterIndex) {
  const FilterDef& filter = Filter(filterIndex);
  // Null for index 0, which has no kernel, so the caller must test the result; an index out of
  // range fails in Filter instead.
  return filter.GetKernel() ? &filter.Convolution() : nullptr;
}
