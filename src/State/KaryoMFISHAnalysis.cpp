// From the fluor planes to fluor vectors, and from those to samples and coding images.
#include "State/KaryoMFISHAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "State/KaryoOverlay.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr ImgIVertex2 kMedianWindow{5, 5};
constexpr double kLowPercentile = 5;
constexpr double kHighPercentile = 95;

/// The grid over a larger domain yields between this many samples and four times as many.
constexpr int kMinSamples = 1500;

}  // namespace

KaryoMFISHAnalysis::KaryoMFISHAnalysis(const ImgCompoundArrayPtr& planes, const ImgDomainObjectPtr& domain,
                                       const KaryoMFISHTablePtr& table)
    : fPlanes(planes), fDomain(domain), fTable(table) {
  // The loops over fluors index the planes by fluor number, so the two counts must agree.
  KaryoImgUtils::Assert(fPlanes.Size() == NumFluors());
}

KaryoMFISHAnalysisPtr KaryoMFISHAnalysis::RepChromDom(const ImgDomainObjectPtr& domain) const {
  if (domain == fDomain) return Self();
  return AfreshWith([&](auto& copy) {
    copy.fDomain = domain;
    // The median filter does not look at the domain, so its result can be handed on; the
    // percentiles and coding images depend on the domain and cannot.
    copy.fProcessedPlanes.Merge(fProcessedPlanes);
  });
}

ImgIBox2 KaryoMFISHAnalysis::FirstPlaneBox() const { return ImgRectangularImagePtr(fPlanes.Elem(0)).Box(); }

double KaryoMFISHAnalysis::UnpaintedThreshold() const {
  // At a threshold of 0 detectUnpainted still catches a vector of zeros, the one that cannot be
  // scaled to unit length.
  return fTable->ExistUnpaintedTargets() ? fTable->UnpaintedThreshold() : 0;
}

ImgCompoundArrayPtr KaryoMFISHAnalysis::ProcessedPlanes() const {
  return Cached(fProcessedPlanes, [&] {
    return ImgCompoundArrayPtr::Of(
        NumFluors(), [&](int i) { return KaryoImgUtils::ImgMedianFilter(fPlanes.Elem(i), kMedianWindow); });
  });
}

std::vector<ImgObjectPtr> KaryoMFISHAnalysis::ProcessedPlanesOver(const ImgDomainObjectPtr& domain) const {
  std::vector<ImgObjectPtr> planes;
  for (int i = 0; i < NumFluors(); ++i) planes.push_back(KaryoOverlay(domain, ProcessedPlanes().Elem(i)));
  return planes;
}

const std::vector<std::pair<int, int>>& KaryoMFISHAnalysis::FluorMinMax() const {
  return Cached(fFluorMinMax, [&] {
    std::vector<std::pair<int, int>> ranges;
    for (const ImgObjectPtr& plane : ProcessedPlanesOver(fDomain)) {
      // Percentiles are truncated to whole numbers, so a 95th percentile of 0.9 becomes 0 and the
      // fluor then counts as 0 in the vectors.
      const ImgHistogramPtr histogram = KaryoImgUtils::GreyHistogram(plane);
      ranges.emplace_back(ImgTruncate(KaryoImgUtils::ImgHistogramPercentile(histogram, kLowPercentile)),
                          ImgTruncate(KaryoImgUtils::ImgHistogramPercentile(histogram, kHighPercentile)));
    }
    return ranges;
  });
}

template <class Visit>
void KaryoMFISHAnalysis::ForEachFluorVector(const Grid& grid, int dx, int dy, Visit&& visit) const {
  // Leaves before FluorMinMax, since an empty domain has no pixels to take percentiles of.
  if (fDomain.IsEmpty()) return;
  // The ranges come from the domain where it stands, even when the values are read at a shift.
  const auto& ranges = FluorMinMax();
  const std::vector planes =
      ProcessedPlanesOver(ImgCall<ImgDomainObjectPtr>(ImgShiftObject, fDomain, dx, dy, 0));
  const auto onGrid = [&](int value, int first) { return (value - first) % grid.step == 0; };

  // One vector serves all points and is refilled before each visit. A visitor may therefore change
  // it in place, as takeOutMagnitudeTransform does, but must copy what it wants to keep.
  KaryoVector fluors(planes.size());
  for (const auto [y, left, right] : ImgRuns(*fDomain))
    for (int x = left; x <= right; ++x) {
      if (!grid.box.Contains(x, y) || !onGrid(y, grid.box.yMin) || !onGrid(x, grid.box.xMin)) continue;
      for (std::size_t i = 0; i < planes.size(); ++i) {
        const double value = *planes[i]->values.As<ImgRectValues>()->At<short>(y + dy, x + dx);
        fluors[i] = ranges[i].second != 0 ? value / ranges[i].second : 0;
      }
      visit(x, y, fluors);
    }
}

