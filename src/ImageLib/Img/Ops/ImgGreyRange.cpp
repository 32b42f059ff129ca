/*
 * Rewrites the grey values of an object in place through a function of one value. Each operation
 * hands MapValues a maker that builds the function for the object's grey type, and MapValues does
 * the checks, builds it and applies it to every pixel. Conversion of the arguments happens in the
 * maker, before the first pixel is written, so a refused argument leaves the object as it was.
 * ImgGreyNormalise finds the range first and then goes through ImgGreySetRange.
 */
#include "ImageLib/Img/Ops/ImgGreyRange.h"

#include <array>
#include <cfloat>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Ops/ImgGreyStats.h"
#include "ImageLib/Math/MathNoise.h"

namespace {

// A fixed seed makes the noise depend only on the map and the order of the pixels.
constexpr unsigned kDitherSeed = 101;
constexpr double kDitherLevels = 2;
constexpr int kAlphaChannel = 3;
constexpr ImgRgba kOpaqueBlack = 0xFF000000, kOpaqueWhite = 0xFFFFFFFF;

// `max` must differ from `min`, which both users see to before dividing. The new range may run
// downwards.
struct LinearMap {
  double min, max, newMin, newMax;

  double Factor() const { return (newMax - newMin) / (max - min); }

  /// Dividing last keeps whole and half levels exact, so that they round as they should.
  double operator()(double value) const { return newMin + (value - min) * (newMax - newMin) / (max - min); }
};

/// `pixel` converted to `Grey`. A pixel of an unknown type fails with IMG_ERR_VALUES_TYPE.
template <ImgGrey Grey>
Grey Converted(ImgPixelV pixel) {
  ImgPixelV converted{};
  ImgCheck(ImgValueConvertPixel(&converted, pixel, kImgGreyTypeOf<Grey>));
  return converted.value.As<Grey>();
}

// Decides which error is reported when both an argument and the domain's type are bad.
enum class MapOrder { kScanFirst, kMapFirst };

/// Replaces each value of a 2-D or empty object by `map(value)`, where `map` is `makeMap<Grey>()`. The table
/// is asked about before the domain's type, which the scan asks either before or after the map is made.
template <class MakeMap>
ImgErrorNum MapValues(ImgObject* object, MakeMap&& makeMap, MapOrder order = MapOrder::kScanFirst) {
  return ImgStatusOf([&] {
    if (ImgIsEmptyObject(object)) return;
    const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    ImgRequire(object->values.core, IMG_ERR_VALUES_NULL);
    const ImgGreyTable& table = ImgRequireTable(*object->values.core);
    const auto startScan = [&] { ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE); };
    ImgWithGreyType(table.GreyType(), [&]<class Grey>() {
      if (order == MapOrder::kScanFirst) startScan();
      // The map may carry state, such as the noise generator, so one instance serves the whole
      // scan.
      auto map = makeMap.template operator()<Grey>();
      startScan();
      for (auto [line, left, pixels] : ImgGreyRuns<Grey>(*object))
        for (Grey& value : pixels) value = static_cast<Grey>(map(value));
    });
  });
}

/// Each channel by its own table, built from the factor, so that 49 of 0..49 onto 0..1 truncates to 0.
auto ColourMap(ImgRgba min, ImgRgba max, ImgRgba newMin, ImgRgba newMax) {
  // A channel has only 256 values, so the arithmetic is done once for each and the pixels just
  // look it up.
  std::array<std::array<ImgUByte, 256>, kImgNumChannels> tables;
  for (int c = 0; c < kImgNumChannels; ++c) {
    const auto channel = [c](ImgRgba colour) -> double { return ImgChannel(colour, c); };
    const LinearMap map{channel(min), channel(max), channel(newMin), channel(newMax)};
    // A channel whose source range is empty or reversed gets factor 0, which sends all its values
    // to newMin rather than dividing by zero.
    const double factor = map.max > map.min ? map.Factor() : 0.0;
    for (int value = 0; value < std::ssize(tables[c]); ++value)
      tables[c][value] = ImgTruncate<ImgUByte>(map.newMin + factor * (value - map.min));
  }
  // The tables are captured by value, as the local ones end with this function.
  return
      [tables](ImgRgba colour) { return ImgColour([&](int c) { return tables[c][ImgChannel(colour, c)]; }); };
}

