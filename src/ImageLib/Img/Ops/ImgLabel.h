// Connected components of a domain.
#pragma once

#include "ImageLib/Img/Model/ImgObject.h"

enum ImgConnectType : int {
  IMG_CONNECT_NONE = 0,
  IMG_CONNECT_8 = 1,   ///< Pixels that touch at an edge or a corner belong together.
  IMG_CONNECT_4 = 2,   ///< Only pixels that touch at an edge do.
  IMG_CONNECT_6 = 3,   ///< 3-D; the morphology takes it for 4-connected.
  IMG_CONNECT_18 = 4,  ///< 3-D; the morphology takes it for 8-connected.
  IMG_CONNECT_26 = 5,  ///< 3-D; the morphology takes it for 8-connected.
};

/// Splits a 2-D or empty object into its connected parts, ordered by their last line and then from left to
/// right on that line. A part that covers no more than `ignoredSpan` lines, or no more than that many
/// columns, is dropped. Each part shares the object's values and links the object as its associated one. A
/// rectangle is its own one part: only its lines are counted, and the part has no associated object.
///
/// `*parts` receives an array of `maxParts` slots, of which the first `*count` hold a part at link count 1.
/// The caller releases those and frees the array with MemFree, after an error too; only when the array itself
/// cannot be had is `*parts` left alone. With more parts than slots the first ones come back beside
/// IMG_ERR_PARAM_DATA. A connectivity other than 8 or 4 gives the same code and leaves `*count` alone.
ImgErrorNum ImgLabel(const ImgObject* object, int* count, ImgObject*** parts, int maxParts, int ignoredSpan,
                     ImgConnectType connectivity);
