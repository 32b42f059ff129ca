// Filling, clamping and converting grey values. The array functions trust their pointers and counts.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgGreyType.h"
#include "ImageLib/Img/Model/ImgRounding.h"

/// Channels 0 to 3 of a colour are red, green, blue and alpha.
inline constexpr int kImgNumChannels = 4;
constexpr int ImgChannel(ImgRgba colour, int channel) { return colour >> 8 * channel & 0xFF; }

/// The colour whose channels are the low bytes of `channelValue(0)` to `channelValue(3)`.
template <class ChannelValue>
constexpr ImgRgba ImgColour(ChannelValue&& channelValue) {
  ImgRgba colour = 0;
  for (int c = 0; c < kImgNumChannels; ++c)
    colour |= ImgRgba{static_cast<ImgUByte>(channelValue(c))} << 8 * c;
  return colour;
}

/// The squared length of (red, green, blue), and that length.
constexpr int ImgSquaredModulus(ImgRgba colour) {
  const int red = ImgChannel(colour, 0), green = ImgChannel(colour, 1), blue = ImgChannel(colour, 2);
  return red * red + green * green + blue * blue;
}
inline double ImgModulus(ImgRgba colour) { return std::sqrt(ImgSquaredModulus(colour)); }

/// The one rule between grey types. A number saturates and rounds half away from zero; into a colour it is
/// truncated and becomes an opaque grey; a colour becomes its modulus, truncated for the integer types.
template <ImgGrey To, ImgGrey From>
To ImgConvertGrey(From value) {
  if constexpr (std::same_as<To, From>) {
    return value;
  } else if constexpr (std::same_as<To, ImgRgba>) {
    return ImgTruncate<ImgUByte>(value) * 0x010101u | 0xFF000000u;
  } else if constexpr (!std::same_as<From, ImgRgba>) {
    return Saturate<To>(value);
  } else if constexpr (std::integral<To>) {
    return ImgTruncate<To>(ImgModulus(value));
  } else {
    return static_cast<To>(ImgModulus(value));
  }
}

/// Converts one pixel by that rule, except that a colour's modulus is truncated for every numeric type.
/// An unknown type on either side gives IMG_ERR_VALUES_TYPE and leaves `destination` alone.
ImgErrorNum ImgValueConvertPixel(ImgPixelV* destination, ImgPixelV source, ImgGreyType destinationType);

/// The value of `pixel` converted as by ImgValueConvertPixel; 0 when its type is unknown.
template <ImgGrey Grey>
Grey ImgPixelAs(ImgPixelV pixel) {
  ImgPixelV converted{};
  ImgValueConvertPixel(&converted, pixel, kImgGreyTypeOf<Grey>);
  return converted.value.As<Grey>();
}

/// How values of any type pass through a buffer of ints: a float is truncated on the way in, a number
/// saturates on the way out, and a colour passes bit for bit.
template <ImgGrey Grey>
void ImgCopyToInts(std::span<const Grey> values, int* buffer) {
  std::ranges::transform(values, buffer, [](Grey value) {
    return std::floating_point<Grey> ? ImgTruncate(value) : static_cast<int>(value);
  });
}

template <ImgGrey Grey>
void ImgCopyFromInts(const int* buffer, std::span<Grey> values) {
  std::transform(buffer, buffer + values.size(), values.begin(), [](int value) {
    return std::same_as<Grey, ImgRgba> ? static_cast<Grey>(value) : Saturate<Grey>(value);
  });
}

template <ImgGrey Grey, class Value = Grey>
void ImgValueSet(Grey* values, Value value, std::size_t count) {
  std::fill_n(values, count, static_cast<Grey>(value));
}

inline constexpr auto& ImgValueSetInt = ImgValueSet<int>;
inline constexpr auto& ImgValueSetShort = ImgValueSet<short>;
inline constexpr auto& ImgValueSetUByte = ImgValueSet<ImgUByte, int>;
inline constexpr auto& ImgValueSetFloat = ImgValueSet<float>;
inline constexpr auto& ImgValueSetDouble = ImgValueSet<double>;
inline constexpr auto& ImgValueSetRGBA = ImgValueSet<ImgRgba>;

