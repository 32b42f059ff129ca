// Typed handles over image records. A constructor builds a record of its kind or checks that a given one is.
// x is always the column and y the line.
//
// A broken precondition fails as softAssert does, and so does an accessor of an empty handle unless it says
// otherwise; what the image layer reports is thrown as by ImgOops.
#pragma once

#include <span>
#include <string>

#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Model/ImgHistogramDomain.h"
#include "ImageLib/Img/Model/ImgIntervalDomain.h"
#include "ImageLib/Img/Model/ImgValueTable.h"
#include "Utils/ImgSmartPtr.h"

inline void softAssert(bool condition) {
  if (!condition) [[unlikely]]
    throw "Problem at ImageLib C++ interface";
}

using ImgObjectPtr = ImgSmartPtr<ImgObject>;
using ImgAffineTransformPtr = ImgSmartPtr<ImgAffineTransform>;

/// Any domain record.
class ImgDomainPtr : public ImgSmartPtr<ImgCoreDomain> {
 public:
  ImgDomainPtr() = default;
  ImgDomainPtr(const ImgCoreDomain* domain) : ImgSmartPtr(domain) {}
  explicit ImgDomainPtr(const ImgDomain& domain) : ImgSmartPtr(domain.core) {}

  operator ImgDomain() const { return Get(); }
};

/// Any value table.
class ImgValuesPtr : public ImgSmartPtr<ImgCoreValues> {
 public:
  ImgValuesPtr() = default;
  ImgValuesPtr(const ImgCoreValues* values) : ImgSmartPtr(values) {}
  explicit ImgValuesPtr(const ImgValues& values) : ImgSmartPtr(values.core) {}

  operator ImgValues() const { return Get(); }
};

/// A set of pixels: a 2-D object without grey values, or an empty object.
class ImgDomainObjectPtr : public ImgObjectPtr {
 public:
  ImgDomainObjectPtr() = default;

  /// A new rectangle of at least one pixel.
  ImgDomainObjectPtr(int width, int height, int x, int y);
  explicit ImgDomainObjectPtr(const ImgIBox2& box);

  /// The object itself if it has no values, and otherwise a new one that shares its domain.
  ImgDomainObjectPtr(const ImgObject* object);
  ImgDomainObjectPtr(const ImgObjectPtr& object) : ImgDomainObjectPtr(object.Get()) {}

  /// An empty handle meets nothing. A box that holds the domain's declared bounds always meets it, and a
  /// point stands for the pixel nearest to it.
  bool HasIntersection(const ImgIBox2& box) const;
  bool HasIntersection(const ImgDomainObjectPtr& other) const;
  bool HasIntersection(const ImgFVertex2& point) const;
  bool HasIntersection(const ImgIVertex2& point) const;

  /// 0, true and null for an empty handle.
  int Area() const;
  bool IsEmpty() const;
  operator ImgDomain() const { return Get() ? Get()->domain : ImgDomain(); }
};

/// A rectangular domain over a rectangular table, or an empty object. The image may be a view of a larger
/// table, and other objects may share its pixels.
class ImgRectangularImagePtr : public ImgObjectPtr {
 public:
  ImgRectangularImagePtr() = default;

  /// The object must be null, empty or a ValidObject.
  ImgRectangularImagePtr(const ImgObject* object);
  ImgRectangularImagePtr(const ImgObjectPtr& object) : ImgRectangularImagePtr(object.Get()) {}

  /// A new image of zeros, with background 0, of at least one pixel and of a numeric grey type.
  ImgRectangularImagePtr(int width, int height, ImgGreyType type, int x, int y);
  ImgRectangularImagePtr(const ImgIBox2& box, ImgGreyType type);

  /// Whether both domain and table are rectangular. An empty handle throws "Null".
  static bool ValidObject(const ImgObjectPtr& object);

  /// All 0 for an empty handle or an empty object.
  ImgIBox2 Box() const;

  ImgGreyType PixelType() const;

  /// The table, which is checked to cover the Box.
  const ImgRectValues& Table() const;

  /// The first pixel of the table, which for a view is not that of the image: prefer Line.
  ImgGreyPointerUnion Pixels() const { return Table().values; }

  /// The image's pixels on line `y` of its Box, in place. `Grey` must store the PixelType.
  template <class Grey>
  std::span<Grey> Line(int y) const {
    const ImgRectValues& table = Table();
    const ImgIBox2 box = Get()->domain.As<ImgIntervalDomain>()->Box();
    softAssert(table.GreyType() == kImgGreyTypeOf<std::remove_const_t<Grey>> && box.Contains(box.xMin, y));
    return {table.At<Grey>(y, box.xMin), static_cast<std::size_t>(box.Width())};
  }

  /// Limits every pixel, in place, to the range from `low` to `high`.
  void Clamp(int low, int high);
};

