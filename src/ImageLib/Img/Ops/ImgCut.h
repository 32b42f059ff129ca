// Cutting a box out of a 2-D object, as a rectangular image or a plain array of any grey type.
//
// Inside the object's domain the result holds its values, converted, or 1 if it has none. Elsewhere it holds
// the background or, with `noise`, normally distributed numbers of the given mean and deviation. An empty
// object or an empty box gives an empty object. The cuts write `err` only on failure.
#pragma once

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgChecks.h"

/// A new image that owns its pixels.
ImgObject* ImgCutObjToBox2D(const ImgObject* object, ImgIBox2 box, ImgGreyType greyType, int noise,
                            double mean, double deviation, ImgErrorNum* err);

/// The same over `buffer`, which stays the caller's, unless that is null.
ImgObject* ImgCutObjToValBox2D(const ImgObject* object, ImgIBox2 box, ImgGreyType greyType, void* buffer,
                               int noise, double mean, double deviation, ImgErrorNum* err);

/// The same with `background` in place of the object's own when `useBackground`. `tiled` is not used.
ImgObject* ImgCutObjToValBgBox2D(const ImgObject* object, ImgIBox2 box, ImgGreyType greyType, void* buffer,
                                 int tiled, double mean, double deviation, int noise, int useBackground,
                                 ImgPixelV background, ImgErrorNum* err);

/// Fills `count` values from `index` on with the background, whose grey type is the buffer's, or with noise.
void ImgCutObjToBoxFillBg(ImgGreyPointerUnion buffer, std::size_t index, std::size_t count,
                          ImgPixelV background, int noise, double mean, double deviation);

/// Inside a guard: cuts `size` lines and columns from `origin` on into `block`. Noise takes the object's own
/// mean and deviation.
void ImgToArrayGrey2D(void* block, const ImgObject* object, ImgIVertex2 size, ImgIVertex2 origin, int noise,
                      ImgGreyType greyType);

/// The same as a vector of line pointers into one block; `Grey` must store `greyType`. If `*array` is null it
/// receives a new array, whose block and vector the caller frees (MemDouble2Free does both for doubles). An
/// empty size does nothing.
template <ImgGrey Grey>
ImgErrorNum ImgToArray2D(Grey*** array, const ImgObject* object, ImgIVertex2 size, ImgIVertex2 origin,
                         int noise, ImgGreyType greyType) {
  return ImgStatusOf([&] {
    ImgRequire(array, IMG_ERR_PARAM_DATA);
    ImgRequireDomain(object);
    ImgRequire(greyType == kImgGreyTypeOf<Grey>, IMG_ERR_GREY_TYPE);
    if (size.vtX < 1 || size.vtY < 1) return;
    if (*array) return ImgToArrayGrey2D(**array, object, size, origin, noise, greyType);

    const std::size_t width = size.vtX, height = size.vtY;
    MemBlock<Grey> block = ImgAllocate<Grey>(width * height);
    ImgToArrayGrey2D(block.get(), object, size, origin, noise, greyType);
    *array = ImgAllocate<Grey*>(height).release();
    Grey* first = block.release();
    for (std::size_t line = 0; line < height; ++line) (*array)[line] = first + line * width;
  });
}
