/*
 * Filters the grey values of an object with an integer kernel, either run by run over the whole
 * object or for a single pixel. Both ways take the nonzero coefficients from ForEachTap, add up in
 * wrapping 32-bit sums and end in Finished, so they share one arithmetic. For whole objects the
 * taps are sorted by weight once, then pointed into a ring of lines for each run, summed in blocks
 * and stored.
 */
#include "ImageLib/Img/Ops/ImgConvolve.h"

#include <array>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgNewValues.h"
#include "ImageLib/Math/MathVectorised.h"

namespace {

/// Sums are unsigned so that they wrap around.
using Sum = std::uint32_t;

/// So many sums stay in vector registers while the taps are added up.
constexpr int kBlock = ImgLineRing::kOverhang;

struct Tap {
  int dy, dx;
  Sum weight;
  const int* values = nullptr;  ///< Under the first pixel of the current run.
};

// Each row takes 2 * halfWidth + 1 coefficients, which equals `cols` only if that is odd;
// otherwise later rows would start at the wrong coefficient. The weight advances in the loop
// header, so skipped zeros still count.
template <class Visit>
void ForEachTap(const ImgConvolution& kernel, Visit&& visit) {
  const int halfWidth = (kernel.cols - 1) / 2, halfHeight = (kernel.rows - 1) / 2;
  const int* weight = kernel.coeffs;
  for (int dy = -halfHeight; dy <= halfHeight; ++dy)
    for (int dx = -halfWidth; dx <= halfWidth; ++dx, ++weight)
      if (*weight != 0) visit(Tap{dy, dx, static_cast<Sum>(*weight)});
}

int Finished(const ImgConvolution& kernel, int sum) {
  if (kernel.divisor == 0) return 0;
  // The division is done in 64 bits, as INT_MIN / -1 does not fit in 32. With divisor 2 and offset
  // 1, a sum of -7 gives -3 + 1 = -2, or 2 with `absFlag`.
  const std::int64_t value = static_cast<int>(std::int64_t{sum} / kernel.divisor + kernel.offset);
  return static_cast<int>(kernel.absFlag ? std::abs(value) : value);
}

/// Writes the weighted sums of `width` pixels, rounded up to whole blocks. Neighbouring taps of one weight
/// share a multiplication.
MATH_VECTORISED void SumTaps(std::span<const Tap> taps, int width, int* results) {
  // Whole blocks are read and written even at the end of a run, so both the tap values and
  // `results` must reach up to kBlock - 1 places beyond `width`.
  for (std::ptrdiff_t first = 0; first < width; first += kBlock) {
    std::array<Sum, kBlock> sums{};
    for (auto tap = taps.begin(); tap != taps.end();) {
      const Sum weight = tap->weight;
      std::array<Sum, kBlock> values;
      for (int i = 0; i < kBlock; ++i) values[i] = tap->values[first + i];
      // Adds up the values of equal weights before multiplying; with unsigned sums the result is
      // the same even after wrapping. A 3 by 3 kernel of ones needs one multiplication per pixel
      // instead of nine.
      while (++tap != taps.end() && tap->weight == weight)
        for (int i = 0; i < kBlock; ++i) values[i] += tap->values[first + i];
      for (int i = 0; i < kBlock; ++i) sums[i] += weight * values[i];
    }
    std::ranges::copy(sums, results + first);
  }
}

ImgObject* Convolve(ImgObject& object, const ImgConvolution& kernel, int background, bool newObject) {
  ImgLineRing ring(object, (std::max(kernel.cols, kernel.rows) - 1) / 2, background, 1);
  std::vector<Tap> taps;
  ForEachTap(kernel, [&](Tap tap) { taps.push_back(tap); });
  // SumTaps merges only neighbours, so equal weights must be brought together.
  std::ranges::sort(taps, {}, &Tap::weight);
  // The extra block holds what SumTaps writes beyond the widest run.
  std::vector<int> results(std::size_t{kBlock} + ImgDomainOf(object).Box().Width());
  const bool isPlainSum = kernel.divisor == 1 && kernel.offset == 0 && !kernel.absFlag;
  ImgOwned copy = newObject ? ImgTry(ImgNewGrey, &object) : ImgOwned<ImgObject>();

  for (const ImgRun run : ImgRuns(object)) {
    ring.MoveTo(run.line);
    // In place, stored results replace values that later lines still weigh, so the taps read
    // through the ring and not from the table.
    for (Tap& tap : taps) tap.values = ring.At(run.line + tap.dy, run.left + tap.dx);
    SumTaps(taps, run.Width(), results.data());
    if (!isPlainSum)
      for (int& result : std::span(results.data(), run.Width())) result = Finished(kernel, result);
    ImgLineRing::Store(results.data(), ImgTableOf(copy ? *copy : object), run);
  }
  return copy ? copy.Release() : &object;
}

}  // namespace

ImgObject* ImgConvolveObj(ImgObject* object, const ImgConvolution* kernel, int newObject, ImgErrorNum* err) {
  return ImgGuarded<ImgObject*>(err, nullptr, [&] {
    ImgRequire(object && kernel, IMG_ERR_OBJECT_NULL);
    ImgRequire(kernel->type == IMG_CONVOLVE_INT, IMG_ERR_GREY_DATA);
    // An empty object succeeds before its values or the kernel's size and coefficients are looked
    // at.
    if (ImgIsEmptyObject(object)) return newObject ? ImgEmptyObject().Release() : object;
    const ImgPixelV background = ImgRequireValues(object).background;
    ImgRequire(ImgIsIntegerGreyType(background.type), IMG_ERR_GREY_DATA);
    ImgRequire(kernel->cols > 0 && kernel->rows > 0 && kernel->coeffs, IMG_ERR_PARAM_DATA);
    return Convolve(*object, *kernel, ImgPixelAs<int>(background), newObject);
  });
}

int ImgConvolveSeqParFn(const ImgSeqParWSpace* workspace, const void* kernel) {
  if (!kernel) return 0;
  const auto& convolution = *static_cast<const ImgConvolution*>(kernel);
  Sum sum = 0;
  // The indices are relative to the current pixel and negative above and to the left of it.
  ForEachTap(convolution, [&](Tap tap) { sum += tap.weight * workspace->lineAddr[tap.dy][tap.dx]; });
  return Finished(convolution, static_cast<int>(sum));
}
