/*
 * Builds polygon records whose vertices either trail the record in one allocation or stay in an
 * array of the caller. Copying goes through the same maker with `copy` set, so the result has its
 * own vertices whichever way the source keeps them.
 */
#include "ImageLib/Img/Model/ImgPolygonDomain.h"

#include <cstring>

#include "ImageLib/Img/Model/ImgAllocate.h"

ImgPolygonDomain* ImgMakePolygonDomain(ImgPolygonType type, int nVertices, const void* vertices,
                                       int maxVertices, int copy, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(IMG_POLYGON_INT <= type && type <= IMG_POLYGON_DOUBLE, IMG_ERR_PARAM_DATA);
    ImgRequire(0 <= nVertices && nVertices <= maxVertices, IMG_ERR_PARAM_DATA);

    static_assert(sizeof(ImgIVertex2) == sizeof(ImgFVertex2));
    const std::size_t vertexSize = type == IMG_POLYGON_DOUBLE ? sizeof(ImgDVertex2) : sizeof(ImgIVertex2);
    // Room is reserved for `maxVertices`, not `nVertices`, so a copying polygon can grow in place
    // up to that limit.
    ImgOwned polygon = ImgAllocateRecord<ImgPolygonDomain>(type, copy ? maxVertices * vertexSize : 0);
    polygon->nVertices = nVertices;
    polygon->maxVertices = maxVertices;
    polygon->vertices = copy ? ImgTrailing<ImgDVertex2>(polygon.Get()) : const_cast<void*>(vertices);
    if (copy && vertices) std::memcpy(polygon->vertices, vertices, nVertices * vertexSize);
    return polygon;
  });
}

ImgOwned<ImgPolygonDomain> ImgCopyOfPolygon(const ImgPolygonDomain& polygon) {
  return ImgTry(ImgMakePolygonDomain, ImgPolygonType{polygon.type}, polygon.nVertices, polygon.vertices,
                polygon.maxVertices, 1);
}
