/*
 * Selects the pixels of an object that lie on the wanted side of a threshold and returns them as a
 * new object over the same values. ImgThreshold converts the threshold to double whatever its
 * type, then instantiates Select for the grey type of the object's table. That Select puts the
 * threshold on the scale of the pixel keys and picks a comparison. The other Select walks the
 * runs, marks qualifying pixels and passes each unbroken stretch of marks to a domain builder.
 */
#include "ImageLib/Img/Ops/ImgThreshold.h"

#include <cstring>

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Math/MathVectorised.h"

namespace {

// Integer keys get no tolerance, so the equality test on them is exact.
template <class Key>
constexpr Key kTolerance = 0;
template <>
constexpr float kTolerance<float> = 1e-6f;
template <>
constexpr double kTolerance<double> = 1e-12;

/// What a pixel is compared by.
template <class Grey>
auto KeyOf(Grey value) {
  if constexpr (std::same_as<Grey, ImgRgba>) {
    return static_cast<unsigned>(ImgSquaredModulus(value));
  } else {
    return +value;
  }
}

/// The threshold in the terms of that key.
template <class Grey>
auto LevelFor(double threshold) {
  if constexpr (std::floating_point<Grey>) {
    return static_cast<Grey>(threshold);
  } else if constexpr (std::same_as<Grey, ImgRgba>) {
    const auto modulus = static_cast<unsigned>(ImgTruncate(threshold));
    // Both sides are squared, which spares a root per pixel: a threshold of 10.7 becomes 10 and
    // then 100, to be compared with the squared modulus.
    return modulus * modulus;
  } else {
    return ImgTruncate(threshold);
  }
}

template <class Grey, class Qualifies>
MATH_VECTORISED void Mark(std::span<const Grey> pixels, Qualifies qualifies, char* __restrict marks) {
  for (std::size_t i = 0; i < pixels.size(); ++i) marks[i] = qualifies(KeyOf(pixels[i]));
}

/// Marks each run's pixels in a buffer, where the C library finds the edges many bytes at a time. The buffer
/// grows to the widest run, whatever the bounds that the domain declares.
template <class Grey, class Qualifies>
ImgDomainBuilder Select(const ImgObject& object, Qualifies qualifies) {
  ImgDomainBuilder builder;
  std::vector<char> marks;
  for (const ImgGreyRun<const Grey> run : ImgGreyRuns<const Grey>(object)) {
    // Marks of a wider earlier run may remain behind the current ones, so the searches below must
    // stop at the run's width, not at the buffer's size.
    if (marks.size() < run.pixels.size()) marks.resize(run.pixels.size());
    Mark(run.pixels, qualifies, marks.data());
    const int width = static_cast<int>(run.pixels.size());
    const auto find = [&](bool mark, int from) {
      const void* found = std::memchr(marks.data() + from, mark, width - from);
      return found ? static_cast<int>(static_cast<const char*>(found) - marks.data()) : width;
    };
    // For marks 0 1 1 0 1 in a run that starts at column 10, this adds columns 11 to 12 and then
    // 14 to 14. The last search covers no bytes and yields the width, which ends the loop.
    for (int first = find(true, 0), end; first < width; first = find(true, end)) {
      end = find(false, first);
      builder.Add(run.line, run.left + first, run.left + end - 1);
    }
  }
  return builder;
}

template <class Grey>
ImgDomainBuilder Select(const ImgObject& object, double threshold, ImgThresholdMode mode) {
  const auto level = LevelFor<Grey>(threshold);
  using Key = std::remove_const_t<decltype(level)>;
  if (mode == IMG_THRESHOLD_BELOW) return Select<Grey>(object, [=](Key key) { return key < level; });
  if (mode == IMG_THRESHOLD_AT_OR_ABOVE) return Select<Grey>(object, [=](Key key) { return key >= level; });
  return Select<Grey>(
      object, [=](Key key) { return level - kTolerance<Key> <= key && key <= level + kTolerance<Key>; });
}

}  // namespace

ImgObject* ImgThreshold(const ImgObject* object, ImgPixelV threshold, ImgThresholdMode mode,
                        ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    // This comes before the check for values, so an empty object needs none.
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    const ImgGreyTable& table = ImgRequireValues(object);
    ImgRequire(IMG_THRESHOLD_BELOW <= mode && mode <= IMG_THRESHOLD_EQUAL, IMG_ERR_PARAM_DATA);
    const double level = ImgWithGreyType(
        threshold.type, [&]<class Grey>() { return ImgConvertGrey<double>(threshold.value.As<Grey>()); });

    ImgOwned result = ImgWithGreyType(table.GreyType(), [&]<class Grey>() {
      return Select<Grey>(*object, level, mode).Object(&table, object);
    });
    if (result->domain) result->plist = ImgAssign(object->plist);
    return result;
  });
}
