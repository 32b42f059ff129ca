/*
 * Allocates hulls and copies them between int and double vertices, choosing the coordinate type
 * through ImgWithVertices.
 */
#include "ImageLib/Img/Model/ImgConvexHullDomain.h"

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"

ImgConvexHullDomain2* ImgMakeConvexHullDomain2(int maxVertices, ImgVertexType vtxType, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgOwned hull = ImgAllocateRecord<ImgConvexHullDomain2>(IMG_CONVHULL_DOMAIN_2D);
    hull->vtxType = vtxType;
    hull->maxVertices = maxVertices;
    // Must precede ImgWithVertices, which takes any type other than IMG_VERTEX_I2 for doubles.
    ImgRequire(hull->HasKnownVertexType(), IMG_ERR_PARAM_TYPE);
    ImgRequire(maxVertices >= 0, IMG_ERR_PARAM_DATA);
    ImgWithVertices(*hull, [&]<class Vertex>(std::span<Vertex>) {
      hull->vertices = ImgAllocate<Vertex>(maxVertices).release();
    });
    return hull;
  });
}

ImgConvexHullDomain2* ImgConvexHullCopy2(const ImgConvexHullDomain2* hull, ImgVertexType vtxType,
                                         ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(hull, IMG_ERR_DOMAIN_NULL);
    ImgRequire(hull->type == IMG_CONVHULL_DOMAIN_2D, IMG_ERR_DOMAIN_TYPE);
    ImgRequire(hull->HasKnownVertexType(), IMG_ERR_PARAM_TYPE);

    // The copy has room for the vertices in use, not for the source's `maxVertices`, so a hull
    // without vertices fails here.
    ImgOwned copy = ImgTry(ImgMakeConvexHullDomain2, hull->nVertices, vtxType);
    // Set before ImgWithVertices, which sizes its span by it.
    copy->nVertices = hull->nVertices;
    ImgWithVertices(*copy, [&]<class To>(std::span<ImgVertex2<To>> to) {
      ImgWithVertices(*hull, [&](auto from) { ImgValueCopyVertices(to.data(), from.data(), from.size()); });
      // Passes through the target type first, so an int copy turns a centroid coordinate of 2.5
      // into 3.0.
      copy->centroid = ImgConvertVertex<double>(ImgConvertVertex<To>(hull->centroid));
    });
    return copy;
  });
}
