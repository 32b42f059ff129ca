/*
 * Turns captured planes into a metaphase and, with a layout configuration, answers questions about
 * both. The karyogram layout is computed from these two on demand and kept; the Rep methods derive
 * a changed copy, and MergeCache lets two states share the layout when EqKaryotypeLayout holds.
 * That test must therefore cover whatever the layout is built from. The remaining comparisons look
 * at the handles or ask the metaphase. Pixel queries pass a point through ValueAt, which rounds it
 * with NearestPixel before the lookup.
 */
#include "State/KaryoState.h"

#include <cmath>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr double kBrightBackgroundLevel = 255;

/// An array of the analysis's own, so that neither the caller nor another analysis reaches it: each plane is
/// a new head over the same pixels, with its own background.
ImgCompoundArrayPtr OwnPlanes(const ImgCompoundArrayPtr& planes, double level) {
  return ImgCompoundArrayPtr::Of(planes.Size(), [&](int i) {
    const ImgRectangularImagePtr plane(planes.Elem(i));
    ImgPixelV background;
    KaryoImgUtils::SetPixelV(&background, plane.PixelType(), level);
    // The shift by zero serves only to obtain a separate head. Setting the background on `plane`
    // itself would change the caller's object.
    const auto head = ImgCall<ImgRectangularImagePtr>(ImgShiftObject, plane, 0, 0, 0);
    KaryoImgUtils::CheckImgErr(ImgSetBackground(head.Get(), background));
    return head;
  });
}

}  // namespace

KaryoState::KaryoState(const ImgCompoundArrayPtr& planes, KaryoMetaphase::ImageSenseTag sense,
                       const KaryoLayoutConfigPtr& config, const std::string* mfishTable) {
  fMetaphase = new KaryoMetaphase(
      OwnPlanes(planes, sense == KaryoMetaphase::kBrightBackground ? kBrightBackgroundLevel : 0), sense,
      mfishTable);
  fKaryotypeLayoutConfig = config ? config : KaryoLayoutConfigPtr(new KaryoLayoutConfig(0));
}

KaryoLayoutPtr KaryoState::KaryotypeLayout() const {
  return Cached(fKaryotypeLayout, [&] { return new KaryoLayout(fKaryotypeLayoutConfig, fMetaphase); });
}

KaryoStatePtr KaryoState::RepMetaphase(const KaryoMetaphasePtr& metaphase) const {
  // Handing back the same state makes an edit without effect cost no copy, and the cached layout
  // stays where it is.
  return metaphase == fMetaphase ? Self() : With([&](auto& copy) { copy.fMetaphase = metaphase; });
}

KaryoStatePtr KaryoState::RepKaryotypeLayoutConfig(const KaryoLayoutConfigPtr& config) const {
  if (config == fKaryotypeLayoutConfig) return Self();
  return With([&](auto& copy) { copy.fKaryotypeLayoutConfig = config; });
}

void KaryoState::MergeCache(const KaryoStatePtr& a, const KaryoStatePtr& b) {
  Carry(a, b, When(&KaryoState::EqKaryotypeLayout, &KaryoState::fKaryotypeLayout));
}

bool KaryoState::EqMetaphase(const KaryoState& other) const { return fMetaphase == other.fMetaphase; }

bool KaryoState::EqKaryotypeLayoutConfig(const KaryoState& other) const {
  return fKaryotypeLayoutConfig == other.fKaryotypeLayoutConfig;
}

bool KaryoState::EqKaryotypeLayout(const KaryoState& other) const {
  // EqMetaphase would be too strict here: a new selection makes a new metaphase, though the layout
  // stays the same.
  return EqKaryotypeLayoutConfig(other) && fMetaphase->EqObjectsExceptSelection(*other.fMetaphase);
}

bool KaryoState::EqObjectTokens(const KaryoState& other) const {
  // Here and in the comparisons below the metaphase is dereferenced without a test, so
  // RepMetaphase must not be given an empty handle.
  return fMetaphase->EqObjectTokens(*other.fMetaphase);
}

bool KaryoState::EqSegObjects(const KaryoState& other) const {
  return fMetaphase->EqSegObjects(*other.fMetaphase);
}

bool KaryoState::EqChromsInOrder(const KaryoState& other) const {
  return fMetaphase->EqChromsInOrder(*other.fMetaphase);
}

bool KaryoState::EqObject(KaryoSegObjectTok token, const KaryoState& other) const {
  return fMetaphase->EqObject(token, *other.fMetaphase);
}

bool KaryoState::EqNumSegObjects(const KaryoState& other) const {
  return fMetaphase->EqNumSegObjects(*other.fMetaphase);
}

bool KaryoState::EqNumSelectedObjects(const KaryoState& other) const {
  return fMetaphase->EqNumSelectedObjects(*other.fMetaphase);
}

ImgIVertex2 KaryoState::NearestPixel(ImgFVertex2 point) {
  // A coordinate that is not a number lies nowhere, rather than at 0.
  const auto nearest = [](float value) {
    // In the default rounding mode 2.5 goes to 2 and 3.5 to 4.
    return std::isnan(value) ? INT_MIN : ImgTruncate(std::rint(value));
  };
  // The row comes first. ValueAt unpacks the vertex in this order, but the lookup takes x before
  // y.
  return {nearest(point.vtY), nearest(point.vtX)};
}

int KaryoState::ValueAt(const ImgRectangularImagePtr& image, ImgFVertex2 point) {
  const auto [y, x] = NearestPixel(point);
  const KaryoMaybe<int> value = KaryoImgUtils::LookupPixelInt(image, x, y);
  return value.IsValid() ? value.Value() : kNoValue;
}

std::vector<int> KaryoState::ValuesAt(const ImgCompoundArrayPtr& planes, ImgFVertex2 point) {
  std::vector<int> values;
  // A plane without a pixel at the point still adds kNoValue, so entry i belongs to plane i.
  for (int i = 0; i < planes.Size(); ++i) values.push_back(ValueAt(planes.Elem(i), point));
  return values;
}

std::vector<int> KaryoState::ImageValuesAtMetaphaseCoord(ImgFVertex2 point) const {
  return ValuesAt(fMetaphase->MetaphaseImage(), point);
}

int KaryoState::MFISHProbeAtMetaphaseCoord(ImgFVertex2 point) const {
  // The mode is tested first, so the coding image is not requested outside M-FISH mode.
  return fMetaphase->IsMFISHMode() ? ValueAt(fMetaphase->MFISHCodingImage(), point) : kNoValue;
}
