/*
 * Gathers statistics of an object's grey values in one pass over its runs. ImgGreyStats converts
 * every value to double and accumulates Moments, from which the mean and deviation follow at the
 * end. ImgGreyRange stays in the object's own grey type and widens a Range run by run. Both begin
 * with RequireGreyType.
 */
#include "ImageLib/Img/Ops/ImgGreyStats.h"

#include <optional>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Math/MathVectorised.h"

namespace {

ImgGreyType RequireGreyType(const ImgObject* object) {
  ImgTry(ImgGreyTypeFromObj, object);  // Its order of checks holds: a missing part comes before a wrong type.
  return ImgRequireValues(object).GreyType();
}

// For colours each channel is widened separately, so the bounds need not occur as pixels: (10,
// 200, 0) and (50, 100, 0) have the minimum (10, 100, 0).
template <class Value>
struct Range {
  Value min, max;

  void Add(Value value) {
    if constexpr (std::same_as<Value, ImgRgba>) {
      min = ImgColour([&](int c) { return std::min(ImgChannel(min, c), ImgChannel(value, c)); });
      max = ImgColour([&](int c) { return std::max(ImgChannel(max, c), ImgChannel(value, c)); });
    } else {
      // A NaN compares false and so never replaces a bound, but one that seeded the range stays.
      min = value < min ? value : min;
      max = value > max ? value : max;
    }
  }
};

template <class Grey>
MATH_VECTORISED Range<Grey> Widened(Range<Grey> range, std::span<const Grey> pixels) {
  for (Grey value : pixels) range.Add(value);
  return range;
}

struct Moments {
  int count = 0;
  Range<double> range{};
  double sum = 0;
  double sumOfSquares = 0;

  void Add(double value) {
    // The first value seeds the range; starting from 0 would give all-positive data a minimum of
    // 0.
    if (count++ == 0) range = {value, value};
    range.Add(value);
    sum += value;
    sumOfSquares += value * value;
  }

  double Mean() const { return count > 0 ? sum / count : -1; }
  double Deviation() const {
    // For 2, 4 and 6 the sums are 12 and 56, so (56 - 48) / 2 = 4 and the deviation is 2. Rounding
    // can push the difference for nearly equal values just below zero, where the root would be
    // NaN.
    return count > 1 ? std::sqrt(std::max((sumOfSquares - sum * sum / count) / (count - 1), 0.0)) : 0;
  }
};

}  // namespace

int ImgGreyStats(const ImgObject* object, ImgGreyType* greyType, double* min, double* max, double* sum,
                 double* sumOfSquares, double* mean, double* deviation, ImgErrorNum* err) {
  return ImgGuarded(err, -1, [&] {
    const ImgGreyType type = RequireGreyType(object);
    const Moments moments = ImgWithGreyType(type, [&]<class Grey>() {
      Moments running;
      for (auto [line, left, pixels] : ImgGreyRuns<const Grey>(*object))
        for (Grey value : pixels) running.Add(ImgConvertGrey<double>(value));
      return running;
    });

    // The results are written only after the whole pass, so a failure leaves them untouched.
    if (greyType) *greyType = moments.count > 0 ? type : kImgNoGreyType;
    if (min) *min = moments.range.min;
    if (max) *max = moments.range.max;
    if (sum) *sum = moments.sum;
    if (sumOfSquares) *sumOfSquares = moments.sumOfSquares;
    if (mean) *mean = moments.Mean();
    if (deviation) *deviation = moments.Deviation();
    return moments.count;
  });
}

ImgErrorNum ImgGreyRange(const ImgObject* object, ImgPixelV* min, ImgPixelV* max) {
  return ImgStatusOf([&] {
    ImgWithGreyType(RequireGreyType(object), [&]<class Grey>() {
      ImgRequire(min && max, IMG_ERR_PARAM_NULL);
      std::optional<Range<Grey>> range;
      // Each run must hold at least one pixel, as pixels[0] is read for every run, though it seeds
      // only the first.
      for (auto [line, left, pixels] : ImgGreyRuns<const Grey>(*object))
        range = Widened(range.value_or(Range<Grey>{pixels[0], pixels[0]}), pixels);
      *min = ImgPixel(range ? range->min : Grey{});
      *max = ImgPixel(range ? range->max : Grey{});
    });
  });
}
