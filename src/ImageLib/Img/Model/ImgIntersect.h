// The pixels that several 2-D objects have in common.
#pragma once

#include "ImageLib/Img/Model/ImgIntervalDomain.h"

/// A new object with a tight interval-coded domain, or an empty object. With `withValues` it holds the mean
/// of the objects' values, which must be of one numeric type. The result for one object shares its domain and
/// values.
ImgObject* ImgIntersectN(int n, const ImgObject* const* objects, int withValues, ImgErrorNum* err);

/// The intersection of two domains, without values.
ImgObject* ImgIntersect2(const ImgObject* a, const ImgObject* b, ImgErrorNum* err);

/// 1 when two 2-D objects share a pixel. Two empty objects give 0; one of each is IMG_ERR_OBJECT_TYPE.
int ImgHasIntersection(const ImgObject* a, const ImgObject* b, ImgErrorNum* err);

/// 1 when two lines, each given with its domain's first column, share a column. A null line has no runs.
int ImgIntervalLineHasIntersect(const ImgIntervalLine* a, int kol1A, const ImgIntervalLine* b, int kol1B);

/// -1 when run `a` lies wholly left of run `b`, 1 when wholly right of it, and 0 when they overlap.
int ImgIntervalHasIntersect(const ImgInterval* a, int kol1A, const ImgInterval* b, int kol1B);
