// Resampling: each pixel of the destination is looked up in the source through the inverse transform.
#include <functional>
#include <vector>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgNewValues.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "ImageLib/Math/MathVectorised.h"

namespace {

/// A source whose box holds more pixels than this is read where it lies.
constexpr std::int64_t kMaxCopiedPixels = 1 << 25;

/// The 2 x 2 pixels from a line and a column on.
template <class Grey>
struct Square {
  Grey topLeft, topRight, bottomLeft, bottomRight;
};

/// Reads an object through its runs. What its domain or its table lacks is background.
template <class Grey>
class InPlaceSource {
 public:
  // Only references to the domain and the table are kept, so the object must outlive this reader.
  explicit InPlaceSource(const ImgObject& object)
      : fDomain(ImgDomainOf(object)),
        fTable(ImgTableOf(object)),
        fBackground(ImgPixelAs<Grey>(fTable.background)) {}

  Grey At(int line, int column) const {
    // The domain is tested before the table, because a table may hold values for pixels that the
    // domain leaves out, and those must read as background.
    if (!ImgLineRuns(fDomain, line).Contains(column)) return fBackground;
    const ImgGreyPointerUnion pixel = ImgValueAddress(fTable, line, column, column, sizeof(Grey));
    return pixel ? *pixel.As<Grey>() : fBackground;
  }

  Square<Grey> SquareAt(int line, int column) const {
    // Each pixel is tested by itself, so a square may straddle the edge of the domain and mix
    // values with background.
    return {At(line, column), At(line, column + 1), At(line + 1, column), At(line + 1, column + 1)};
  }

 private:
  const ImgIntervalDomain& fDomain;
  const ImgGreyTable& fTable;
  Grey fBackground;
};

/// The same pixels in one block over a box around the domain, so that a read within it needs no test.
template <class Grey>
class CopiedSource {
 public:
  // The box must enclose the domain, since the runs are written without a bounds test. Everything
  // starts as background and only pixels of the domain are overwritten.
  CopiedSource(const ImgObject& object, const ImgIBox2& box)
      : fBox(box),
        fWidth(box.Width()),
        fPixels(fWidth * box.Height(), ImgPixelAs<Grey>(ImgTableOf(object).background)) {
    const InPlaceSource<Grey> source(object);
    for (const ImgRun run : ImgRuns(object)) {
      Grey* copy = &fPixels[IndexOf(run.line, run.left)];
      // An address for the whole run allows a single copy. Without one, the pixels are read
      // singly, and those that the table lacks become background.
      if (const auto values =
              ImgValueAddress(ImgTableOf(object), run.line, run.left, run.right, sizeof(Grey))) {
        std::copy_n(values.As<Grey>(), run.Width(), copy);
      } else {
        for (int column = run.left; column <= run.right; ++column) *copy++ = source.At(run.line, column);
      }
    }
  }

  Grey At(int line, int column) const { return fPixels[IndexOf(line, column)]; }

  Square<Grey> SquareAt(int line, int column) const {
    // The caller must keep the next line and the next column inside the box too, which Within does
    // by stopping one short of the upper bound.
    const Grey* top = &fPixels[IndexOf(line, column)];
    return {top[0], top[1], top[fWidth], top[fWidth + 1]};
  }

 private:
  // Resample builds a copy only for boxes of at most 1 << 25 pixels, so the index fits an int.
  int IndexOf(int line, int column) const { return (line - fBox.yMin) * fWidth + (column - fBox.xMin); }

