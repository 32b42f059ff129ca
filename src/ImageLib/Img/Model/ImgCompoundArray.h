// An object made of objects, such as the planes of a metaphase.
#pragma once

#include <span>

#include "ImageLib/Img/Model/ImgObject.h"

/// IMG_COMPOUND_ARR_1, whose elements all have type `otype`, or IMG_COMPOUND_ARR_2, whose elements may
/// differ. It has no domain or values. Its release releases every element.
struct ImgCompoundArray : ImgObject {
  ImgObjectType otype;
  int n;
  ImgObject** objects;  ///< A slot may be null.

  std::span<ImgObject*> Slots() const { return {objects, static_cast<std::size_t>(n)}; }
};

enum ImgCompoundMode : int {
  IMG_COMPOUND_EMPTY_SLOTS = 1,    ///< `objects` is not used.
  IMG_COMPOUND_CALLERS_ARRAY = 2,  ///< The array is used in place and brings one link for each element.
  IMG_COMPOUND_LINKED_COPY = 3,    ///< The record has its own slots and links each element.
};

ImgCompoundArray* ImgMakeCompoundArray(ImgObjectType type, ImgCompoundMode mode, int n, ImgObject** objects,
                                       ImgObjectType otype, ImgErrorNum* err);