/// Fills `count` values from element `offset` on; an unknown type writes nothing.
void ImgValueSetGrey(ImgGreyPointerUnion values, std::size_t offset, ImgGreyValueUnion value,
                     ImgGreyType type, std::size_t count);

/// Limits values, in place and in their own type, to the range of `Target`.
template <ImgNumericGrey Grey, ImgNumericGrey Target>
void ImgValueClamp(Grey* values, std::size_t count) {
  constexpr auto low = static_cast<Grey>(std::numeric_limits<Target>::lowest());
  constexpr auto high = static_cast<Grey>(std::numeric_limits<Target>::max());
  std::transform(values, values + count, values,
                 [](Grey value) { return std::clamp(value, Grey{low}, Grey{high}); });
}

inline constexpr auto& ImgValueClampIntToShort = ImgValueClamp<int, short>;
inline constexpr auto& ImgValueClampIntToUByte = ImgValueClamp<int, ImgUByte>;
inline constexpr auto& ImgValueClampShortToUByte = ImgValueClamp<short, ImgUByte>;
inline constexpr auto& ImgValueClampDoubleToInt = ImgValueClamp<double, int>;
inline constexpr auto& ImgValueClampDoubleToShort = ImgValueClamp<double, short>;
inline constexpr auto& ImgValueClampDoubleToUByte = ImgValueClamp<double, ImgUByte>;
inline constexpr auto& ImgValueClampDoubleToFloat = ImgValueClamp<double, float>;
inline constexpr auto& ImgValueClampFloatToInt = ImgValueClamp<float, int>;
inline constexpr auto& ImgValueClampFloatToShort = ImgValueClamp<float, short>;
inline constexpr auto& ImgValueClampFloatToUByte = ImgValueClamp<float, ImgUByte>;

/// Copies values through ImgConvertGrey.
template <ImgGrey From, ImgGrey To>
void ImgValueCopy(To* destination, const From* source, std::size_t count) {
  std::transform(source, source + count, destination, [](From value) { return ImgConvertGrey<To>(value); });
}

