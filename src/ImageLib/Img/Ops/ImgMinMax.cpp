#include "ImageLib/Img/Ops/ImgMinMax.h"

#include <functional>
#include <vector>

#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Math/MathVectorised.h"

namespace {

const ImgRectValues& RequireRectangular(const ImgObject* image) {
  ImgRequire(image, IMG_ERR_OBJECT_NULL);
  ImgRequire(image->domain && image->domain->type == IMG_INTERVALDOMAIN_RECT && image->values &&
                 image->values->type / 10 == IMG_GREY_TAB_RECT,
             IMG_ERR_IMAGE_TYPE);
  ImgTry(ImgGreyTypeFromObj, image);
  return *image->values.As<ImgRectValues>();
}

/// The filter that keeps, of two values, the one that is `Better`. It works on whole lines throughout.
template <class Grey, class Better>
class Filter {
 public:
  Filter(const ImgIBox2& box, int halfSize)
      : fBox(box),
        fWidth(box.Width()),
        fHalfWidth(std::clamp(halfSize, 0, box.Width() - 1)),
        fHalfHeight(std::clamp(halfSize, 0, box.Height() - 1)),
        fRunning(fWidth),
        fPadded(fWidth + 2 * fHalfWidth),
        fSpare(fPadded.size()) {}

  /// Down the columns by van Herk's method: the windows of a block of 2h + 1 lines all hold one pivot line,
  /// so each is the best of a running extreme upwards from the pivot and one downwards from it.
  void Run(const ImgRectValues& source, const ImgRectValues& result) {
    const auto in = [&](std::ptrdiff_t line) {
      return source.At<const Grey>(std::clamp<std::ptrdiff_t>(line, fBox.yMin, fBox.yMax), fBox.xMin);
    };
    const auto out = [&](std::ptrdiff_t line) {
      return line <= fBox.yMax ? result.At<Grey>(line, fBox.xMin) : fRunning.data();
    };

    const std::ptrdiff_t h = fHalfHeight;
    for (std::ptrdiff_t first = fBox.yMin; first <= fBox.yMax; first += 2 * h + 1) {
      const std::ptrdiff_t last = first + 2 * h;
      const Grey* running = in(first + h);
      for (std::ptrdiff_t line = last; line >= first; running = out(line--))
        Best(running, in(line - h), out(line), fWidth);

      running = in(first + h);
      for (std::ptrdiff_t line = first; line <= last && line <= fBox.yMax;
           ++line, running = fRunning.data()) {
        Best(running, in(line + h), fRunning.data(), fWidth);
        Best(fRunning.data(), out(line), &fPadded[fHalfWidth], fWidth);
        AlongLine(out(line));
      }
    }
  }

 private:
  /// `best` may be `a`, but overlaps neither in any other way.
  MATH_VECTORISED static void Best(const Grey* a, const Grey* b, Grey* best, std::ptrdiff_t count) {
    for (std::ptrdiff_t i = 0; i < count; ++i) best[i] = Better()(b[i], a[i]) ? b[i] : a[i];
  }

  /// Along the line in fPadded, by doubling the span that each value stands for. Repeating the edge values
  /// into the margins is as good as cutting the window.
  void AlongLine(Grey* result) {
    std::fill_n(fPadded.begin(), fHalfWidth, fPadded[fHalfWidth]);
    std::fill_n(fPadded.rbegin(), fHalfWidth, fPadded[fHalfWidth + fWidth - 1]);
    const std::ptrdiff_t side = 2 * fHalfWidth + 1;
    std::ptrdiff_t span = 1;
    for (; 2 * span < side; span *= 2) {
      Best(fPadded.data(), &fPadded[span], fSpare.data(), fWidth + side - 2 * span);
      fPadded.swap(fSpare);
    }
    Best(fPadded.data(), &fPadded[side - span], result, fWidth);
  }

  ImgIBox2 fBox;
  std::ptrdiff_t fWidth, fHalfWidth, fHalfHeight;
  std::vector<Grey> fRunning, fPadded, fSpare;
};

template <class Better>
ImgObject* MinMaxFilter(const ImgObject* image, int halfSize, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const ImgRectValues& source = RequireRectangular(image);
    const ImgIBox2 box = ImgDomainOf(*image).Box();
    ImgRequire(source.values && source.Box().Contains(box), IMG_ERR_VALUES_DATA);
    return ImgWithNumericGreyType(source.GreyType(), [&]<class Grey>() {
      ImgOwned result = ImgAllocateImage(box, source.GreyType(), source.background);
      Filter<Grey, Better>(box, halfSize).Run(source, *result->values.As<ImgRectValues>());
      return result;
    });
  });
}

}  // namespace

ImgObject* ImgMinFilter(const ImgObject* image, int halfSize, ImgErrorNum* err) {
  return MinMaxFilter<std::less<>>(image, halfSize, err);
}

ImgObject* ImgMaxFilter(const ImgObject* image, int halfSize, ImgErrorNum* err) {
  return MinMaxFilter<std::greater<>>(image, halfSize, err);
}

ImgTypedBuffer ImgStartPointer(const ImgObject* image, ImgErrorNum* err) {
  return ImgGuarded(err, ImgTypedBuffer{kImgNoGreyType, {}}, [&] {
    const ImgRectValues& table = RequireRectangular(image);
    return ImgTypedBuffer{table.GreyType(), table.values};
  });
}
