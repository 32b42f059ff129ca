/*
 * Routes the C allocator and the global operators new and delete through wrappers that share one
 * count of live blocks and one countdown to a failure, then runs a piece of work against them
 * again and again. Both numbers are plain globals without a lock, so the work has to allocate on
 * one thread.
 */
#include "support/FailingAllocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace {

/// Counts down at each allocation; the one that finds 0 fails. Negative while none is to fail.
long allocationsBeforeFailure = -1;
long liveBlocks = 0;

template <class Allocate>
void* Counted(Allocate&& allocate) {
  // The sign is tested first so that a disarmed counter stays at -1. From 2, two calls pass, and
  // the third finds 0, gets null and leaves -1, so later calls succeed again.
  if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0) return nullptr;
  void* block = allocate();
  if (block) ++liveBlocks;
  return block;
}

}  // namespace

// The linker's --wrap sends the program's own calls of the C allocator here.
extern "C" {

void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
void __real_free(void* block);

void* __wrap_malloc(std::size_t size) {
  return Counted([&] { return __real_malloc(size); });
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
  return Counted([&] { return __real_calloc(count, size); });
}

void* __wrap_realloc(void* block, std::size_t size) {
  void* resized = Counted([&] { return __real_realloc(block, size); });
  // Counted took the result for an additional block, but here it replaces the old one. After a
  // failure the old block lives on and stays counted.
  if (resized && block) --liveBlocks;
  return resized;
}

void __wrap_free(void* block) {
  if (block) --liveBlocks;
  __real_free(block);
}
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // malloc may answer a request for 0 bytes with null, which would pass for a failure.
  return __wrap_malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { __wrap_free(block); }
void operator delete(void* block, std::size_t) noexcept { __wrap_free(block); }
void operator delete[](void* block) noexcept { __wrap_free(block); }
void operator delete[](void* block, std::size_t) noexcept { __wrap_free(block); }

void ExpectCleanAllocationFailures(const std::function<ImgErrorNum()>& work) {
  for (long n = 0;; ++n) {
    const long blocksBefore = liveBlocks;
    allocationsBeforeFailure = n;
    const ImgErrorNum err = work();
    // The counter has dropped below 0 just when an allocation was failed. It is disarmed before
    // the assertions, which may allocate too.
    const bool failedOne = std::exchange(allocationsBeforeFailure, -1) < 0;
    const long leaked = liveBlocks - blocksBefore;

    ASSERT_EQ(leaked, 0) << "with allocation " << n << " failing";
    ASSERT_EQ(err, failedOne ? IMG_ERR_MEM_ALLOC : IMG_ERR_NONE) << "with allocation " << n << " failing";
    if (failedOne) continue;
    ASSERT_GT(n, 0) << "the work allocates nothing";
    return;
  }
}
