/*
 * Checks the allocators, the two-dimensional array and the free stack at their edges: zero counts,
 * products that overflow, null arguments, and a stack entry that does not come from the heap.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ImageLib/Mem/MemFreeStack.h"

namespace {

TEST(MemAlloc, EmptyAndOverflowingSizesGiveNull) {
  EXPECT_EQ(MemMalloc(0), nullptr);
  EXPECT_EQ(MemCalloc(0, 8), nullptr);
  EXPECT_EQ(MemCalloc(8, 0), nullptr);
  // The product wraps: with n-bit sizes, (2^(n-1) + 1) * 2 is 2^n + 2, which reads as 2, so an
  // unchecked multiplication would ask for two bytes and succeed.
  EXPECT_EQ(MemCalloc(SIZE_MAX / 2 + 2, 2), nullptr);

  const MemBlock<char> block(static_cast<char*>(MemCalloc(4, 1)));
  EXPECT_EQ(MemRealloc(block.get(), 0), nullptr);
  EXPECT_EQ(block[3], 0);
}

TEST(MemAlloc, TwoDimensionalArrayIsOneZeroedBlock) {
  double** rows = nullptr;
  ASSERT_EQ(MemDouble2Calloc(&rows, 2, 3), MEM_ERR_NONE);
  EXPECT_EQ(rows[1], rows[0] + 3);
  EXPECT_EQ(rows[1][2], 0);
  EXPECT_EQ(MemDouble2Free(rows), MEM_ERR_NONE);

  // The free above took the pointer by value, so rows still holds the old address; the null found
  // next shows that a refused call clears it.
  EXPECT_EQ(MemDouble2Calloc(&rows, 3, 0), MEM_ERR_ZERO_COUNT);
  EXPECT_EQ(rows, nullptr);
  EXPECT_EQ(MemDouble2Calloc(&rows, SIZE_MAX / 2 + 2, 2), MEM_ERR_ALLOC);
  EXPECT_EQ(MemDouble2Calloc(nullptr, 1, 1), MEM_ERR_NULL_POINTER);
  EXPECT_EQ(MemDouble2Free(nullptr), MEM_ERR_NULL_POINTER);
}

TEST(MemFreeStack, PopHandsBackTheTopBlockAndFreeTakesTheRest) {
  int notOwned = 0;
  MemStatus status;
  MemFreeStack* bottom = MemFreeStackPush(nullptr, MemMalloc(16), &status);
  MemFreeStack* top = MemFreeStackPush(bottom, &notOwned, &status);

  void* block = nullptr;
  // The pop has to come before the free, since the top entry is the address of a local.
  EXPECT_EQ(MemFreeStackPop(top, &block, &status), bottom);
  EXPECT_EQ(block, &notOwned);
  EXPECT_EQ(MemFreeStackFree(bottom), MEM_ERR_NONE);

  EXPECT_EQ(MemFreeStackPop(nullptr, &block, &status), nullptr);
  EXPECT_EQ(status, MEM_ERR_NULL_POINTER);
  EXPECT_EQ(MemFreeStackFree(nullptr), MEM_ERR_NULL_POINTER);
}

}  // namespace
