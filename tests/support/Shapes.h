// Small objects for tests, and the plain pixel containers in which naive reference code is written.
#pragma once

#include <initializer_list>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgPolygonDomain.h"
#include "ImageLib/Img/Model/ImgRuns.h"

using Object = ImgOwned<ImgObject>;

/// Ordered as a raster scan meets them.
struct Pixel {
  int line, column;
  friend auto operator<=>(const Pixel&, const Pixel&) = default;
};
using PixelSet = std::set<Pixel>;

/// A double holds any grey value exactly; a colour is its packed word.
using PixelMap = std::map<Pixel, double>;

inline constexpr ImgGreyType kNumericGreyTypes[] = {IMG_GREY_INT, IMG_GREY_SHORT, IMG_GREY_UBYTE,
                                                    IMG_GREY_FLOAT, IMG_GREY_DOUBLE};
inline constexpr ImgGreyType kGreyTypes[] = {IMG_GREY_INT,   IMG_GREY_SHORT,  IMG_GREY_UBYTE,
                                             IMG_GREY_FLOAT, IMG_GREY_DOUBLE, IMG_GREY_RGBA};
inline constexpr ImgGreyTableType kTableKinds[] = {IMG_GREY_TAB_RAGR, IMG_GREY_TAB_RECT, IMG_GREY_TAB_INTL};

/// An interval-coded object with tight bounds, or an empty object. In a drawing '.' and ' ' are outside, and
/// the first character lies at (x, y).
Object Shape(std::initializer_list<std::string_view> drawing, int x = 0, int y = 0);
Object ShapeOf(const PixelSet& pixels);

/// A rectangular domain without values.
Object Rectangle(const ImgIBox2& box);

/// The pixels of a 2-D or empty object.
PixelSet PixelsOf(const ImgObject* object);

/// A drawing of the pixels, cut to their tight box, that prints readably when a comparison fails.
struct Drawing {
  std::string text;
  friend bool operator==(const Drawing&, const Drawing&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Drawing& drawing) {
    return out << '\n' << drawing.text;
  }
};
Drawing Picture(const ImgObject* object);
Drawing Picture(std::initializer_list<std::string_view> drawing);
inline Drawing Picture(const Object& object) { return Picture(object.Get()); }

/// A rectangular image with background 0 whose first pixel lies at (x, y).
Object Image(ImgGreyType type, const std::vector<std::vector<double>>& lines, int x = 0, int y = 0);

/// The grey values of a 2-D object; none of an empty one.
PixelMap ValuesOf(const ImgObject* object);

/// The same in raster order, without their places.
std::vector<double> ValueList(const ImgObject* object);

template <class Coordinate>
ImgOwned<ImgPolygonDomain> Polygon(const std::vector<ImgVertex2<Coordinate>>& vertices) {
  const int count = static_cast<int>(vertices.size());
  return ImgTry(ImgMakePolygonDomain, kImgPolygonTypeOf<Coordinate>, count, vertices.data(), count, 1);
}

/// The code that an image function with a final error parameter reports; a record that comes back is
/// released.
template <class Function, class... Arguments>
ImgErrorNum ErrorOf(Function&& function, Arguments&&... arguments) {
  return ImgStatusOf([&] { ImgTry(function, arguments...); });
}

/// Seeded random input, the same with every standard library.
class Random {
 public:
  explicit Random(unsigned seed) : fEngine(seed) {}

  /// Both ends included.
  int Int(int low, int high);
  double Real(double low, double high);

  /// Up to `maxSide` on a side, near the origin on either side of it; often one line or one column.
  ImgIBox2 Box(int maxSide = 24);

  /// At least one pixel of the box: speckle or blobs, sparse or dense, so that holes and empty lines occur.
  Object Shape(const ImgIBox2& box);
  Object Shape() { return Shape(Box()); }

  /// The shape's domain with values from `low` to `high` (any colour for RGBA) and a background from that
  /// range.
  Object Grey(const Object& shape, ImgGreyType type, ImgGreyTableType kind, int low = 0, int high = 255);

  /// The same over a rectangle, in a rectangular table.
  Object Image(const ImgIBox2& box, ImgGreyType type, int low = 0, int high = 255);

 private:
  std::mt19937 fEngine;
};

std::ostream& operator<<(std::ostream& out, const Pixel& pixel);
std::ostream& operator<<(std::ostream& out, const ImgIBox2& box);

template <class Coordinate>
std::ostream& operator<<(std::ostream& out, const ImgVertex2<Coordinate>& vertex) {
  return out << "(line " << vertex.vtY << ", column " << vertex.vtX << ')';
}