void KaryoMFISHAnalysis::SampleFeatures(std::vector<KaryoVector>& samples) const {
  samples.clear();
  // An area of 20,000 gives a root of about 3.6, so step 3 and some 2,200 grid points. The lower
  // limit of 1 matters for small domains, where a step of 0 would make the grid test divide by
  // zero. Unpainted points are dropped afterwards, so fewer samples may result.
  const int step = std::max(1, ImgTruncate(std::sqrt(fDomain.Area() / kMinSamples)));
  const double threshold = UnpaintedThreshold();
  ForEachFluorVector({FirstPlaneBox(), step}, 0, 0, [&](int, int, KaryoVector& fluors) {
    if (takeOutMagnitudeTransform(fluors, threshold)) samples.push_back(fluors);
  });
}

template <class Classify>
void KaryoMFISHAnalysis::Paint(const ImgRectangularImagePtr& image, int dx, int dy,
                               Classify&& classify) const {
  // The sum is taken in 64 bits and then clamped, so that a large shift cannot overflow an int.
  const auto shifted = [](int value, int shift) { return Saturate<int>(std::int64_t{value} + shift); };
  const auto [xMin, yMin, xMax, yMax] = FirstPlaneBox();
  const ImgIBox2 reach{shifted(xMin, dx), shifted(yMin, dy), shifted(xMax, dx), shifted(yMax, dy)};

  const ImgRectValues& pixels = image.Table();
  // Pixels are bytes and 255 is taken by kNoProbe, so the highest probe that can be shown is 254;
  // probe 260 of a larger table becomes kNoProbe instead of wrapping round to 4.
  const int lastProbe = std::min(fTable->NumProbes(), kNoProbe - 1);
  ForEachFluorVector({reach.Intersection(image.Box())}, dx, dy, [&](int x, int y, KaryoVector& fluors) {
    const int probe = classify(fluors);
    *pixels.At<ImgUByte>(y, x) = 0 < probe && probe <= lastProbe ? probe : kNoProbe;
  });
}

// The two threshold rules test for unpainted pixels themselves. The EM branch has to scale each
// vector to unit length first, because the clusters were fitted to unit vectors.
void KaryoMFISHAnalysis::PaintByMethod(const ImgRectangularImagePtr& image, MethodTag method, int dx,
                                       int dy) const {
  const double threshold = UnpaintedThreshold();
  if (method == kMFISHBiggestGap) {
    // Lives outside the lambda so that its storage is reused from pixel to pixel.
    KaryoVector scratch;
    Paint(image, dx, dy,
          [&](auto& fluors) { return ClassifyPixelByLantoBiggestGap(fluors, scratch, threshold); });
  } else if (method == kMFISHMidpoint) {
    Paint(image, dx, dy, [&](auto& fluors) { return ClassifyPixelByOrvelMethod(fluors, threshold); });
  } else {
    // Fitted once, before any pixel is painted. Reject clusters come after the probes' own, so
    // their numbers exceed NumProbes() and Paint turns them into kNoProbe.
    const Distributions clusters = FitDistributions(method);
    Paint(image, dx, dy, [&](auto& fluors) {
      return takeOutMagnitudeTransform(fluors, threshold) ? ClassifyTransformedVec(fluors, clusters) : 0;
    });
  }
}

ImgRectangularImagePtr KaryoMFISHAnalysis::CodingImage(MethodTag method, int dx, int dy) const {
  // The method indexes fCodingImages, so it must be checked before the cache is touched.
  KaryoImgUtils::Assert(0 <= method && method < kNumMethodTags);
  return Cached(fCodingImages[method], [&] {
    const ImgIBox2 box = FirstPlaneBox();
    ImgRectangularImagePtr image(box.Width(), box.Height(), IMG_GREY_UBYTE, 0, 0);
    // Paint writes only to pixels of the domain, and method kMFISHNone or an empty domain leaves
    // the image blank.
    if (method != kMFISHNone && !fDomain.IsEmpty()) PaintByMethod(image, method, dx, dy);
    return image;
  });
}
