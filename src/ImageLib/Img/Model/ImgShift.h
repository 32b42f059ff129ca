// Translation by whole pixels: x columns and y lines; z is not used. A result that would lie beyond the range
// of coordinates is refused with IMG_ERR_PARAM_DATA.
#pragma once

#include "ImageLib/Img/Model/ImgObject.h"

/// A new 2-D, polygon, boundary-list or empty object. It shares the source's grey values: no pixel is copied,
/// and a write through either object is seen through both.
ImgObject* ImgShiftObject(const ImgObject* object, int x, int y, int z, ImgErrorNum* err);

/// A shifted copy of a domain record; null without an error for the kinds that have nothing to shift.
ImgDomain ImgShiftDomain(ImgObjectType objectType, ImgDomain domain, int x, int y, int z, ImgErrorNum* err);

/// A new table head that addresses the values of `values`, which it links, at the shifted position.
ImgValues ImgShiftValues(ImgObjectType objectType, ImgValues values, ImgDomain domain, int x, int y, int z,
                         ImgErrorNum* err);