  ImgIBox2 fBox;
  // Declared before fPixels, whose initialiser reads it; members are initialised in the order of
  // their declaration.
  int fWidth;
  std::vector<Grey> fPixels;
};

/// The domain's box and two pixels of background around it: any square further out reads as one at its edge.
ImgIBox2 ReadableBox(const ImgObject& source) { return ImgDomainOf(source).Box().Grown(2); }

/// `value` truncated, and limited so that it and its successor lie from `low` to `high`. NaN gives `low`.
int Within(double value, int low, int high) {
  // Within(12.7, 0, 10) gives 9, leaving 10 for the successor. The order of the arguments to
  // std::max matters: a NaN compares false, so the first argument, `low`, is returned. Limiting
  // the value before the cast also keeps huge values from overflowing the int.
  return static_cast<int>(std::min<double>(std::max<double>(low, value), high - 1));
}

template <class Grey>
Grey Blend(const Square<Grey>& square, double fx, double fy) {
  // The four weights add up to 1. With fx = 0.25 and fy = 0.5 they are 0.375, 0.125, 0.375 and
  // 0.125, in the order of the terms; at a whole position only the top left pixel counts.
  const auto blend = [&](auto valueOf) -> double {
    return valueOf(square.topLeft) * (1 - fx) * (1 - fy) + valueOf(square.topRight) * fx * (1 - fy) +
           valueOf(square.bottomLeft) * (1 - fx) * fy + valueOf(square.bottomRight) * fx * fy;
  };
  if constexpr (std::same_as<Grey, ImgRgba>) {
    return ImgColour([&](int channel) {
      return ImgTruncate<ImgUByte>(blend([&](ImgRgba colour) { return ImgChannel(colour, channel); }));
    });
  } else if constexpr (std::same_as<Grey, ImgUByte>) {
    return ImgTruncate<ImgUByte>(blend(std::identity()));
  } else {
    return std::integral<Grey> ? Saturate<Grey>(blend(std::identity()))
                               : static_cast<Grey>(blend(std::identity()));
  }
}

template <class Grey, class Source>
MATH_VECTORISED void ResampleRun(ImgGreyRun<Grey> run, const Source& source, ImgIBox2 box,
                                 const double* const* inverse, bool linear) {
  const double xStep = inverse[0][0], xOfLine = inverse[0][1] * run.line + inverse[0][2];
  const double yStep = inverse[1][0], yOfLine = inverse[1][1] * run.line + inverse[1][2];
  int column = run.left;
  for (Grey& pixel : run.pixels) {
    // Each position is computed from the column instead of by adding steps, so rounding errors do
    // not build up along a run.
    const double x = xStep * column + xOfLine, y = yStep * column + yOfLine;
    ++column;
    if (linear) {
      const double left = std::floor(x), top = std::floor(y);
      // The fractions come from the unlimited position, which does no harm: a square that was
      // moved to the edge is all background, and its blend is the same for any weights.
      pixel = Blend(source.SquareAt(Within(top, box.yMin, box.yMax), Within(left, box.xMin, box.xMax)),
                    x - left, y - top);
    } else {
      // Adding half a pixel away from zero turns the truncation in Within into rounding: 2.5
      // becomes 3 and -1.2 becomes -1.7, then -1.
      pixel = source.At(Within(y + std::copysign(0.5, y), box.yMin, box.yMax),
                        Within(x + std::copysign(0.5, x), box.xMin, box.xMax));
    }
  }
}

template <class Grey>
void Resample(const ImgObject& destination, const ImgObject& source, const ImgAffineTransform& inverse,
              bool linear) {
  // With a domain over columns 10 to 20 the box spans 8 to 22. Squares are then limited to start
  // between 8 and 21, and those at either end cover only columns outside the domain.
  const ImgIBox2 box = ReadableBox(source);
  const auto resampleFrom = [&](const auto& pixels) {
    for (const ImgGreyRun<Grey> run : ImgGreyRuns<Grey>(destination))
      ResampleRun(run, pixels, box, inverse.matrix, linear);
  };
  // The area is computed in 64 bits, since the product of two int sides may not fit an int.
  if (std::int64_t{box.Width()} * box.Height() <= kMaxCopiedPixels) {
    resampleFrom(CopiedSource<Grey>(source, box));
  } else {
    resampleFrom(InPlaceSource<Grey>(source));
  }
}

void ResampleByCallback(const ImgObject& destination, const ImgObject& source,
                        const ImgAffineTransform& inverse, void* data, ImgAffineTransformCallback callback) {
  ImgRequire(callback, IMG_ERR_PARAM_NULL);
  const ImgGreyValueReader reader(ImgTry(ImgGreyValueMakeWSp, &source));
  ImgIntervalWSpace scan;
  ImgGreyWSpace grey;
  ImgErrorNum err = ImgInitGreyScan(&destination, &scan, &grey);
  while (!err && !(err = ImgNextGreyInterval(&scan)))
    err = callback(data, &grey, reader.get(), &inverse, 0, scan.line);
  // The loop ends only on a code other than success, and IMG_ERR_EOO is the one that counts as a
  // completed scan. A callback that returns it also ends the scan, without an error.
  ImgRequire(err == IMG_ERR_EOO, err);
}

}  // namespace

ImgErrorNum ImgAffineTransformValues2(ImgObject* destination, const ImgObject* source,
                                      const ImgAffineTransform* transform, ImgInterpolationType interpolation,
                                      void* data, ImgAffineTransformCallback callback) {
  return ImgStatusOf([&] {
    // The inverse, the source's values and the state of the destination are all settled before the
    // new table is attached, so a failure in any of them leaves the destination without values.
    const ImgOwned inverse = ImgTry(ImgAffineTransformInverse, transform);
    const ImgGreyTable& table = ImgRequireValues(source);
    ImgPixelV background;
    ImgCheck(ImgValueConvertPixel(&background, table.background, table.GreyType()));
    ImgRequireDomain(destination);
    ImgRequire(!destination->values, IMG_ERR_VALUES_DATA);
    ImgAttachRaggedValues(*destination, table.GreyType(), background);

    if (interpolation == IMG_INTERPOLATION_CALLBACK)
      return ResampleByCallback(*destination, *source, *inverse, data, callback);
    const bool linear = interpolation == IMG_INTERPOLATION_LINEAR;
    // The code is judged only after the table is attached, so a refusal here leaves the
    // destination with its new values.
    ImgRequire(linear || interpolation == IMG_INTERPOLATION_NEAREST, IMG_ERR_INTERPOLATION_TYPE);
    ImgWithGreyType(table.GreyType(),
                    [&]<class Grey>() { Resample<Grey>(*destination, *source, *inverse, linear); });
  });
}
