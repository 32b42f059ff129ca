// From a polygon to the pixels that it draws or encloses.
#pragma once

#include "ImageLib/Img/Model/ImgPolygonDomain.h"
#include "ImageLib/Img/Model/ImgRuns.h"

enum ImgPolygonFillMode : int {
  IMG_POLYFILL_SIMPLE = 0,    ///< The closed outline and every pixel that is not 4-connected to the outside.
  IMG_POLYFILL_EVEN_ODD = 1,  ///< The closed outline and the regions that are inside by the even-odd rule.
  IMG_POLYFILL_VERTEX = 2,    ///< The line through the vertices alone; it is not closed.
};

/// A new 2-D object with tight bounds and without values; the outline is that of ImgPolyTo8Polygon. The
/// even-odd mode gives IMG_ERR_PARAM_DATA for an outline that cuts the plane into more than 1024 regions.
ImgObject* ImgPolyToObj(const ImgPolygonDomain* polygon, ImgPolygonFillMode mode, ImgErrorNum* err);

/// Inside a guard: a new object of the runs, at least one and in raster order, and of every pixel that is not
/// 4-connected to the outside of them.
ImgOwned<ImgObject> ImgEnclosedBy(std::span<const ImgRun> runs);

/// The raster order of two ImgIVertex2, as -1, 0 or 1, in the form that MathSort takes.
int vtx_compare(const void* first, const void* second);
