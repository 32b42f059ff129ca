// From the counterstain to objects: background correction, threshold, labelling.
#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Ops/ImgHistogram.h"
#include "ImageLib/Img/Ops/ImgMinMax.h"
#include "ImageLib/Img/Ops/ImgThreshold.h"
#include "State/KaryoMetaphase.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// Half the side of a window that no chromosome fills.
constexpr int kBackgroundHalfSize = 20;

// Half a percent is left out at either end, so that a few extreme pixels do not set the sensible
// range.
constexpr double kSensibleMinPercentile = 0.5;
constexpr double kSensibleMaxPercentile = 99.5;

/// The automatic level lies this far on the way from the foot of the background peak to the brightest stain.
constexpr double kAutoLevelFraction = 0.15;
// Below 100, so that a few very bright pixels do not pull the automatic level up.
constexpr double kBrightestPercentile = 99.7;

constexpr int kMaxPieces = 5000;

/// The white top-hat transform: the plane less its opening.
ImgRectangularImagePtr WithoutDarkBackground(const ImgRectangularImagePtr& plane) {
  // The minimum and then the maximum filter remove bright detail narrower than the window. A
  // chromosome of 180 on a background of 30 opens to 30, and the subtraction leaves 150 on 0.
  auto result = ImgCall<ImgRectangularImagePtr>(ImgMinFilter, plane, kBackgroundHalfSize);
  KaryoImgUtils::CheckImgErr(ImgMaxFilterInPlace(result, kBackgroundHalfSize));
  KaryoImgUtils::Subtract(result, plane, result);
  return result;
}

/// The black top-hat transform: the closing less the plane.
ImgRectangularImagePtr WithoutBrightBackground(const ImgRectangularImagePtr& plane) {
  // The mirror case: a chromosome of 60 on a background of 220 closes to 220, and the subtraction
  // leaves 160 on 0. Stain is bright after either transform, so one threshold rule serves both
  // image senses.
  auto result = ImgCall<ImgRectangularImagePtr>(ImgMaxFilter, plane, kBackgroundHalfSize);
  KaryoImgUtils::CheckImgErr(ImgMinFilterInPlace(result, kBackgroundHalfSize));
  KaryoImgUtils::Subtract(result, result, plane);
  // The plane was bright around its objects; from here on, whatever lies outside the image must
  // read as unstained.
  KaryoImgUtils::CheckImgErr(ImgSetBackground(result, ImgPixel(0)));
  return result;
}

/// Whether a connected piece has no hull: it is one pixel, or a horizontal, vertical or diagonal line.
bool IsStraight(const ImgDomainObjectPtr& piece) {
  // The last test relies on the piece being connected. With 8-connected pixels, n of them can span
  // an n by n box only as a diagonal: three pixels in a 3 by 3 box are a line, but three in a 2 by
  // 2 box are a corner and pass.
  const ImgIBox2 box = ImgCall(ImgBoundingBox2I, piece);
  return box.Width() == 1 || box.Height() == 1 ||
         (box.Width() == box.Height() && piece.Area() == box.Width());
}

/// The declared bounds of a domain can be wider than its pixels, so the runs decide.
bool HasPixelsAllInside(const ImgDomainObjectPtr& domain, const ImgIBox2& box) {
  // Without this test an empty domain would pass, since it has no run to fail on.
  if (domain.IsEmpty()) return false;
  for (auto [line, left, right] : ImgRuns(*domain))
    if (!box.Contains({left, line, right, line})) return false;
  return true;
}

}  // namespace

ImgRectangularImagePtr KaryoMetaphase::CorrectedCounterImage() const {
  return Cached(fCorrectedCounterImage, [&]() -> ImgRectangularImagePtr {
    // M-FISH needs every plane corrected, so the counterstain is taken from that shared result.
    // Otherwise just the one plane is corrected. M-FISH mode implies a dark background, so the
    // assertion in BackgroundCorrectedMetaphaseImage holds here.
    if (IsMFISHMode()) return BackgroundCorrectedMetaphaseImage().Elem(fCounterstainPlane);
    const ImgRectangularImagePtr plane = fPlanes.Elem(fCounterstainPlane);
    return fImageSense == kBrightBackground ? WithoutBrightBackground(plane) : WithoutDarkBackground(plane);
  });
}

ImgCompoundArrayPtr KaryoMetaphase::BackgroundCorrectedMetaphaseImage() const {
  KaryoImgUtils::Assert(fImageSense != kBrightBackground,
                        "KaryoMetaphase::BackgroundCorrectedMetaphaseImage - background-high image");
  return Cached(fBackgroundCorrectedMetaphaseImage, [&] {
    return ImgCompoundArrayPtr::Of(fPlanes.Size(),
                                   [&](int i) { return WithoutDarkBackground(fPlanes.Elem(i)); });
  });
}

ImgHistogramPtr KaryoMetaphase::CorrectedCounterHistogram() const {
  return Cached(fCorrectedCounterHistogram,
                [&] { return KaryoImgUtils::GreyHistogram(CorrectedCounterImage()); });
}

int KaryoMetaphase::ThresholdSensibleMin() const {
  return ImgTruncate(
      KaryoImgUtils::ImgHistogramPercentile(CorrectedCounterHistogram(), kSensibleMinPercentile));
}

int KaryoMetaphase::ThresholdSensibleMax() const {
  return ImgTruncate(
      KaryoImgUtils::ImgHistogramPercentile(CorrectedCounterHistogram(), kSensibleMaxPercentile));
}

