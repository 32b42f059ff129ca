// The domain of an IMG_BOUNDLIST object: a tree of outlines. Holes hang below their piece, and pieces that
// lie in a hole below that hole.
#pragma once

#include <functional>

#include "ImageLib/Img/Model/ImgPolygonDomain.h"

enum ImgBoundListType : int {
  IMG_BOUNDLIST_PIECE = 0,
  IMG_BOUNDLIST_HOLE = 1,
};

/// A node holds links on its `poly`, its `next` and its `down`. A chain can be very long and the nesting very
/// deep: loop along both.
struct ImgBoundList : ImgCoreDomain {
  ImgBoundList* up;  ///< Always null.
  ImgBoundList* next;
  ImgBoundList* down;
  int wrap;
  ImgPolygonDomain* poly;
};

/// One node without neighbours, linking `polygon`, which may be null.
ImgBoundList* ImgMakeBoundList(ImgBoundListType type, int wrap, const ImgPolygonDomain* polygon,
                               ImgErrorNum* err);

using ImgPolygonMap = std::function<ImgOwned<ImgPolygonDomain>(const ImgPolygonDomain&)>;

/// Inside a guard: a new tree of the same shape whose polygons are `map` of the tree's own. Each node is
/// mapped first, then its later siblings and all below them, then its children, so the first fault met is
/// the one reported.
ImgOwned<ImgBoundList> ImgMapBoundList(const ImgBoundList& root, const ImgPolygonMap& map);
