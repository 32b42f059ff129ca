// Union and difference of 2-D and empty objects. For the intersection see Model/ImgIntersect.h.
#pragma once

#include "ImageLib/Img/Model/ImgObject.h"

/// A new object whose bounds enclose the declared bounds of the members that have pixels. If there is only
/// one such member the result shares its domain and values. Otherwise it has values only with `withValues`
/// and when every member has them: the mean of the members that hold each pixel, in their one numeric type.
ImgObject* ImgUnionN(int n, const ImgObject* const* objects, int withValues, ImgErrorNum* err);

/// ImgUnionN of two objects, asking for no values.
ImgObject* ImgUnion2(const ImgObject* a, const ImgObject* b, ImgErrorNum* err);

/// The pixels of `object` that are not in `removed`, with tight bounds and sharing the values of `object`; or
/// an empty object. When `removed` is an empty object the domain is shared too.
ImgObject* ImgDiffDomain(const ImgObject* object, const ImgObject* removed, ImgErrorNum* err);
