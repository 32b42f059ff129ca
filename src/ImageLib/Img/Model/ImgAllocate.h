// Allocation inside a guard (ImgGuard.h): sizes are checked, and a block that cannot be had, or would have no
// bytes, fails with IMG_ERR_MEM_ALLOC.
#pragma once

#include <climits>
#include <cstdint>

#include "ImageLib/Img/Model/ImgGuard.h"

/// No record reaches beyond this line or column, so that a scan or a neighbourhood can step past its edge.
inline constexpr int kImgCoordinateLimit = INT_MAX - 15;

/// A line or column computed in 64 bits; IMG_ERR_PARAM_DATA when it lies beyond the limit.
inline int ImgCoordinate(std::int64_t value) {
  ImgRequire(-kImgCoordinateLimit <= value && value <= kImgCoordinateLimit, IMG_ERR_PARAM_DATA);
  return static_cast<int>(value);
}

/// The number of lines or columns from `first` to `last`; IMG_ERR_PARAM_DATA when it is none or too many.
inline int ImgExtent(std::int64_t first, std::int64_t last) {
  ImgRequire(ImgCoordinate(first) <= ImgCoordinate(last), IMG_ERR_PARAM_DATA);
  return ImgCoordinate(last - first + 1);
}

/// `count` uninitialised elements.
template <class Element>
MemBlock<Element> ImgAllocate(std::size_t count) {
  ImgRequire(count <= SIZE_MAX / sizeof(Element), IMG_ERR_MEM_ALLOC);
  MemBlock<Element> block(static_cast<Element*>(MemMalloc(count * sizeof(Element))));
  ImgRequire(block != nullptr, IMG_ERR_MEM_ALLOC);
  return block;
}

/// `count` zeroed elements.
template <class Element>
MemBlock<Element> ImgAllocateZeroed(std::size_t count) {
  MemBlock<Element> block(static_cast<Element*>(MemCalloc(count, sizeof(Element))));
  ImgRequire(block != nullptr, IMG_ERR_MEM_ALLOC);
  return block;
}

/// Puts a block on the free stack of a domain or table, so that it goes with that record.
template <class Record, class Element>
Element* ImgAdopt(Record& record, MemBlock<Element> block) {
  MemFreeStack* top = MemFreeStackPush(record.freeptr, block.get(), nullptr);
  ImgRequire(top != nullptr, IMG_ERR_MEM_ALLOC);
  record.freeptr = top;
  return block.release();
}

/// A zeroed record of the given type, followed in the same block by `trailingBytes` zeroed bytes.
template <class Record, class Type>
ImgOwned<Record> ImgAllocateRecord(Type type, std::size_t trailingBytes = 0) {
  auto* record = new (ImgAllocateZeroed<std::byte>(sizeof(Record) + trailingBytes).release()) Record{};
  record->type = type;
  return ImgOwned(record);
}

/// The array that follows `record` in its block.
template <class Element, class Record>
Element* ImgTrailing(Record* record) {
  static_assert(sizeof(Record) % alignof(Element) == 0);
  return reinterpret_cast<Element*>(record + 1);
}
