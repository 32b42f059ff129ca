// Growing and shrinking a domain by one pixel, with the 3 x 3 square (8-connected) or the cross
// (4-connected). Every result is a new object without values, or an empty object.
#pragma once

#include "ImageLib/Img/Ops/ImgLabel.h"

/// The result's bounds are the object's, grown by one. A rectangle stays one under the square.
ImgObject* ImgDilation(const ImgObject* object, ImgConnectType connectivity, ImgErrorNum* err);
ImgObject* ImgDilation4(const ImgObject* object, ImgErrorNum* err);

/// Under the square the result's bounds are tight; under the cross they are the object's, shrunk by one, and
/// may hold empty lines and columns. A rectangle stays one.
ImgObject* ImgErosion(const ImgObject* object, ImgConnectType connectivity, ImgErrorNum* err);
ImgObject* ImgErosion4(const ImgObject* object, ImgErrorNum* err);
