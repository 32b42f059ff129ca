// The domain of an IMG_2D_POLYGON object: a list of vertices.
#pragma once

#include <span>

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgGuard.h"

enum ImgPolygonType : int {
  IMG_POLYGON_INT = 1,
  IMG_POLYGON_FLOAT = 2,
  IMG_POLYGON_DOUBLE = 3,
};

template <class Coordinate>
inline constexpr ImgPolygonType kImgPolygonTypeOf = std::is_same_v<Coordinate, int>     ? IMG_POLYGON_INT
                                                    : std::is_same_v<Coordinate, float> ? IMG_POLYGON_FLOAT
                                                                                        : IMG_POLYGON_DOUBLE;

struct ImgPolygonDomain : ImgCoreDomain {
  int nVertices;
  int maxVertices;
  void* vertices;  ///< Inside the record, or a caller's array that the record does not own.

  bool HasKnownType() const { return IMG_POLYGON_INT <= type && type <= IMG_POLYGON_DOUBLE; }

  /// The vertices in use, for the coordinate type that `type` names.
  template <class Coordinate>
  std::span<ImgVertex2<Coordinate>> Vertices() const {
    return {static_cast<ImgVertex2<Coordinate>*>(vertices), static_cast<std::size_t>(nVertices)};
  }
};

/// Calls `body` with the polygon's vertices as a span of their own type. An unknown type fails with
/// IMG_ERR_POLYGON_TYPE, so check it first outside a guard or where another code is due.
template <class Body>
decltype(auto) ImgWithVertices(const ImgPolygonDomain& polygon, Body&& body) {
  switch (polygon.type) {
    case IMG_POLYGON_INT: return body(polygon.Vertices<int>());
    case IMG_POLYGON_FLOAT: return body(polygon.Vertices<float>());
    case IMG_POLYGON_DOUBLE: return body(polygon.Vertices<double>());
    default: ImgFail(IMG_ERR_POLYGON_TYPE);
  }
}

/// With `copy` the record has room for `maxVertices` and starts with the given vertices, or with zeros if
/// there are none; without, it points at the caller's array. Needs 0 <= nVertices <= maxVertices.
ImgPolygonDomain* ImgMakePolygonDomain(ImgPolygonType type, int nVertices, const void* vertices,
                                       int maxVertices, int copy, ImgErrorNum* err);

/// Inside a guard: a polygon with the same room and its own copy of the vertices.
ImgOwned<ImgPolygonDomain> ImgCopyOfPolygon(const ImgPolygonDomain& polygon);
