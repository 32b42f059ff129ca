// Small questions about an object: its area, its background, and which points it holds.
#pragma once

#include <cstdint>

#include "ImageLib/Img/Model/ImgGreyType.h"

/// The number of pixels of a 2-D or empty object; -1 on failure.
std::int64_t ImgArea(const ImgObject* object, ImgErrorNum* err);

/// 1 for an empty object and for an interval-coded domain without runs.
int ImgIsEmpty(const ImgObject* object, ImgErrorNum* err);

/// 1 when the pixel nearest to the point belongs to the 2-D object. `plane` is not used.
int ImgInsideDomain(const ImgObject* object, double plane, double line, double column, ImgErrorNum* err);
/// The same for an integer point of a domain; a null domain gives 0 and IMG_ERR_DOMAIN_NULL.
int ImgInsideDomain2D(const ImgIntervalDomain* domain, int line, int column, ImgErrorNum* err);

/// The table's background; int 0 for an object without values, and of type kImgNoGreyType on failure.
ImgPixelV ImgGetBackground(const ImgObject* object, ImgErrorNum* err);

/// Stores the background, converted to the table's grey type, for every object that shares the table.
ImgErrorNum ImgSetBackground(ImgObject* object, ImgPixelV background);
