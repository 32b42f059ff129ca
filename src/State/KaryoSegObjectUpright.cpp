// Standing an object upright. Its domain is turned once, and every image is resampled over the result.
#include <cmath>
#include <numbers>

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "State/KaryoOverlay.h"
#include "State/KaryoSegObject.h"
#include "Utils/KaryoImgUtils.h"

namespace {

using std::numbers::pi;

/// Beyond this many radians, whole turns are not taken off one at a time.
constexpr float kLargeAngle = 10000;

/// The part of its length, at either end, in which a chromosome's centromere is not looked for.
constexpr double kTipFraction = 0.15;

constexpr int kMaxDisplayValue = 255;

// The translation is zero, so the turn is about the origin of the metaphase and not about the
// object, which ends up elsewhere in the plane. Callers that need it at the origin shift it
// afterwards.
ImgAffineTransformPtr Rotation(float angle) {
  return ImgCall<ImgAffineTransformPtr>(ImgAffineTransformFromRotation, IMG_TRANSFORM_2D_AFFINE, 0.0, 0.0,
                                        angle);
}

bool IsShift(const ImgAffineTransformPtr& transform, const ImgObjectPtr& object) {
  return ImgCall(ImgAffineTransformIsTranslate, transform, object);
}

/// What ImgAffineTransformObj makes of `source`, given the domain that the result has.
ImgObjectPtr Resampled(const ImgObjectPtr& source, const ImgAffineTransformPtr& transform,
                       const ImgDomainObjectPtr& domain,
                       ImgInterpolationType interpolation = IMG_INTERPOLATION_LINEAR) {
  // A pure shift needs no interpolation and keeps the pixel values exact. The given domain is not
  // used on this path; it agrees with the result because DomainUnder makes the same test and the
  // same shift.
  if (IsShift(transform, source))
    return ImgCall<ImgObjectPtr>(ImgAffineTransformIntTranslate, source, transform);
  // The object starts with a domain and no values, and the next call fills them in. Every plane
  // resampled over one domain therefore covers the same pixels.
  const auto result =
      ImgCall<ImgObjectPtr>(ImgMakeMain, IMG_2D_DOMAINOBJ, domain->domain, nullptr, nullptr, nullptr);
  KaryoImgUtils::CheckImgErr(
      ImgAffineTransformValues2(result, source, transform, interpolation, nullptr, nullptr));
  return result;
}

/// Whether the narrowest place of a vertical chromosome lies in its lower half.
bool IsUpsideDown(const ImgObjectPtr& image) {
  const ImgHistogramPtr widths =
      ImgCall(KaryoImgUtils::ImgYProfileRelative2ndMomentDom2D, KaryoImgUtils::ShiftToOrigin(image));
  // Bins run down the image, so a position past the middle is in the lower half. With 101 bins the
  // middle is 50: a minimum at 51 means upside down, one at exactly 50 does not.
  return ImgCall(KaryoImgUtils::ImgHistogramMinimum, widths, kTipFraction) > (widths.NumVals() - 1) / 2.0;
}

/// Always a copy: an object that was merely shifted still shares its pixels with a whole plane.
ImgRectangularImagePtr RectangularCopy(const ImgObjectPtr& image) {
  return KaryoCutOut(image, ImgCall(ImgBoundingBox2I, image), ImgCall(ImgGreyTypeFromObj, image));
}

}  // namespace

// Brings an angle into the range from -pi to pi, so 4 becomes about -2.283. NaN comes back as NaN,
// because every comparison with it is false.
float KaryoSegObject::WrappedAngle(float angle) {
  // Beyond 2^27 neighbouring floats lie so far apart that taking off 2 pi rounds back to the same
  // value, and the loops below would never end. An infinite angle becomes NaN here and so passes
  // them too.
  if (std::abs(angle) > kLargeAngle) angle = static_cast<float>(std::remainder(angle, 2 * pi));
  while (angle > pi) angle = static_cast<float>(angle - 2 * pi);
  while (angle < -pi) angle = static_cast<float>(angle + 2 * pi);
  return angle;
}