template <class Grey>
auto NumberMap(LinearMap map, bool dither) {
  ImgRequire(std::abs(map.max - map.min) >= DBL_EPSILON, IMG_ERR_FLOAT_DATA);
  // Only a stretching map leaves gaps between new levels for noise to fill. From 0..50 onto 0..255
  // the factor is 5.1, so noise of deviation 2 / 5.1, about 0.39, is added to the old value and
  // comes out as 2 new levels.
  dither &= std::abs(map.Factor()) > 1;
  return [=, noise = MathNormalNoise(kDitherSeed, 0, std::abs(kDitherLevels / map.Factor()))](
             Grey value) mutable {
    if (!dither) return Saturate<Grey>(map(value));
    // std::clamp needs its bounds in order, and newMin may be the larger. Without dither nothing
    // is clamped to the new range: values outside the old one are extrapolated and only saturated
    // to the type.
    const auto [low, high] = std::minmax(map.newMin, map.newMax);
    return Saturate<Grey>(std::clamp(map(value + noise.Next()), low, high));
  };
}

}  // namespace

ImgErrorNum ImgGreySetRange(ImgObject* object, ImgPixelV min, ImgPixelV max, ImgPixelV newMin,
                            ImgPixelV newMax, int dither) {
  return MapValues(
      object,
      [&]<class Grey>() {
        if constexpr (std::same_as<Grey, ImgRgba>) {
          // Packed colours whatever their types say.
          const auto colour = [](ImgPixelV pixel) { return pixel.value.As<ImgRgba>(); };
          return ColourMap(colour(min), colour(max), colour(newMin), colour(newMax));
        } else {
          constexpr auto number = Converted<double>;
          return NumberMap<Grey>({number(min), number(max), number(newMin), number(newMax)}, dither);
        }
      },
      MapOrder::kMapFirst);
}

ImgErrorNum ImgGreyNormalise(ImgObject* object, int dither) {
  ImgPixelV min, max;
  if (const ImgErrorNum err = ImgGreyRange(object, &min, &max)) return err;
  // Both new bounds have full alpha, so every pixel becomes opaque. `dither` has no effect on
  // colours.
  if (min.type == IMG_GREY_RGBA)
    return ImgGreySetRange(object, min, max, ImgPixel(kOpaqueBlack), ImgPixel(kOpaqueWhite), dither);
  // Fails with IMG_ERR_FLOAT_DATA if all pixels are equal, because the source range is then empty.
  return ImgGreySetRange(object, min, max, ImgPixel(0), ImgPixel(255), dither);
}

ImgErrorNum ImgGreySetValue(ImgObject* object, ImgPixelV value) {
  return MapValues(
      object, [&]<class Grey>() { return [constant = Converted<Grey>(value)](Grey) { return constant; }; });
}

ImgErrorNum ImgGreyInvertMinMax(ImgObject* object, ImgPixelV min, ImgPixelV max) {
  return MapValues(object, [&]<class Grey>() {
    return [low = Converted<Grey>(min), high = Converted<Grey>(max)](Grey value) {
      if constexpr (std::same_as<Grey, ImgRgba>) {
        return ImgColour([&](int c) {
          return c == kAlphaChannel ? ImgChannel(value, c)
                                    : ImgChannel(low, c) + ImgChannel(high, c) - ImgChannel(value, c);
        });
      } else if constexpr (std::integral<Grey>) {
        // Unsigned arithmetic makes overflow wrap. For bytes with min 10 and max 200, 30 becomes
        // 180, while 250 gives -40, which is stored as 216.
        return static_cast<unsigned>(low) + high - value;
      } else {
        return double{low + high} - value;
      }
    };
  });
}
