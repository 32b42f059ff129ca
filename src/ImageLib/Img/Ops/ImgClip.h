#pragma once

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgObject.h"

/// The pixels of a 2-D object that lie in the box, as a new object that shares its values; an empty object
/// when there is none. A rectangle stays one. Any other result has tight columns, but keeps every line of the
/// source that the box spans.
ImgObject* ImgClipObjToBox2D(const ImgObject* object, ImgIBox2 box, ImgErrorNum* err);
