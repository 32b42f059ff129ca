#include "ImageLib/Mem/MemAlloc.h"

#include <cstdlib>

namespace {

/// Far beyond any image. Refusing more here makes the answer independent of the system's overcommit policy.
constexpr std::size_t kLargestBlock = std::size_t{1} << 36;

bool IsBlockSize(std::size_t count, std::size_t size = 1) {
  return count > 0 && size > 0 && count <= kLargestBlock / size;
}

}  // namespace

void* MemMalloc(std::size_t size) { return IsBlockSize(size) ? std::malloc(size) : nullptr; }

void* MemCalloc(std::size_t count, std::size_t size) {
  return IsBlockSize(count, size) ? std::calloc(count, size) : nullptr;
}

void* MemRealloc(void* block, std::size_t size) {
  return IsBlockSize(size) ? std::realloc(block, size) : nullptr;
}

void MemFree(void* block) { std::free(block); }

MemStatus MemDouble2Calloc(double*** rows, std::size_t nRows, std::size_t nCols) {
  if (!rows) return MEM_ERR_NULL_POINTER;
  *rows = nullptr;
  if (nRows == 0 || nCols == 0) return MEM_ERR_ZERO_COUNT;
  if (!IsBlockSize(nRows, nCols)) return MEM_ERR_ALLOC;

  MemBlock<double> data(static_cast<double*>(MemCalloc(nRows * nCols, sizeof(double))));
  if (!data) return MEM_ERR_ALLOC;
  *rows = static_cast<double**>(MemCalloc(nRows, sizeof(double*)));
  if (!*rows) return MEM_ERR_ALLOC;

  double* first = data.release();
  for (std::size_t row = 0; row < nRows; ++row) (*rows)[row] = first + row * nCols;
  return MEM_ERR_NONE;
}

MemStatus MemDouble2Free(double** rows) {
  if (!rows || !rows[0]) return MEM_ERR_NULL_POINTER;
  MemFree(rows[0]);
  MemFree(rows);
  return MEM_ERR_NONE;
}
