// Registration by translation: the whole-pixel shift at which two grey objects, each under a Hamming window
// over its own box, correlate best. An object less than three pixels wide or tall has no window, and is
// refused with IMG_ERR_OBJECT_TYPE.
#pragma once

#include <span>

#include "ImageLib/Img/Model/ImgAffineTransform.h"
#include "ImageLib/Img/Model/ImgGeometry.h"

/// The shift that aligns `moving`, after `transform` where that is not null, with `reference`; (0, 0) on
/// failure. With m the whole part of `maxShift`, the shifts from -m to m - 1 are tried. `correlation`, which
/// may be null, receives the height of the peak: close to 1 for a perfect match.
ImgDVertex2 ImgRegCCorObjs2DTran(const ImgObject* reference, const ImgObject* moving,
                                 const ImgAffineTransform* transform, ImgDVertex2 maxShift,
                                 double* correlation, ImgErrorNum* err);

/// The same around a cycle, sharing the work between pairs: `shifts[i]` aligns the object after `objects[i]`
/// with it, and the first object comes after the last.
ImgErrorNum ImgRegCCorCycle2DTran(std::span<const ImgObject* const> objects, ImgDVertex2 maxShift,
                                  ImgDVertex2* shifts);
