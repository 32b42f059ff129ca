/*
 * Builds the array record after checking all the arguments, so a refused call has linked no
 * element and allocated nothing.
 */
#include "ImageLib/Img/Model/ImgCompoundArray.h"

#include <algorithm>

#include "ImageLib/Img/Model/ImgAllocate.h"

ImgCompoundArray* ImgMakeCompoundArray(ImgObjectType type, ImgCompoundMode mode, int n, ImgObject** objects,
                                       ImgObjectType otype, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const bool uniform = type == IMG_COMPOUND_ARR_1;
    ImgRequire(uniform || type == IMG_COMPOUND_ARR_2, IMG_ERR_OBJECT_TYPE);
    ImgRequire(IMG_COMPOUND_EMPTY_SLOTS <= mode && mode <= IMG_COMPOUND_LINKED_COPY && n >= 0,
               IMG_ERR_PARAM_DATA);
    // With empty slots `objects` may be null and is not read, so the type check and the linking
    // below run over an empty span.
    const int nGiven = mode == IMG_COMPOUND_EMPTY_SLOTS ? 0 : n;
    ImgRequire(objects || nGiven == 0, IMG_ERR_PARAM_NULL);
    const std::span given(objects, nGiven);
    for (const ImgObject* element : given)
      ImgRequire(!uniform || !element || element->type == otype, IMG_ERR_OBJECT_TYPE);

    const bool ownSlots = mode != IMG_COMPOUND_CALLERS_ARRAY;
    // Slots of the record's own lie behind it: with 8-byte pointers, n = 3 adds 24 bytes. A
    // caller's array adds none, and its elements get no further link.
    ImgOwned array = ImgAllocateRecord<ImgCompoundArray>(type, ownSlots ? n * sizeof(ImgObject*) : 0);
    if (uniform) array->otype = otype;
    array->n = n;
    array->objects = ownSlots ? ImgTrailing<ImgObject*>(array.Get()) : objects;
    if (ownSlots)
      std::ranges::transform(given, array->objects, [](ImgObject* element) { return ImgAssign(element); });
    return array;
  });
}
