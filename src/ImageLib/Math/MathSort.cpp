#include "ImageLib/Math/MathSort.h"

#include <cstdlib>

void MathSort(void* records, std::size_t count, std::size_t size, MathCompare compare) {
  if (count > 1) std::qsort(records, count, size, compare);
}
