// The six grey types, typed values, and the type codes of value tables.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ImageLib/Img/Model/ImgGuard.h"

enum ImgGreyType : int {
  IMG_GREY_INT = 1,
  IMG_GREY_SHORT = 2,
  IMG_GREY_UBYTE = 3,
  IMG_GREY_FLOAT = 4,
  IMG_GREY_DOUBLE = 5,
  IMG_GREY_RGBA = 7,
};

/// Stands for "no grey type": what the decoders answer on failure.
inline constexpr ImgGreyType kImgNoGreyType{8};

using ImgUByte = std::uint8_t;

/// Red in bits 0-7, green in 8-15, blue in 16-23 and alpha in 24-31.
using ImgRgba = std::uint32_t;

/// The C++ types that store the grey types, and those among them that are plain numbers.
template <class Grey>
concept ImgNumericGrey = std::same_as<Grey, int> || std::same_as<Grey, short> ||
    std::same_as<Grey, ImgUByte> || std::same_as<Grey, float> || std::same_as<Grey, double>;
template <class Grey>
concept ImgGrey = ImgNumericGrey<Grey> || std::same_as<Grey, ImgRgba>;

template <ImgGrey Grey>
inline constexpr ImgGreyType kImgGreyTypeOf = std::same_as<Grey, int>        ? IMG_GREY_INT
                                              : std::same_as<Grey, short>    ? IMG_GREY_SHORT
                                              : std::same_as<Grey, ImgUByte> ? IMG_GREY_UBYTE
                                              : std::same_as<Grey, float>    ? IMG_GREY_FLOAT
                                              : std::same_as<Grey, double>   ? IMG_GREY_DOUBLE
                                                                             : IMG_GREY_RGBA;

constexpr bool ImgIsIntegerGreyType(int type) { return IMG_GREY_INT <= type && type <= IMG_GREY_UBYTE; }
constexpr bool ImgIsNumericGreyType(int type) { return IMG_GREY_INT <= type && type <= IMG_GREY_DOUBLE; }
constexpr bool ImgIsGreyType(int type) { return ImgIsNumericGreyType(type) || type == IMG_GREY_RGBA; }

/// The one dispatch from a grey type to code: calls `body<Grey>()` with the C++ type that stores `type`.
/// Any type but the five numeric ones fails with IMG_ERR_GREY_TYPE, so outside a guard check it first.
template <class Body>
decltype(auto) ImgWithNumericGreyType(ImgGreyType type, Body&& body) {
  switch (type) {
    case IMG_GREY_INT: return body.template operator()<int>();
    case IMG_GREY_SHORT: return body.template operator()<short>();
    case IMG_GREY_UBYTE: return body.template operator()<ImgUByte>();
    case IMG_GREY_FLOAT: return body.template operator()<float>();
    case IMG_GREY_DOUBLE: return body.template operator()<double>();
    default: ImgFail(IMG_ERR_GREY_TYPE);
  }
}

/// The same over all six grey types.
template <class Body>
decltype(auto) ImgWithGreyType(ImgGreyType type, Body&& body) {
  if (type == IMG_GREY_RGBA) return body.template operator()<ImgRgba>();
  return ImgWithNumericGreyType(type, body);
}

/// Room for one value of any grey type. Read it as the type that was stored.
class ImgGreyValueUnion {
 public:
  ImgGreyValueUnion() = default;

  template <class Grey>
  explicit ImgGreyValueUnion(Grey value) {
    static_assert(std::is_arithmetic_v<Grey> && sizeof(Grey) <= sizeof(fBytes));
    std::memcpy(fBytes, &value, sizeof(Grey));
  }

  template <class Grey>
  Grey As() const {
    Grey value;
    std::memcpy(&value, fBytes, sizeof(Grey));
    return value;
  }

 private:
  alignas(double) std::byte fBytes[sizeof(double)] = {};
};

/// A pointer to values of any grey type.
struct ImgGreyPointerUnion {
  void* address = nullptr;

  ImgGreyPointerUnion() = default;
  ImgGreyPointerUnion(const void* values) : address(const_cast<void*>(values)) {}

  explicit operator bool() const { return address != nullptr; }

  template <class Grey>
  Grey* As() const {
    return static_cast<Grey*>(address);
  }
};

/// One value with its grey type: a background, a threshold, an operand.
struct ImgPixelV {
  ImgGreyType type;
  ImgGreyValueUnion value;
};

/// The pixel of the grey type that `Grey` stores, as in `ImgPixel<short>(255)`.
template <ImgGrey Grey>
ImgPixelV ImgPixel(Grey value) {
  return {kImgGreyTypeOf<Grey>, ImgGreyValueUnion(value)};
}

/// Bytes per value; 0 for an unknown type.
std::size_t ImgGreySize(ImgGreyType type);

/// The kinds of value table. A table's type code is rank x 100 + kind x 10 + grey type; the rank is always 0
/// here.
enum ImgGreyTableType : int {
  IMG_GREY_TAB_RAGR = 0,
  IMG_GREY_TAB_RECT = 1,
  IMG_GREY_TAB_INTL = 2,
  IMG_GREY_TAB_TILED = 7,  ///< Decodes, but no operation accepts it.
};

/// The parts of a type code, unchecked.
constexpr int ImgTableCode(ImgGreyTableType kind, ImgGreyType grey) { return 10 * int{kind} + grey; }
constexpr ImgGreyTableType ImgTableDigit(int code) { return ImgGreyTableType{code % 100 / 10}; }
constexpr ImgGreyType ImgGreyDigit(int code) { return ImgGreyType{code % 10}; }

/// Encodes a type code; 0 on failure.
int ImgGreyValueTableType(int rank, ImgGreyTableType tableType, ImgGreyType greyType, ImgErrorNum* err);

/// The grey type of a code; kImgNoGreyType on failure.
ImgGreyType ImgGreyTableTypeToGreyType(int code, ImgErrorNum* err);

/// The table digit of a code, even on failure.
ImgGreyTableType ImgGreyTableTypeToTableType(int code, ImgErrorNum* err);

/// IMG_GREY_TAB_TILED for a tiled table's code, else 0.
int ImgGreyTableIsTiled(int code);

/// The grey type of a 2-D domain object's table; kImgNoGreyType on failure.
ImgGreyType ImgGreyTypeFromObj(const ImgObject* object, ImgErrorNum* err);
