/*
 * Builds small domains and images from drawings, pixel sets and tables of numbers, and reads
 * objects back as sorted sets, maps or text that tests can compare. Pixels sort by line and then
 * column, so the containers run in raster order. The Random methods all draw from one engine, so
 * adding, dropping or reordering a draw changes everything generated after it.
 */
#include "support/Shapes.h"

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgNewValues.h"

namespace {

/// Sets every pixel of an object to `valueAt(line, column)`.
template <class ValueAt>
void Paint(const ImgObject& object, ValueAt&& valueAt) {
  ImgWithGreyType(ImgTableOf(object).GreyType(), [&]<class Grey>() {
    for (auto [line, column, pixels] : ImgGreyRuns<Grey>(object))
      for (Grey& pixel : pixels) pixel = Saturate<Grey>(double{valueAt(line, column++)});
  });
}

}  // namespace

Object Shape(std::initializer_list<std::string_view> drawing, int x, int y) {
  PixelSet pixels;
  for (std::string_view text : drawing) {
    // Characters outside the shape still take up a column: "#.#" at x = 5 gives columns 5 and 7.
    for (int i = 0; i < std::ssize(text); ++i)
      if (text[i] != '.' && text[i] != ' ') pixels.insert({y, x + i});
    ++y;
  }
  return ShapeOf(pixels);
}

Object ShapeOf(const PixelSet& pixels) {
  ImgDomainBuilder builder;
  for (auto [line, column] : pixels) builder.Merge(line, column, column);
  return builder.Object();
}

Object Rectangle(const ImgIBox2& box) {
  return ImgTry(ImgMakeRect, box.yMin, box.yMax, box.xMin, box.xMax, kImgNoGreyType, nullptr, ImgPixelV{},
                nullptr, nullptr);
}

PixelSet PixelsOf(const ImgObject* object) {
  PixelSet pixels;
  if (ImgIsEmptyObject(object)) return pixels;
  // Runs include their right end. The hint at the end of the set makes insertion cheap for pixels
  // that arrive in raster order.
  for (auto [line, left, right] : ImgRuns(ImgRequireDomain(object)))
    for (int column = left; column <= right; ++column) pixels.insert(pixels.end(), {line, column});
  return pixels;
}

Drawing Picture(const ImgObject* object) {
  const PixelSet pixels = PixelsOf(object);
  // The box comes from the pixels, not from the object's own bounds, so equal shapes at different
  // places give equal drawings.
  ImgIBox2 box = kImgEmptyBox;
  for (auto [line, column] : pixels) box = box.Union({column, line, column, line});

  Drawing drawing;
  for (int line = box.yMin; line <= box.yMax; ++line) {
    for (int column = box.xMin; column <= box.xMax; ++column)
      drawing.text += pixels.contains({line, column}) ? '#' : '.';
    drawing.text += '\n';
  }
  return drawing;
}

// Going through Shape trims the expected drawing in the same way: {"...", ".#."} becomes a single
// '#'.
Drawing Picture(std::initializer_list<std::string_view> drawing) { return Picture(Shape(drawing)); }

Object Image(ImgGreyType type, const std::vector<std::vector<double>>& lines, int x, int y) {
  // The first line sets the width. An empty table or a later line that is shorter makes at() throw
  // std::out_of_range.
  const int width = static_cast<int>(lines.at(0).size()), height = static_cast<int>(lines.size());
  Object image = ImgAllocateImage({x, y, x + width - 1, y + height - 1}, type, {type, {}});
  Paint(*image, [&](int line, int column) { return lines[line - y].at(column - x); });
  return image;
}

PixelMap ValuesOf(const ImgObject* object) {
  PixelMap values;
  if (ImgIsEmptyObject(object)) return values;
  ImgWithGreyType(ImgRequireValues(object).GreyType(), [&]<class Grey>() {
    for (auto [line, column, pixels] : ImgGreyRuns<const Grey>(*object))
      for (Grey pixel : pixels) values.emplace_hint(values.end(), Pixel{line, column++}, pixel);
  });
  return values;
}

std::vector<double> ValueList(const ImgObject* object) {
  std::vector<double> list;
  for (const auto& [pixel, value] : ValuesOf(object)) list.push_back(value);
  return list;
}

int Random::Int(int low, int high) {
  // The span is taken in 64 bits, as high - low + 1 can exceed an int. Int(-2, 2) has the modulus
  // 5, so a draw of 13 gives 3 and returns 1. `high` must not be below `low`, or the modulus may
  // be 0.
  return static_cast<int>(low + std::int64_t(fEngine() % (std::int64_t{high} - low + 1)));
}

double Random::Real(double low, double high) { return low + (high - low) * fEngine() / fEngine.max(); }

ImgIBox2 Random::Box(int maxSide) {
  const auto side = [&] { return Int(0, 7) == 0 ? 1 : Int(1, maxSide); };
  const int x = Int(-maxSide / 2, maxSide / 4), y = Int(-maxSide / 2, maxSide / 4);
  // A braced list is evaluated from left to right, so the width is drawn before the height with
  // every compiler.
  return {x, y, x + side() - 1, y + side() - 1};
}

Object Random::Shape(const ImgIBox2& box) {
  const int grain = Int(1, 3), density = Int(15, 90);
  PixelSet pixels{{Int(box.yMin, box.yMax), Int(box.xMin, box.xMax)}};
  // Dividing by the blob's area keeps the number of painted pixels about equal for every grain:
  // 576 pixels at density 50 take 576 single pixels or 144 blobs of 2 x 2. In a tiny box n can be
  // 0, and then the pixel set above is all there is.
  for (int n = box.Width() * box.Height() * density / (50 * grain * grain); n > 0; --n) {
    const int x = Int(box.xMin, box.xMax), y = Int(box.yMin, box.yMax);
    for (int i = 0; i < grain * grain; ++i)
      if (box.Contains(x + i % grain, y + i / grain)) pixels.insert({y + i / grain, x + i % grain});
  }
  return ShapeOf(pixels);
}

Object Random::Grey(const Object& shape, ImgGreyType type, ImgGreyTableType kind, int low, int high) {
  // Takes and ignores any arguments, so it serves both for the background and as Paint's value for
  // a place. The background is drawn first.
  const auto value = [&](auto...) -> double {
    if (type == IMG_GREY_RGBA) return fEngine();
    return type == IMG_GREY_FLOAT || type == IMG_GREY_DOUBLE ? Real(low, high) : Int(low, high);
  };
  const ImgPixelV background =
      ImgWithGreyType(type, [&]<class Grey>() { return ImgPixel(Saturate<Grey>(value())); });
  Object grey = ImgDomainObject(
      shape->domain, ImgTry(ImgNewValueTb, shape.Get(), ImgTableCode(kind, type), background).Get());
  Paint(*grey, value);
  return grey;
}

Object Random::Image(const ImgIBox2& box, ImgGreyType type, int low, int high) {
  return Grey(Rectangle(box), type, IMG_GREY_TAB_RECT, low, high);
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
  return out << ImgIVertex2{pixel.line, pixel.column};
}

std::ostream& operator<<(std::ostream& out, const ImgIBox2& box) {
  return out << "columns " << box.xMin << " to " << box.xMax << ", lines " << box.yMin << " to " << box.yMax;
}
