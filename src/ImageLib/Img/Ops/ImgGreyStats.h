// Statistics of the grey values of a 2-D object. An empty object is refused with IMG_ERR_DOMAIN_NULL.
#pragma once

#include "ImageLib/Img/Model/ImgGreyType.h"

/// Returns the number of pixels, or -1 on failure, and writes those results that are asked for. A colour
/// counts as its modulus, and the deviation is the sample's. Without pixels the mean is -1 and the grey type
/// kImgNoGreyType.
int ImgGreyStats(const ImgObject* object, ImgGreyType* greyType, double* min, double* max, double* sum,
                 double* sumOfSquares, double* mean, double* deviation, ImgErrorNum* err);

/// The least and the greatest value in the object's own grey type, for colours channel by channel; both 0
/// without pixels.
ImgErrorNum ImgGreyRange(const ImgObject* object, ImgPixelV* min, ImgPixelV* max);
