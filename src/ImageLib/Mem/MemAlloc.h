// The allocation layer. Every block that an image record owns comes from here and goes back through MemFree.
#pragma once

#include <cstddef>
#include <memory>

enum MemStatus : int {
  MEM_ERR_NONE = 0,
  MEM_ERR_ALLOC = 1,
  MEM_ERR_NULL_POINTER = 2,
  MEM_ERR_ZERO_COUNT = 3,
};

/// An uninitialised block; null when `size` is 0 or the block cannot be had.
void* MemMalloc(std::size_t size);

/// A zeroed block of count x size bytes; null when either is 0 or the block cannot be had.
void* MemCalloc(std::size_t count, std::size_t size);

/// The resized block; null, with `block` left as it was, when `size` is 0 or the block cannot be had.
void* MemRealloc(void* block, std::size_t size);

/// Null is ignored.
void MemFree(void* block);

/// A 2-D array: `nRows` row pointers into one zeroed block of nRows x nCols doubles. `*rows` is null on
/// failure.
MemStatus MemDouble2Calloc(double*** rows, std::size_t nRows, std::size_t nCols);
MemStatus MemDouble2Free(double** rows);

struct MemDeleter {
  void operator()(void* block) const { MemFree(block); }
};

/// Owns a block of this layer until it is released into a record.
template <class Element>
using MemBlock = std::unique_ptr<Element[], MemDeleter>;

struct MemDouble2Deleter {
  void operator()(double** rows) const { MemDouble2Free(rows); }
};

/// Owns a 2-D array laid out as by MemDouble2Calloc.
using MemDouble2Array = std::unique_ptr<double*[], MemDouble2Deleter>;