inline constexpr auto& ImgValueCopyIntToInt = ImgValueCopy<int, int>;
inline constexpr auto& ImgValueCopyIntToShort = ImgValueCopy<int, short>;
inline constexpr auto& ImgValueCopyIntToUByte = ImgValueCopy<int, ImgUByte>;
inline constexpr auto& ImgValueCopyIntToFloat = ImgValueCopy<int, float>;
inline constexpr auto& ImgValueCopyIntToDouble = ImgValueCopy<int, double>;
inline constexpr auto& ImgValueCopyIntToRGBA = ImgValueCopy<int, ImgRgba>;
inline constexpr auto& ImgValueCopyShortToInt = ImgValueCopy<short, int>;
inline constexpr auto& ImgValueCopyShortToShort = ImgValueCopy<short, short>;
inline constexpr auto& ImgValueCopyShortToUByte = ImgValueCopy<short, ImgUByte>;
inline constexpr auto& ImgValueCopyShortToFloat = ImgValueCopy<short, float>;
inline constexpr auto& ImgValueCopyShortToDouble = ImgValueCopy<short, double>;
inline constexpr auto& ImgValueCopyShortToRGBA = ImgValueCopy<short, ImgRgba>;
inline constexpr auto& ImgValueCopyUByteToInt = ImgValueCopy<ImgUByte, int>;
inline constexpr auto& ImgValueCopyUByteToShort = ImgValueCopy<ImgUByte, short>;
inline constexpr auto& ImgValueCopyUByteToUByte = ImgValueCopy<ImgUByte, ImgUByte>;
inline constexpr auto& ImgValueCopyUByteToFloat = ImgValueCopy<ImgUByte, float>;
inline constexpr auto& ImgValueCopyUByteToDouble = ImgValueCopy<ImgUByte, double>;
inline constexpr auto& ImgValueCopyUByteToRGBA = ImgValueCopy<ImgUByte, ImgRgba>;
inline constexpr auto& ImgValueCopyFloatToInt = ImgValueCopy<float, int>;
inline constexpr auto& ImgValueCopyFloatToShort = ImgValueCopy<float, short>;
inline constexpr auto& ImgValueCopyFloatToUByte = ImgValueCopy<float, ImgUByte>;
inline constexpr auto& ImgValueCopyFloatToFloat = ImgValueCopy<float, float>;
inline constexpr auto& ImgValueCopyFloatToDouble = ImgValueCopy<float, double>;
inline constexpr auto& ImgValueCopyFloatToRGBA = ImgValueCopy<float, ImgRgba>;
inline constexpr auto& ImgValueCopyDoubleToInt = ImgValueCopy<double, int>;
inline constexpr auto& ImgValueCopyDoubleToShort = ImgValueCopy<double, short>;
inline constexpr auto& ImgValueCopyDoubleToUByte = ImgValueCopy<double, ImgUByte>;
inline constexpr auto& ImgValueCopyDoubleToFloat = ImgValueCopy<double, float>;
inline constexpr auto& ImgValueCopyDoubleToDouble = ImgValueCopy<double, double>;
inline constexpr auto& ImgValueCopyDoubleToRGBA = ImgValueCopy<double, ImgRgba>;
inline constexpr auto& ImgValueCopyRGBAToInt = ImgValueCopy<ImgRgba, int>;
inline constexpr auto& ImgValueCopyRGBAToShort = ImgValueCopy<ImgRgba, short>;
inline constexpr auto& ImgValueCopyRGBAToUByte = ImgValueCopy<ImgRgba, ImgUByte>;
inline constexpr auto& ImgValueCopyRGBAToFloat = ImgValueCopy<ImgRgba, float>;
inline constexpr auto& ImgValueCopyRGBAToDouble = ImgValueCopy<ImgRgba, double>;
inline constexpr auto& ImgValueCopyRGBAToRGBA = ImgValueCopy<ImgRgba, ImgRgba>;

inline constexpr auto& ImgValueClampIntIntoRGBA = ImgValueCopyIntToRGBA;
inline constexpr auto& ImgValueClampShortIntoRGBA = ImgValueCopyShortToRGBA;
inline constexpr auto& ImgValueClampFloatIntoRGBA = ImgValueCopyFloatToRGBA;
inline constexpr auto& ImgValueClampDoubleIntoRGBA = ImgValueCopyDoubleToRGBA;

/// The copy for types known at run time; each offset counts elements of its own side. An unknown type copies
/// nothing.
void ImgValueCopyGreyToGrey(ImgGreyPointerUnion destination, std::size_t destinationOffset,
                            ImgGreyType destinationType, ImgGreyPointerUnion source, std::size_t sourceOffset,
                            ImgGreyType sourceType, std::size_t count);

/// A vertex in another coordinate type; integer coordinates are rounded half away from zero.
template <class To, class From>
constexpr ImgVertex2<To> ImgConvertVertex(ImgVertex2<From> vertex) {
  return {Saturate<To>(vertex.vtY), Saturate<To>(vertex.vtX)};
}

template <class From, class To>
void ImgValueCopyVertices(ImgVertex2<To>* destination, const ImgVertex2<From>* source, std::size_t count) {
  std::transform(source, source + count, destination, ImgConvertVertex<To, From>);
}

inline constexpr auto& ImgValueCopyDVertexToIVertex = ImgValueCopyVertices<double, int>;
inline constexpr auto& ImgValueCopyFVertexToIVertex = ImgValueCopyVertices<float, int>;

/// The value at index count / 2 of the sorted order; the first of one or two values; 0 of none. Reorders
/// `values`.
int ImgValueMedianInt(int* values, int count);
