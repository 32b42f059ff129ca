// The domain of an IMG_CONV_HULL object.
#pragma once

#include <span>

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgObject.h"

enum ImgConvexHullType : int {
  IMG_CONVHULL_DOMAIN_2D = 2,
};

struct ImgConvexHullDomain2 : ImgCoreDomain {
  int nVertices;
  int maxVertices;
  ImgVertexType vtxType;  ///< IMG_VERTEX_I2 or IMG_VERTEX_D2.
  ImgDVertex2 centroid;   ///< Whole numbers when the vertices are ints.
  void* vertices;         ///< In chain order; a block of the record's own, not on its free stack.

  bool HasKnownVertexType() const { return vtxType == IMG_VERTEX_I2 || vtxType == IMG_VERTEX_D2; }

  /// The vertices in use, for the coordinate type that `vtxType` names.
  template <class Coordinate>
  std::span<ImgVertex2<Coordinate>> Vertices() const {
    return {static_cast<ImgVertex2<Coordinate>*>(vertices), static_cast<std::size_t>(nVertices)};
  }
};

/// Calls `body` with the vertices of a hull, whose vertex type must be known, as a span of their own type.
template <class Body>
decltype(auto) ImgWithVertices(const ImgConvexHullDomain2& hull, Body&& body) {
  return hull.vtxType == IMG_VERTEX_I2 ? body(hull.Vertices<int>()) : body(hull.Vertices<double>());
}

/// Room for `maxVertices` vertices, none of them in use yet. Room for none fails with IMG_ERR_MEM_ALLOC.
ImgConvexHullDomain2* ImgMakeConvexHullDomain2(int maxVertices, ImgVertexType vtxType, ImgErrorNum* err);

/// A copy with the vertices and the centroid in the requested vertex type; ints round half away from zero.
ImgConvexHullDomain2* ImgConvexHullCopy2(const ImgConvexHullDomain2* hull, ImgVertexType vtxType,
                                         ImgErrorNum* err);
