/*
 * Prepares grey images for direct pixel access and combines them: ConvertToRectangular lays values
 * out over a full box, Mask pairs a domain with an existing table, and Subtract works through
 * images in raster order. The pixel type is known only at run time, so the two that touch pixels
 * pass a templated lambda to ImgWithNumericGreyType. Mask and Subtract assert their preconditions
 * before they share or write anything.
 */
#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "Utils/KaryoImgUtils.h"

namespace {

// Tests whole runs rather than single pixels; a domain without runs counts as covered.
bool Covers(const ImgGreyTable& table, const ImgIntervalDomain& domain) {
  const std::size_t greySize = ImgGreySize(table.GreyType());
  for (auto [line, left, right] : ImgRuns(domain))
    if (!ImgValueAddress(table, line, left, right, greySize)) return false;
  return true;
}

std::int64_t NumPixels(const ImgRectangularImagePtr& image) {
  softAssert(image && image->values);
  return ImgCall(ImgArea, image);
}

/// The pixels of an image from a given one, counted in raster order, to the end of its line.
template <class Grey>
std::span<Grey> RestOfLine(const ImgRectangularImagePtr& image, std::int64_t index) {
  // With a box 10 wide, index 23 is column 3 of the third line, which leaves 7 pixels.
  const ImgIBox2 box = ImgDomainOf(*image).Box();
  return image.Line<Grey>(box.yMin + static_cast<int>(index / box.Width())).subspan(index % box.Width());
}

template <class Grey>
Grey WrappedDifference(Grey a, Grey b) {
  if constexpr (std::integral<Grey>) {
    // Unsigned arithmetic avoids signed overflow, and the cast wraps the result: 3 - 5 in an
    // unsigned byte is 254.
    return static_cast<Grey>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
  } else {
    return a - b;
  }
}

}  // namespace

ImgRectangularImagePtr KaryoImgUtils::ConvertToRectangular(const ImgObjectPtr& object) {
  // No copy is made here, so writing to the result changes the caller's object as well.
  if (ImgRectangularImagePtr::ValidObject(object)) return object;

  const ImgIBox2 box = ImgCall(ImgBoundingBox2I, object);
  const ImgGreyTable& table = *ImgChecked([&] { return &ImgRequireValues(object); });
  const ImgRectangularImagePtr image(box, table.GreyType());
  // Must come before the fill below, which reads the background from the new table.
  CheckImgErr(ImgSetBackground(image, table.background));

  const ImgRectValues& pixels = image.Table();
  ImgChecked([&] {
    ImgWithNumericGreyType(table.GreyType(), [&]<class Grey>() {
      // The whole box is filled first; the runs then overwrite the domain's pixels, and the rest
      // keep the background.
      std::fill_n(pixels.values.As<Grey>(), box.Width() * box.Height(), pixels.background.value.As<Grey>());
      for (auto [line, left, run] : ImgGreyRuns<const Grey>(*object))
        std::ranges::copy(run, pixels.At<Grey>(line, left));
    });
  });
  return image;
}

ImgCompoundArrayPtr KaryoImgUtils::ConvertToRectangular(const ImgCompoundArrayPtr& planes) {
  if (planes.Size() <= 0) return {};
  return ImgCompoundArrayPtr::Of(planes.Size(), [&](int i) { return ConvertToRectangular(planes.Elem(i)); });
}

ImgObjectPtr KaryoImgUtils::Mask(const ImgObjectPtr& image, const ImgDomainObjectPtr& domain) {
  Assert(image->values.core);
  // Dividing by 10 drops the units digit, leaving the table's structure to compare.
  const int kind = image->values->type / 10;
  Assert(kind == IMG_GREY_TAB_RECT || kind == IMG_GREY_TAB_INTL);
  Assert(domain->type == IMG_2D_DOMAINOBJ && domain->domain && ImgDomainOf(*domain).HasKnownType());
  // The new object trusts its table for every pixel of the domain, so a run outside it must be
  // refused here.
  Assert(Covers(ImgTableOf(*image), ImgDomainOf(*domain)));
  return ImgCall<ImgObjectPtr>(ImgMakeMain, IMG_2D_DOMAINOBJ, domain->domain, image->values, nullptr,
                               nullptr);
}

void KaryoImgUtils::Subtract(ImgRectangularImagePtr& out, const ImgRectangularImagePtr& a,
                             const ImgRectangularImagePtr& b) {
  const std::int64_t count = NumPixels(a);
  // Only the counts must agree, not the shapes: an image 4 wide and 6 high can be paired with one
  // 6 wide and 4 high.
  Assert(NumPixels(b) == count && NumPixels(out) == count, "KaryoImgUtils::Subtract A");
  const ImgGreyType type = a.PixelType();
  Assert(b.PixelType() == type && out.PixelType() == type, "KaryoImgUtils::Subtract B");
  Assert(ImgIsNumericGreyType(type), "KaryoImgUtils::Subtract C");

  ImgWithNumericGreyType(type, [&]<class Grey>() {
    for (std::int64_t done = 0; done < count;) {
      const std::span to = RestOfLine<Grey>(out, done);
      const std::span from = RestOfLine<const Grey>(a, done), less = RestOfLine<const Grey>(b, done);
      // Each pass stops at the nearest line end of the three. Widths 4 and 6 give passes of 4, 2,
      // 2 and 4 pixels, after which both stand at a line start.
      const std::size_t length = std::min({to.size(), from.size(), less.size()});
      // Both operands are read before their position is written, which lets `out` be one of the
      // inputs.
      for (std::size_t i = 0; i < length; ++i) to[i] = WrappedDifference(from[i], less[i]);
      done += length;
    }
  });
}
