/*
 * Converts between doubles and grey values held in a union beside their type tag, and reads single
 * image pixels as ints. The tag selects one pixel type through a shared dispatch, and the caller's
 * templated lambda then runs for that type. Doubles written into an integer type are range-checked
 * on the way.
 */
#include <limits>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr ImgGreyType kGreyLong{0};

/// The dispatch over the numeric grey types and the 64-bit integer; any other type fails with `unknown`.
template <class Body>
auto WithPixelType(ImgGreyType type, const char* unknown, Body&& body) {
  if (type == kGreyLong) return body.template operator()<std::int64_t>();
  if (!ImgIsNumericGreyType(type)) KaryoImgUtils::Fail(unknown);
  return ImgWithNumericGreyType(type, body);
}

template <class Grey>
Grey Narrowed(double value) {
  if constexpr (std::integral<Grey>) {
    using Limits = std::numeric_limits<Grey>;
    constexpr auto least = static_cast<double>(Limits::min()), most = static_cast<double>(Limits::max());
    // The check sees the value before its fraction is dropped, so 255.5 fails for a type that ends
    // at 255; NaN fails both comparisons.
    KaryoImgUtils::Assert(least <= value && value <= most);
    if (value == most) return Limits::max();  // As a double, the 64-bit maximum rounds up out of range.
  }
  return static_cast<Grey>(value);
}

}  // namespace

void KaryoImgUtils::SetPixelV(ImgPixelV* pixel, ImgGreyType type, double value) {
  pixel->type = type;
  pixel->value = WithPixelType(type, "KaryoImgUtils::SetPixelV() unknown type",
                               [&]<class Grey>() { return ImgGreyValueUnion(Narrowed<Grey>(value)); });
}

double KaryoImgUtils::GetPixelV(ImgPixelV pixel) {
  return WithPixelType(pixel.type, "KaryoImgUtils::GetPixelV() unknown type",
                       [&]<class Grey>() { return static_cast<double>(pixel.value.As<Grey>()); });
}

void KaryoImgUtils::SetMinMaxPixelV(ImgPixelV* min, ImgPixelV* max, ImgGreyType type) {
  min->type = max->type = type;
  WithPixelType(type, "KaryoImgUtils::SetMinMaxPixelV() unknown type", [&]<class Grey>() {
    // lowest() and not min(), which for floating types is the smallest positive normal value.
    min->value = ImgGreyValueUnion(std::numeric_limits<Grey>::lowest());
    max->value = ImgGreyValueUnion(std::numeric_limits<Grey>::max());
  });
}

KaryoMaybe<int> KaryoImgUtils::LookupPixelInt(const ImgRectangularImagePtr& image, int x, int y) {
  // The box test has to come before the table is read; a point outside gives an empty result, not
  // a failure.
  if (!image.Box().Contains(x, y)) return {};
  const ImgRectValues& table = image.Table();
  return WithPixelType(table.GreyType(), "KaryoImgUtils::LookupPixelInt)_ unknown type", [&]<class Grey>() {
    const Grey value = *table.At<Grey>(y, x);
    return std::integral<Grey> ? static_cast<int>(value) : ImgTruncate(static_cast<double>(value));
  });
}
