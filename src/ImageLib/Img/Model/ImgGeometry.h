// Vertices and boxes. x is the column; y is the line and grows downwards.
#pragma once

#include <algorithm>
#include <climits>

/// A 2-D vertex. Mind the order: the line comes first.
template <class Coordinate>
struct ImgVertex2 {
  Coordinate vtY;
  Coordinate vtX;

  friend bool operator==(const ImgVertex2&, const ImgVertex2&) = default;
};

using ImgIVertex2 = ImgVertex2<int>;
using ImgFVertex2 = ImgVertex2<float>;
using ImgDVertex2 = ImgVertex2<double>;

enum ImgVertexType : int {
  IMG_VERTEX_I2 = 1,
  IMG_VERTEX_F2 = 2,
  IMG_VERTEX_D2 = 3,
  IMG_VERTEX_I3 = 4,
  IMG_VERTEX_F3 = 5,
  IMG_VERTEX_D3 = 6,
  IMG_VERTEX_L2 = 7,
  IMG_VERTEX_L3 = 8,
};

/// A box of pixels; all four bounds are inclusive.
struct ImgIBox2 {
  int xMin, yMin, xMax, yMax;

  /// Columns and lines covered. The extents of a record always fit an int; check any other box with
  /// ImgExtent.
  constexpr int Width() const { return xMax - xMin + 1; }
  constexpr int Height() const { return yMax - yMin + 1; }

  constexpr bool IsEmpty() const { return xMax < xMin || yMax < yMin; }
  constexpr bool Contains(int x, int y) const { return xMin <= x && x <= xMax && yMin <= y && y <= yMax; }
  constexpr bool Contains(const ImgIBox2& box) const {
    return Contains(box.xMin, box.yMin) && Contains(box.xMax, box.yMax);
  }

  /// With every edge moved outwards by `margin`, or inwards by a negative one.
  constexpr ImgIBox2 Grown(int margin) const {
    return {xMin - margin, yMin - margin, xMax + margin, yMax + margin};
  }

  /// The pixels that lie in both boxes; it may be empty.
  constexpr ImgIBox2 Intersection(const ImgIBox2& box) const {
    return {std::max(xMin, box.xMin), std::max(yMin, box.yMin), std::min(xMax, box.xMax),
            std::min(yMax, box.yMax)};
  }

  /// The smallest box around both.
  constexpr ImgIBox2 Union(const ImgIBox2& box) const {
    return {std::min(xMin, box.xMin), std::min(yMin, box.yMin), std::max(xMax, box.xMax),
            std::max(yMax, box.yMax)};
  }

  friend bool operator==(const ImgIBox2&, const ImgIBox2&) = default;
};

/// The box without pixels that is the identity of `Union`.
inline constexpr ImgIBox2 kImgEmptyBox{INT_MAX, INT_MAX, INT_MIN, INT_MIN};

template <class Coordinate>
struct ImgBox3 {
  Coordinate xMin, yMin, zMin, xMax, yMax, zMax;

  friend bool operator==(const ImgBox3&, const ImgBox3&) = default;
};

using ImgIBox3 = ImgBox3<int>;
using ImgDBox3 = ImgBox3<double>;
