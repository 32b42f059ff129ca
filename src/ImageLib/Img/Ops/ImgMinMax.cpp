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

/// The filter that keeps, of two values, the one that is `Better`. It works on whole lines throughout, and
/// repeats the edge values into the margins, which is as good as cutting the window.
template <class Grey, class Better>
class Filter {
 public:
  Filter(const ImgIBox2& box, int halfSize)
      : fBox(box),
        fWidth(box.Width()),
        fHalfWidth(std::clamp(halfSize, 0, box.Width() - 1)),
        fHalfHeight(std::clamp(halfSize, 0, box.Height() - 1)),
        fBlock((2 * fHalfHeight + 1) * fWidth),
        fHead(fWidth),
        fPadded(fWidth + 2 * fHalfWidth),
        fSpare(fPadded.size()) {}

  /// Down the columns by van Herk's method: with the lines taken in blocks of a window's height, each window
  /// is a tail of one block and a head of the next. A line is written only after its last use, so `result`
  /// may be `source`.
  void Run(const ImgRectValues& source, const ImgRectValues& result) {
    const std::ptrdiff_t h = fHalfHeight, lastSlot = 2 * h;
    const auto lineAt = [&](std::ptrdiff_t slot) { return &fBlock[slot * fWidth]; };

    for (std::ptrdiff_t n = 0; n < fBox.Height() + 2 * h; ++n) {
      const std::ptrdiff_t slot = n % (lastSlot + 1), line = fBox.yMin + n - h;
      AlongLine(source.At<Grey>(std::clamp<std::ptrdiff_t>(line, fBox.yMin, fBox.yMax), fBox.xMin),
                lineAt(slot));
      const Grey* head = slot == 0 ? lineAt(slot) : fHead.data();
      Best(head, lineAt(slot), fHead.data(), fWidth);

      const Grey* tail = slot == lastSlot ? fHead.data() : lineAt(slot + 1);
      if (n >= lastSlot) Best(fHead.data(), tail, result.At<Grey>(line - h, fBox.xMin), fWidth);
      if (slot < lastSlot) continue;
      for (std::ptrdiff_t i = lastSlot - 1; i > 0; --i) Best(lineAt(i), lineAt(i + 1), lineAt(i), fWidth);
    }
  }

 private:
  /// `best` may be `a`, but overlaps neither in any other way.
  MATH_VECTORISED static void Best(const Grey* a, const Grey* b, Grey* best, std::ptrdiff_t count) {
    for (std::ptrdiff_t i = 0; i < count; ++i) best[i] = Better()(b[i], a[i]) ? b[i] : a[i];
  }

  /// Along one line, by doubling the span that each value stands for.
  void AlongLine(const Grey* values, Grey* result) {
    const auto inside = std::fill_n(fPadded.begin(), fHalfWidth, values[0]);
    std::fill_n(std::copy_n(values, fWidth, inside), fHalfWidth, values[fWidth - 1]);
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
  std::vector<Grey> fBlock;  ///< This block's lines so far, and after them the tails of the block before.
  std::vector<Grey> fHead;   ///< The best of this block's lines so far.
  std::vector<Grey> fPadded, fSpare;
};

/// Filters the image's pixels into the same pixels of `result`, a rectangular image that may be the same one.
template <class Better>
void FilterInto(const ImgObject* image, int halfSize, const ImgObject* result) {
  const ImgRectValues& source = RequireRectangular(image);
  const ImgIBox2 box = ImgDomainOf(*image).Box();
  ImgRequire(source.values && source.Box().Contains(box), IMG_ERR_VALUES_DATA);
  ImgWithNumericGreyType(source.GreyType(), [&]<class Grey>() {
    Filter<Grey, Better>(box, halfSize).Run(source, *result->values.As<ImgRectValues>());
  });
}

template <class Better>
ImgObject* MinMaxFilter(const ImgObject* image, int halfSize, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const ImgRectValues& source = RequireRectangular(image);
    ImgOwned result = ImgAllocateImage(ImgDomainOf(*image).Box(), source.GreyType(), source.background);
    FilterInto<Better>(image, halfSize, result.Get());
    return result;
  });
}

}  // namespace

ImgObject* ImgMinFilter(const ImgObject* image, int halfSize, ImgErrorNum* err) {
  return MinMaxFilter<std::less<>>(image, halfSize, err);
}

ImgObject* ImgMaxFilter(const ImgObject* image, int halfSize, ImgErrorNum* err) {
  return MinMaxFilter<std::greater<>>(image, halfSize, err);
}

ImgErrorNum ImgMinFilterInPlace(ImgObject* image, int halfSize) {
  return ImgStatusOf([&] { FilterInto<std::less<>>(image, halfSize, image); });
}

ImgErrorNum ImgMaxFilterInPlace(ImgObject* image, int halfSize) {
  return ImgStatusOf([&] { FilterInto<std::greater<>>(image, halfSize, image); });
}

ImgTypedBuffer ImgStartPointer(const ImgObject* image, ImgErrorNum* err) {
  return ImgGuarded(err, ImgTypedBuffer{kImgNoGreyType, {}}, [&] {
    const ImgRectValues& table = RequireRectangular(image);
    return ImgTypedBuffer{table.GreyType(), table.values};
  });
}