// A user angle takes precedence and is returned as it was stored, without wrapping. In that case
// AutoRotationAngle does not run and its trial fills no caches.
float KaryoSegObject::RotationAngle() const {
  if (fUserRotationAngle.IsValid()) return fUserRotationAngle.Value();
  return Cached(fAutoRotationAngle, [&] { return AutoRotationAngle(); });
}

// The angle of the hull gives the axis but not which end is up, so the object is first turned
// upright on trial and then judged by its narrowest place. An axis of 0 gives a trial angle of pi
// / 2; if that proves upside down, adding pi and wrapping gives -pi / 2.
float KaryoSegObject::AutoRotationAngle() const {
  const auto axis = static_cast<float>(ImgCall(ImgMwrAngle, ConvexHull()));
  const auto vertical = static_cast<float>(pi / 2 - axis);
  const ImgAffineTransformPtr rotation = Rotation(vertical);
  const ImgDomainObjectPtr domain = DomainUnder(rotation);
  const ImgObjectPtr image = Resampled(KaryoOverlay(fDomain, fAnalysisImage), rotation, domain);
  const float angle = WrappedAngle(IsUpsideDown(image) ? static_cast<float>(vertical + pi) : vertical);

  // The trial may already be the upright object.
  if (angle == vertical && !fHorizontalFlip) {
    // These two are stored directly, as a by-product of finding the angle. They fit only if no
    // half turn was added and no mirror applies. The image stays unshifted, just as
    // UprightAnalysisImage would make it.
    fTurnedDomain = domain;
    fUprightAnalysisImage = image;
  }
  return angle;
}

ImgAffineTransformPtr KaryoSegObject::RotationTransform() const {
  return Cached(fRotationTransform, [&] {
    const ImgAffineTransformPtr rotation = Rotation(RotationAngle());
    if (!fHorizontalFlip) return rotation;
    const auto mirror =
        ImgCall<ImgAffineTransformPtr>(ImgAffineTransformFromScale, IMG_TRANSFORM_2D_AFFINE, -1.0, 1.0, 1.0);
    // The order of the factors matters: turning and then mirroring equals mirroring and then
    // turning by the opposite angle.
    return ImgCall<ImgAffineTransformPtr>(ImgAffineTransformProduct, rotation, mirror);
  });
}

ImgDomainObjectPtr KaryoSegObject::DomainUnder(const ImgAffineTransformPtr& transform) const {
  if (IsShift(transform, fDomain))
    return ImgCall<ImgObjectPtr>(ImgAffineTransformIntTranslate, fDomain, transform);
  // The outline is turned and then filled again, rather than the domain being turned pixel by
  // pixel.
  const auto outline = ImgCall<ImgBoundListObjectPtr>(ImgAffineTransformObj, MetaBoundary(), transform,
                                                      IMG_INTERPOLATION_LINEAR);
  return ImgCall<ImgDomainObjectPtr>(ImgBoundToObj, outline, IMG_POLYFILL_SIMPLE);
}

ImgDomainObjectPtr KaryoSegObject::TurnedDomain() const {
  // Asked for inside the callback, the angle could fill fTurnedDomain while that same entry was
  // still being computed.
  const ImgAffineTransformPtr transform = RotationTransform();  // Finding the angle may fill the cache.
  return Cached(fTurnedDomain, [&] { return DomainUnder(transform); });
}

ImgDomainObjectPtr KaryoSegObject::UprightDomain() const {
  return Cached(fUprightDomain, [&] { return KaryoImgUtils::ShiftToOrigin(TurnedDomain()); });
}

ImgBoundListObjectPtr KaryoSegObject::UprightBoundary() const {
  return Cached(fUprightBoundary,
                [&] { return ImgCall<ImgBoundListObjectPtr>(ImgObjToBoundary, UprightDomain(), 1); });
}

