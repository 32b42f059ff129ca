// The cuts that find their own way, from the bright cores of the smoothed counterstain.
#include <algorithm>
#include <functional>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Ops/ImgConvolve.h"
#include "ImageLib/Img/Ops/ImgGreyRange.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "ImageLib/Img/Ops/ImgThreshold.h"
#include "State/KaryoOverlay.h"
#include "Transformers/KaryoTransCutCluster.h"
#include "Utils/KaryoEnhancementKernels.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// How a cut looks for cores.
struct CoreSearch {
  int kernelHardness;
  double lowPercentile, highPercentile;  ///< The first and the last threshold.
  int ignoredSpan;                       ///< A core must cover more lines and columns.
};

constexpr CoreSearch kByClick{
    .kernelHardness = 2, .lowPercentile = 20, .highPercentile = 80, .ignoredSpan = 1};
// No click narrows the choice here, so size does: a core must cover at least 11 lines and 11
// columns.
constexpr CoreSearch kUnguided{
    .kernelHardness = 1, .lowPercentile = 5, .highPercentile = 30, .ignoredSpan = 10};
constexpr int kKernelSize = 9;
constexpr int kThresholdSteps = 25;
constexpr int kClickReach = 5;
constexpr int kRedilationCycles = 50;

int FilterIndex(int size, int hardness) {
  using Kernels = KaryoEnhancementKernels;
  // Index 0 is the fallback when no filter matches, so the search starts at 1.
  for (int i = 1; i < Kernels::GetNumberOfFilters(); ++i)
    if (Kernels::GetFilterSize(i) == size && Kernels::GetFilterHardness(i) == hardness) return i;
  return 0;
}

/// The filtered image, stretched to 0 to 255.
ImgObjectPtr Smoothed(const ImgRectangularImagePtr& image, const CoreSearch& search) {
  // The kernels amplify, and would saturate bytes.
  const ImgRectangularImagePtr source =
      image.PixelType() == IMG_GREY_UBYTE ? KaryoCutOut(image, image.Box(), IMG_GREY_SHORT) : image;
  const auto* kernel =
      KaryoEnhancementKernels::LumoraStyleConvolutionKernel(FilterIndex(kKernelSize, search.kernelHardness));
  const auto smoothed = ImgCall<ImgObjectPtr>(ImgConvolveObj, source, kernel, 1);
  ImgGreyNormalise(smoothed, 0);  // A flat image is refused, and serves as it is.
  return smoothed;
}

/// The thresholds to try, in ascending order.
std::vector<int> Levels(const ImgObjectPtr& pixels, const CoreSearch& search) {
  const ImgHistogramPtr histogram = KaryoImgUtils::GreyHistogram(pixels);
  const int low = ImgTruncate(KaryoImgUtils::ImgHistogramPercentile(histogram, search.lowPercentile));
  const int high = ImgTruncate(KaryoImgUtils::ImgHistogramPercentile(histogram, search.highPercentile));
  // From 40 to 100 the step is 60 / 25 = 2, which gives 31 levels; from 10 to 20 the division
  // gives 0, and the step of 1 gives 11. Without the minimum the loop would never end.
  const int step = std::max((high - low) / kThresholdSteps, 1);
  std::vector<int> levels;
  for (int offset = 0; offset <= high - low; offset += step) levels.push_back(low + offset);
  return levels;
}

/// The pixels of the domain at or above the level.
ImgDomainObjectPtr BrightPart(const ImgObjectPtr& smoothed, const ImgDomainObjectPtr& domain, int level) {
  const auto bright =
      ImgCall<ImgObjectPtr>(ImgThreshold, smoothed, ImgPixel(level), IMG_THRESHOLD_AT_OR_ABOVE);
  return KaryoImgUtils::Intersect(bright, domain);
}

KaryoPieces Cores(const ImgDomainObjectPtr& bright, const CoreSearch& search) {
  // Pixels that touch at a corner count as one core, so two cores have a real gap between them.
  return KaryoImgUtils::Label(bright, kKaryoMaxPieces, search.ignoredSpan, IMG_CONNECT_8);
}