int KaryoMetaphase::ThresholdLevel() const {
  // A level set by the user wins and stays out of the cache, so clearing it brings the automatic
  // level back.
  if (fUserThresholdLevel.IsValid()) return fUserThresholdLevel.Value();
  return Cached(fAutoThresholdLevel, [&] {
    const ImgHistogramPtr histogram = CorrectedCounterHistogram();
    double foot = 0;
    KaryoImgUtils::CheckImgErr(ImgCompThreshold(&foot, histogram, IMG_COMPTHRESHOLD_DEPTH, 0.0));
    const double brightest = KaryoImgUtils::ImgHistogramPercentile(histogram, kBrightestPercentile);
    // With the foot at 20 and the brightest stain at 230, the level is 20 + 210 * 0.15 = 51.5,
    // truncated to 51.
    return ImgTruncate(foot + (brightest - foot) * kAutoLevelFraction);
  });
}

// ThresholdDomain erodes by this radius and AutoUntypedObjects dilates by it. The two must stay
// equal, or objects would come out systematically thinner or fatter than their stain. An
// aggression of 2 gives 2.5.
float KaryoMetaphase::MorphologyRadius() const { return static_cast<float>(0.5 + fSegmentationAggression); }

ImgDomainObjectPtr KaryoMetaphase::ThresholdDomain() const {
  return Cached(fThresholdDomain, [&] {
    const auto stained = ImgCall<ImgDomainObjectPtr>(ImgThreshold, CorrectedCounterImage(),
                                                     ImgPixel(ThresholdLevel()), IMG_THRESHOLD_AT_OR_ABOVE);
    // Eroding before the pieces are labelled breaks thin bridges between chromosomes that touch.
    return KaryoImgUtils::Erode(stained, MorphologyRadius());
  });
}

// Cached apart from the domain, because ObjectType still needs the number after RepSegment has
// dropped the domain.
int KaryoMetaphase::ThresholdDomainArea() const {
  return Cached(fThresholdDomainArea, [&] { return ThresholdDomain().Area(); });
}

const std::vector<KaryoSegObjectPtr>& KaryoMetaphase::AutoUntypedObjects() const {
  return Cached(fAutoUntypedObjects, [&] {
    std::vector<KaryoSegObjectPtr> objects;
    for (const auto& piece : KaryoImgUtils::Label(ThresholdDomain(), kMaxPieces, 0, IMG_CONNECT_8)) {
      // ObjectType needs a convex hull, which a straight line of pixels does not have.
      if (IsStraight(piece)) continue;
      // Each piece is grown back on its own, after labelling, so that two pieces parted by the
      // erosion stay two objects.
      objects.push_back(
          UntypedObject(KaryoImgUtils::Close(KaryoImgUtils::Dilate(piece, MorphologyRadius()))));
    }
    return objects;
  });
}

// A new object starts with filter index 0 for each plane, so the metaphase's own choice is applied
// here. The coding image depends on fSegObjects and not on the automatic objects, so
// AutoUntypedObjects can call this without calling itself.
KaryoSegObjectPtr KaryoMetaphase::UntypedObject(const ImgDomainObjectPtr& domain) const {
  const KaryoSegObjectPtr object =
      KaryoSegObjectPtr(new KaryoSegObject(fPlanes, CorrectedCounterImage(), domain, fEnhancementCache,
                                           KaryoSegObject::kOther))
          ->RepAllFilterParams(fPlaneFilterIndices);
  return IsMFISHMode() ? object->RepMFISHMetaphaseCoding(MFISHCodingImage()) : object;
}

// For a domain that did not come from the threshold. It must have pixels, all within the corrected
// counterstain, and it is typed by the same measures as the automatic objects.
KaryoSegObjectPtr KaryoMetaphase::NewObject(const ImgDomainObjectPtr& domain) const {
  KaryoImgUtils::Assert(HasPixelsAllInside(domain, CorrectedCounterImage().Box()),
                        "KaryoMetaphase::NewObject");
  const KaryoSegObjectPtr object = UntypedObject(domain);
  return object->RepType(ObjectType(object));
}

// Changes how the next RepSegment cuts; the edit itself leaves fSegObjects alone.
KaryoMetaphasePtr KaryoMetaphase::RepThresholdLevel(int level, int aggression) const {
  if (fUserThresholdLevel == KaryoMaybe<int>(level) && aggression == fSegmentationAggression) return Self();
  return With([&](auto& copy) {
    copy.fUserThresholdLevel = level;
    copy.fSegmentationAggression = aggression;
  });
}

// The aggression stays as the user set it.
KaryoMetaphasePtr KaryoMetaphase::RepAutoReThreshold() const {
  return With([](auto& copy) { copy.fUserThresholdLevel.Clear(); });
}

KaryoMetaphasePtr KaryoMetaphase::RepSegment() const {
  std::vector<KaryoSegObjectPtr> typed;
  for (const auto& candidate : AutoUntypedObjects())
    typed.push_back(candidate->RepType(ObjectType(candidate)));
  // Typing reads both, so they can go only after the loop, which also walks the cached vector
  // itself.
  Forget(fAutoUntypedObjects, fThresholdDomain);

  return With([&](auto& copy) {
    copy.fSegObjects = std::move(typed);
    // While no method is chosen, an existing analysis follows the new objects. fSegObjects has to
    // be assigned first, because UpToDateMFISH collects its domain from them.
    if (IsMFISHMode() && fMFISHAnalysis && fMFISHMethod == KaryoMFISHAnalysis::kMFISHNone)
      copy.fMFISHAnalysis = copy.UpToDateMFISH();
  });
}