/// A polygon of int, float or double vertices.
///
/// A chain code has one character for each step of a path: '1' to '8' go to the eight neighbours, clockwise
/// on the screen from the right one, and '0' stays.
class ImgPolygonPtr : public ImgDomainPtr {
 public:
  ImgPolygonPtr() = default;

  /// A new float polygon with all vertices at (0, 0).
  explicit ImgPolygonPtr(int nPoints);

  /// A new int polygon: the start, truncated toward zero, and then a vertex for each step. A start that is
  /// not finite, or a path that leaves the range of int, fails with a text that says so.
  ImgPolygonPtr(const ImgFVertex2& start, const std::string& chain);

  ImgPolygonPtr(const ImgPolygonDomain* polygon);
  explicit ImgPolygonPtr(const ImgDomainPtr& domain);

  /// The polygon of a polygon object, shared, or a copy of the vertices of a convex hull.
  explicit ImgPolygonPtr(const ImgObjectPtr& object);

  int NumPoints() const;
  ImgFVertex2 GetPoint(int i) const;

  /// For float polygons only.
  void SetPoint(int i, float x, float y);

  /// The 8-connected path through the vertices, without its start and not closed.
  std::string ChainCodeString() const;

  /// Null when empty.
  ImgPolygonDomain* Get() const { return static_cast<ImgPolygonDomain*>(ImgDomainPtr::Get()); }
  operator ImgPolygonDomain*() const { return Get(); }
};

/// An IMG_BOUNDLIST object, seen as its first piece and that piece's holes.
class ImgBoundListObjectPtr : public ImgObjectPtr {
 public:
  ImgBoundListObjectPtr() = default;
  ImgBoundListObjectPtr(const ImgObject* object);

  /// A new list of one piece, which shares the closed polygon.
  explicit ImgBoundListObjectPtr(const ImgPolygonPtr& outline);

  /// The hole, which is shared, becomes polygon 1.
  void AddHole(const ImgPolygonPtr& hole);

  /// The filled outline less the inside of each hole; the holes' own outlines stay.
  ImgDomainObjectPtr ToDomain() const;

  /// 0 for an empty handle.
  int NumPolygons() const;

  /// The outline is polygon 0 and the holes follow. Any other index gives an empty handle.
  ImgPolygonPtr GetPolygon(int i) const;

  /// Steps from a piece to its first hole and on through the others, counting `*index` down, until that is 0
  /// or the holes run out (null).
  static ImgBoundList* Traverse(ImgBoundList* node, int* index);

  /// Null when empty.
  operator ImgBoundList*() const { return Get() ? Get()->domain.As<ImgBoundList>() : nullptr; }
};

/// An object whose domain is a histogram: either the IMG_HISTOGRAM of an image's grey values, or a profile,
/// which has the type IMG_2D_DOMAINOBJ.
class ImgHistogramPtr : public ImgObjectPtr {
 public:
  ImgHistogramPtr() = default;

  /// A new profile of float bins, all 0.
  explicit ImgHistogramPtr(int nBins);

  /// A new profile that shares the domain.
  explicit ImgHistogramPtr(const ImgHistogramDomain* domain);
  explicit ImgHistogramPtr(const ImgDomainPtr& domain);

  /// The object must not be null.
  ImgHistogramPtr(const ImgObject* object);

  int NumVals() const;

  /// The origin, truncated toward zero.
  int MinVal() const;

  float GetVal(int i) const;

  /// Int bins truncate toward zero.
  void SetVal(int i, float value);

  ImgHistogramDomain& Domain() const;

  /// Null when empty.
  operator ImgHistogramDomain*() const { return Get() ? Get()->domain.As<ImgHistogramDomain>() : nullptr; }
};

/// An array of objects of one type, such as the planes of a metaphase.
class ImgCompoundArrayPtr : public ImgSmartPtr<ImgCompoundArray> {
 public:
  ImgCompoundArrayPtr() = default;
  ImgCompoundArrayPtr(const ImgCompoundArray* array) : ImgSmartPtr(array) {}

  /// A new array of empty slots.
  ImgCompoundArrayPtr(int size, ImgObjectType elementType);

  /// A new array of 2-D objects, with `plane(i)` in slot i.
  template <class Plane>
  static ImgCompoundArrayPtr Of(int size, Plane&& plane) {
    ImgCompoundArrayPtr planes(size, IMG_2D_DOMAINOBJ);
    for (int i = 0; i < size; ++i) planes.SetElem(i, plane(i));
    return planes;
  }

  /// 0 for an empty handle.
  int Size() const { return Get() ? Get()->n : 0; }

  /// An empty slot is an empty handle, both ways. A slot keeps its element when one of a wrong type is
  /// refused.
  ImgObjectPtr Elem(int i) const;
  void SetElem(int i, const ImgObjectPtr& object);
};