/// What is left of `whole` without `gap`, if that is two pieces or more.
KaryoPieces PartedBy(const ImgDomainObjectPtr& whole, const ImgDomainObjectPtr& gap, int ignoredSpan) {
  // Here touching at a corner does not connect, so a diagonal gap one pixel wide is enough to part
  // the pieces.
  const KaryoPieces pieces = KaryoImgUtils::Label(KaryoImgUtils::Difference(whole, gap), kKaryoMaxPieces,
                                                  ignoredSpan, IMG_CONNECT_4);
  return pieces.size() < 2 ? KaryoPieces() : pieces;
}

}  // namespace

KaryoPieces KaryoTransCutCluster::AutoCut(const ImgRectangularImagePtr& image,
                                          const ImgDomainObjectPtr& domain, ImgFVertex2 click) {
  if (!domain.HasIntersection(click)) return {};
  const int x = ImgTruncate(click.vtX), y = ImgTruncate(click.vtY);
  // A click at 100.7, 50.2 gives a box from 95, 45 to 105, 55.
  const ImgIBox2 reach{x - kClickReach, y - kClickReach, x + kClickReach, y + kClickReach};

  const ImgObjectPtr smoothed = Smoothed(image, kByClick);
  for (const int level : Levels(smoothed, kByClick)) {
    KaryoPieces cores = Cores(BrightPart(smoothed, domain, level), kByClick);
    std::erase_if(cores, [&](const ImgDomainObjectPtr& core) { return !core.HasIntersection(reach); });
    // A single core near the click may still fall apart at a higher level.
    if (cores.size() < 2) continue;
    // The two largest become the seeds, and the others take no part.
    std::ranges::stable_sort(cores, std::greater(), &ImgDomainObjectPtr::Area);
    // The whole domain is split, not just its bright part; if the seeds do not part it, the next
    // level is tried.
    KaryoPieces pieces = SplitByRedilation(domain, cores[0], cores[1], kRedilationCycles);
    if (!pieces.empty()) return pieces;
  }
  return {};
}

// After each growth of one seed, its overlap with the other is tried as a cut through the whole.
// Earlier bands are not collected, so a single band has to part it; if none does, the result is
// empty.
KaryoPieces KaryoTransCutCluster::SplitByRedilation(const ImgDomainObjectPtr& whole, ImgDomainObjectPtr a,
                                                    ImgDomainObjectPtr b, int maxCycles) {
  if (!a || !b) return {};

  // The square and the cross in turn grow a seed about equally fast in all directions.
  ImgConnectType connectivity = IMG_CONNECT_8;
  do {
    for (ImgDomainObjectPtr* seed : {&a, &b}) {
      *seed = ImgCall<ImgDomainObjectPtr>(ImgDilation, *seed, connectivity);
      // The pointer leads to a or b itself, so this sees the growth just made.
      const ImgDomainObjectPtr band = KaryoImgUtils::Intersect(a, b);
      if (band.IsEmpty()) continue;
      KaryoPieces pieces = PartedBy(whole, band, 0);
      // A band that does not part the whole is taken from the seed that just grew, which keeps the
      // two seeds disjoint for the next growth.
      if (!pieces.empty()) return pieces;
      *seed = KaryoImgUtils::Difference(*seed, band);
    }
    connectivity = connectivity == IMG_CONNECT_8 ? IMG_CONNECT_4 : IMG_CONNECT_8;
  } while (maxCycles-- > 0);
  return {};
}

KaryoPieces KaryoTransCutCluster::FullyAutoCut(const ImgRectangularImagePtr& image,
                                               const ImgDomainObjectPtr& domain) {
  const ImgObjectPtr smoothed = Smoothed(image, kUnguided);
  // Unlike in AutoCut, the percentiles come from the image masked to the domain, so what lies
  // around it does not shift the thresholds.
  for (const int level : Levels(KaryoImgUtils::Mask(smoothed, domain), kUnguided)) {
    const ImgDomainObjectPtr bright = BrightPart(smoothed, domain, level);
    if (Cores(bright, kUnguided).size() < 2) continue;
    // The skeleton is that of all bright pixels, also of specks too small to count as cores.
    KaryoPieces pieces = PartedBy(domain, KaryoImgUtils::ExoSkeleton(bright), kUnguided.ignoredSpan);
    std::ranges::transform(pieces, pieces.begin(), KaryoImgUtils::Close);
    // The first level with two cores decides, even when its gaps do not part the domain and the
    // result is empty.
    return pieces;
  }
  return {};
}
