// From a domain to its outlines and back.
#pragma once

#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Ops/ImgPolygonFill.h"

/// A new boundary-list object of the 8-connected outlines of a 2-D object: int polygons through its edge
/// pixels, clockwise on the screen around a piece and the other way around a hole, siblings in raster order.
/// Each ends on its first vertex, and a wrap above 1 repeats further vertices (ImgPolygon.h).
/// A polygon becomes a list of one piece; a boundary list or an empty object is shared as it is.
ImgObject* ImgObjToBoundary(const ImgObject* object, int wrap, ImgErrorNum* err);

/// A new object without values: what the node and its later siblings enclose, less their holes, or in
/// IMG_POLYFILL_VERTEX mode all the outlines. Null, without an error, when no polygon contributes.
ImgObject* ImgBoundToObj(const ImgBoundList* node, ImgPolygonFillMode mode, ImgErrorNum* err);

/// A new object without values: the domain with its holes filled.
ImgObject* ImgDomainFill(const ImgObject* object, ImgErrorNum* err);
