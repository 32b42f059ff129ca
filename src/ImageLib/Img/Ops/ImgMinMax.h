// Grey-level erosion and dilation by a flat square. The cost hardly depends on the square's size, and not at
// all on the image's content.
#pragma once

#include "ImageLib/Img/Model/ImgGreyType.h"

/// The minimum or maximum over a square window of side 2 * halfSize + 1, cut at the edges of the image's
/// domain. Takes numeric rectangular images only (else IMG_ERR_IMAGE_TYPE); the result is a new one with the
/// same box, grey type and background. A half-size below 1 gives a copy.
ImgObject* ImgMinFilter(const ImgObject* image, int halfSize, ImgErrorNum* err);
ImgObject* ImgMaxFilter(const ImgObject* image, int halfSize, ImgErrorNum* err);

/// The same over the image's own pixels, which spares the second filter of an opening or a closing its image.
ImgErrorNum ImgMinFilterInPlace(ImgObject* image, int halfSize);
ImgErrorNum ImgMaxFilterInPlace(ImgObject* image, int halfSize);

struct ImgTypedBuffer {
  ImgGreyType type;
  ImgGreyPointerUnion p;
};

/// The first value of a rectangular image's table; null on failure.
ImgTypedBuffer ImgStartPointer(const ImgObject* image, ImgErrorNum* err);
