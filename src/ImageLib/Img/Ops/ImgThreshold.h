#pragma once

#include "ImageLib/Img/Model/ImgGreyType.h"

enum ImgThresholdMode : int {
  IMG_THRESHOLD_BELOW = 0,
  IMG_THRESHOLD_AT_OR_ABOVE = 1,
  IMG_THRESHOLD_EQUAL = 2,  ///< Within 1e-6 for float pixels and 1e-12 for double ones.
};

/// The pixels on the chosen side of the threshold, as a new object with tight bounds that shares the source's
/// values and links the source; an empty object when there is none. For integer pixels the threshold is
/// truncated, and colours are compared by their modulus.
ImgObject* ImgThreshold(const ImgObject* object, ImgPixelV threshold, ImgThresholdMode mode,
                        ImgErrorNum* err);
