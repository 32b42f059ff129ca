#include <cstdint>
#include <vector>

#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Img/Model/ImgCopy.h"
#include "ImageLib/Img/Model/ImgIntersect.h"
#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "ImageLib/Img/Ops/ImgGreyRange.h"
#include "ImageLib/Img/Ops/ImgGreyStats.h"
#include "ImageLib/Img/Ops/ImgRegister.h"
#include "ImageLib/Img/Ops/ImgScalarOp.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// Two frames are correlated where they overlap, if that box has so many pixels.
constexpr int kMinOverlap = 16384;

constexpr ImgDVertex2 kMaxShiftOfPass{24, 24};
constexpr int kMaxPasses = 6;

/// A copy of the frame over `overlap`, inverted on request and lowered so that its least value is 0.
ImgObjectPtr Prepared(const ImgObjectPtr& frame, const ImgObjectPtr& overlap, bool invert) {
  auto part =
      ImgCall<ImgObjectPtr>(ImgMakeMain, frame->type, overlap->domain, frame->values, nullptr, nullptr);
  ImgPixelV least{}, greatest{};
  ImgOops::CheckImgErr(ImgGreyRange(part, &least, &greatest));
  if (invert) {
    part = ImgCall<ImgObjectPtr>(ImgCopyObject, part);
    ImgOops::CheckImgErr(ImgGreyInvertMinMax(part, least, greatest));
  }
  return ImgCall<ImgObjectPtr>(ImgScalarSubtract, part, least);
}

/// How much further `moving` should go; nowhere when the frames overlap too little to tell.
ImgDVertex2 Correction(const ImgRectangularImagePtr& reference, const ImgRectangularImagePtr& moving,
                       bool invert) {
  if (!ImgDomainObjectPtr(reference).HasIntersection(ImgDomainObjectPtr(moving))) return {};
  const auto overlap = ImgCall<ImgObjectPtr>(ImgIntersect2, reference, moving);
  const ImgIBox2 box = ImgDomainOf(*overlap).Box();
  if (std::int64_t{box.Width()} * box.Height() < kMinOverlap) return {};
  return ImgCall(ImgRegCCorObjs2DTran, Prepared(reference, overlap, invert),
                 Prepared(moving, overlap, invert), nullptr, kMaxShiftOfPass, nullptr);
}

ImgDVertex2& operator+=(ImgDVertex2& sum, ImgDVertex2 shift) {
  return sum = {sum.vtY + shift.vtY, sum.vtX + shift.vtX};
}

}  // namespace

ImgIVertex2 KaryoImgUtils::AutoRegisterMonochromeFrames(ImgRectangularImagePtr reference,
                                                        ImgRectangularImagePtr moving, ImgIVertex2 start,
                                                        bool invert) {
  ImgIVertex2 shift = start;
  // An empty frame overlaps nothing, as an empty reference does, so the search stays at its start.
  if (!moving) return shift;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const auto shifted = ImgCall<ImgRectangularImagePtr>(ImgShiftObject, moving, shift.vtX, shift.vtY, 0);
    const ImgDVertex2 step = Correction(reference, shifted, invert);
    if (step == ImgDVertex2{}) break;
    shift = {ImgTruncate(shift.vtY + step.vtY), ImgTruncate(shift.vtX + step.vtX)};
  }
  return shift;
}

ImgCompoundArrayPtr KaryoImgUtils::AutoRegisterParallelPlanes(const ImgCompoundArrayPtr& planes, int maxShift,
                                                              ImgDVertex2& closure) {
  ImgCompoundArrayPtr registered(planes.Size(), planes.Elem(0)->type);
  std::vector<const ImgObject*> cycle;
  for (int i = 0; i < planes.Size(); ++i) cycle.push_back(planes.Elem(i).Get());
  std::vector<ImgDVertex2> steps(cycle.size());
  const double reach = maxShift;
  CheckImgErr(ImgRegCCorCycle2DTran(cycle, {reach, reach}, steps.data()));

  closure = {};
  for (const ImgDVertex2 step : steps) closure += step;

  // The two ways round the cycle differ by the closure, and a plane takes their mean.
  registered.SetElem(0, cycle[0]);
  ImgDVertex2 forward{};
  for (int i = 1; i < planes.Size(); ++i) {
    forward += steps[i - 1];
    const int x = ImgTruncate(forward.vtX - closure.vtX / 2), y = ImgTruncate(forward.vtY - closure.vtY / 2);
    registered.SetElem(i, ImgCall<ImgObjectPtr>(ImgShiftObject, cycle[i], x, y, 0));
  }
  return registered;
}
