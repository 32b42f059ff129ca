// Changes of grey values in place, which every object that shares the table sees.
#pragma once

#include "ImageLib/Img/Model/ImgGreyType.h"

/// Maps [min, max] linearly onto [newMin, newMax], rounding and saturating; colours channel by channel, by
/// truncation, with the four arguments read as packed colours whatever their types. For numbers, an argument
/// of an unknown type is refused with IMG_ERR_VALUES_TYPE and an empty source range with IMG_ERR_FLOAT_DATA.
/// With `dither`, a map that stretches adds noise of two new grey levels, the same at every call, and keeps
/// to the new range.
ImgErrorNum ImgGreySetRange(ImgObject* object, ImgPixelV min, ImgPixelV max, ImgPixelV newMin,
                            ImgPixelV newMax, int dither);

/// Maps the object's own range onto 0 to 255 in that way.
ImgErrorNum ImgGreyNormalise(ImgObject* object, int dither);

/// Sets every pixel to the value, converted to the object's grey type. Here and below, a value of an unknown
/// type is refused with IMG_ERR_VALUES_TYPE and changes nothing.
ImgErrorNum ImgGreySetValue(ImgObject* object, ImgPixelV value);

/// Replaces each value v by min + max - v. Integers wrap around, and a colour keeps its alpha.
ImgErrorNum ImgGreyInvertMinMax(ImgObject* object, ImgPixelV min, ImgPixelV max);