ImgIBox2 KaryoSegObject::UprightBBox() const { return ImgCall(ImgBoundingBox2I, UprightDomain()); }

ImgCompoundArrayPtr KaryoSegObject::UprightImage() const {
  return Cached(fUprightImage, [&] {
    const ImgCompoundArrayPtr planes = MetaImage();
    return ImgCompoundArrayPtr::Of(planes.Size(), [&](int i) {
      // Resampling needs the turned domain, not the upright one, because that is where the
      // transform puts the pixels. The shift to the origin has to come last.
      return KaryoImgUtils::ShiftToOrigin(Resampled(planes.Elem(i), RotationTransform(), TurnedDomain()));
    });
  });
}

ImgCompoundArrayPtr KaryoSegObject::UprightImageRect() const {
  return Cached(fUprightImageRect, [&] {
    const ImgCompoundArrayPtr planes = UprightImage();
    return ImgCompoundArrayPtr::Of(planes.Size(), [&](int i) {
      ImgRectangularImagePtr plane = RectangularCopy(planes.Elem(i));
      // Clamping changes the pixels in place. The plane is a copy, so the cached UprightImage
      // keeps its unclamped values.
      plane.Clamp(0, kMaxDisplayValue);
      return plane;
    });
  });
}

ImgObjectPtr KaryoSegObject::UprightAnalysisImage() const {
  const ImgDomainObjectPtr domain = TurnedDomain();  // Finding the angle may fill the cache.
  return Cached(fUprightAnalysisImage, [&] {
    return Resampled(KaryoOverlay(fDomain, fAnalysisImage), RotationTransform(), domain);
  });
}

ImgObjectPtr KaryoSegObject::UprightMFISHImage() const {
  const ImgRectangularImagePtr& coding = fMFISHMetaphaseCoding;
  KaryoImgUtils::Assert(coding != nullptr, "KaryoSegObject::UprightMFISHImage A");
  KaryoImgUtils::Assert(coding.PixelType() == IMG_GREY_UBYTE, "KaryoSegObject::UprightMFISHImage B");
  KaryoImgUtils::Assert(ImgRectangularImagePtr::ValidObject(coding), "KaryoSegObject::UprightMFISHImage C");

  // This sets the background on the coding image that the object holds, not on a copy. The value
  // is passed as a byte, in line with the pixel type asserted above.
  KaryoImgUtils::CheckImgErr(ImgSetBackground(coding, ImgPixel<ImgUByte>(0)));
  // Codes are labels and must not be blended: linear interpolation between 2 and 6 could yield 4,
  // a different class.
  return KaryoImgUtils::ShiftToOrigin(Resampled(KaryoOverlay(fDomain, coding), RotationTransform(),
                                                TurnedDomain(), IMG_INTERPOLATION_NEAREST));
}

ImgRectangularImagePtr KaryoSegObject::UprightMFISHImageRect() const {
  KaryoImgUtils::Assert(fMFISHMetaphaseCoding != nullptr, "KaryoSegObject::UprightMFISHImageRect");
  // Only the rectangular copy is cached; UprightMFISHImage itself is resampled at each call.
  return Cached(fUprightMFISHImageRect, [&] { return RectangularCopy(UprightMFISHImage()); });
}

int KaryoSegObject::MajorityMFISHClass() const {
  return Cached(fMajorityMFISHClass, [&] {
    const ImgHistogramPtr counts = KaryoImgUtils::GreyHistogram(KaryoOverlay(fDomain, fMFISHMetaphaseCoding));
    if (counts.NumVals() == 0) return -1;
    int best = 0;
    for (int bin = 1; bin < counts.NumVals(); ++bin)
      if (counts.GetVal(bin) > counts.GetVal(best)) best = bin;
    // Bins count from the lowest value. With MinVal 3 and counts 5, 9, 9 the best bin is 1 and the
    // class 4, since the strict comparison leaves a tie to the lower value.
    return counts.MinVal() + best;
  });
}
