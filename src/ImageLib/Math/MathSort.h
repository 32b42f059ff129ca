#pragma once

#include <cstddef>

/// Negative when the first record goes before the second, positive when after it, and otherwise 0.
using MathCompare = int (*)(const void* first, const void* second);

/// Sorts `count` records of `size` bytes each, in place. Equal records come in no particular order.
void MathSort(void* records, std::size_t count, std::size_t size, MathCompare compare);
