/*
 * Convolves planes with the kernel of their filter and maps the result back to the grey levels
 * they had before. Enhance answers a repeated request from its last result; otherwise it reuses
 * the planes that have not changed and sends the others through EnhancePlane to Filtered. The
 * cache members are assigned only after every plane has succeeded.
 */
#include "State/KaryoEnhancementCache.h"

#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Ops/ImgConvolve.h"
#include "ImageLib/Img/Ops/ImgGreyRange.h"
#include "ImageLib/Img/Ops/ImgHistogram.h"
#include "State/KaryoOverlay.h"
#include "Utils/KaryoEnhancementKernels.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// The part of the grey range, in percent of the pixels, that enhancement leaves where it was.
struct Percentiles {
  double low, high;
};
constexpr Percentiles kDarkPercentiles{30, 99.5};
// The mirror image of the dark range: 100 - 99.5 = 0.5 and 100 - 30 = 70.
constexpr Percentiles kBrightPercentiles{0.5, 70};

constexpr int kMaxConvolvedValue = 10000;
constexpr int kMaxEnhancedValue = 255;

std::pair<ImgPixelV, ImgPixelV> Levels(const ImgRectangularImagePtr& image, Percentiles percentiles) {
  const ImgHistogramPtr histogram = KaryoImgUtils::GreyHistogram(image);
  const auto level = [&](double percent) {
    return ImgPixel(ImgTruncate(KaryoImgUtils::ImgHistogramPercentile(histogram, percent)));
  };
  return {level(percentiles.low), level(percentiles.high)};
}

ImgRectangularImagePtr Filtered(const ImgRectangularImagePtr& plane, const ImgConvolution* kernel,
                                Percentiles percentiles) {
  // Bytes would saturate before their range is mapped back.
  if (plane.PixelType() == IMG_GREY_UBYTE) {
    const auto wide = KaryoCutOut(plane, plane.Box(), IMG_GREY_SHORT);
    // The recursion is one level deep, because the wide copy is no longer of bytes. Its result is
    // already limited to 0 to 255, so it fits back into bytes.
    return KaryoCutOut(Filtered(wide, kernel, percentiles), plane.Box(), IMG_GREY_UBYTE);
  }

  auto result = ImgCall<ImgRectangularImagePtr>(ImgConvolveObj, plane, kernel, 1);
  result.Clamp(0, kMaxConvolvedValue);
  const auto [low, high] = Levels(result, percentiles);
  const auto [planeLow, planeHigh] = Levels(plane, percentiles);
  ImgGreySetRange(result, low, high, planeLow, planeHigh, 0);  // Equal levels leave it unmapped.
  // The mapping matches only the two percentile levels, so pixels beyond them can land outside the
  // limits.
  result.Clamp(0, kMaxEnhancedValue);
  return result;
}

}  // namespace

ImgCompoundArrayPtr KaryoEnhancementCache::Enhance(const ImgCompoundArrayPtr& planes,
                                                   const std::vector<int>& filterIndices) const {
  // A purged cache has no result, and testing that first keeps its empty planes and filters from
  // matching an empty request.
  if (fLastEnhancedPlanes && planes == fLastPlanes && filterIndices == fLastFilterIndices)
    return fLastEnhancedPlanes;

  KaryoImgUtils::Assert(std::ssize(filterIndices) >= planes.Size());
  // Guards the element lookups below, which would otherwise run past the end of a shorter last
  // request.
  const bool asMany = fLastEnhancedPlanes.Size() == planes.Size();
  const ImgCompoundArrayPtr enhanced = ImgCompoundArrayPtr::Of(planes.Size(), [&](int i) {
    const bool known =
        asMany && planes.Elem(i) == fLastPlanes.Elem(i) && filterIndices[i] == fLastFilterIndices[i];
    return known ? fLastEnhancedPlanes.Elem(i) : EnhancePlane(planes.Elem(i), filterIndices[i]);
  });

  fLastFilterIndices = filterIndices;
  fLastPlanes = planes;
  fLastEnhancedPlanes = enhanced;
  return enhanced;
}

ImgObjectPtr KaryoEnhancementCache::EnhancePlane(const ImgObjectPtr& plane, int filterIndex) const {
  const ImgConvolution* kernel = KaryoEnhancementKernels::LumoraStyleConvolutionKernel(filterIndex);
  if (!kernel) return plane;
  return Filtered(plane, kernel, fBrightBackground ? kBrightPercentiles : kDarkPercentiles);
}

void KaryoEnhancementCache::PurgeCache() const {
  fLastPlanes = {};
  fLastFilterIndices.clear();
  fLastEnhancedPlanes = {};
}
