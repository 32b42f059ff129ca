/*
 * Moves, combines, grows, shrinks and splits pixel domains by handing the work to the image
 * library, with error codes thrown as texts where ImgCall or CheckImgErr wraps the call. Dilate
 * and Erode share one stepping loop and differ only in the library function they pass to it. Label
 * takes over a raw array of parts and returns handles, which can go on to FindBiggestObject or
 * back into Union. Bounds and areas computed here are formed in 64 bits and then clamped to int.
 */
#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgIntersect.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "ImageLib/Img/Ops/ImgSetOps.h"
#include "ImageLib/Mem/MemAlloc.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// The radius of the 3 x 3 square.
constexpr float kSquareRadius = 1.5f;

/// Crosses and squares in turn add up to an octagon, which stands for the disc.
ImgDomainObjectPtr StepByRadius(decltype(ImgErosion)& step, ImgDomainObjectPtr domain, float radius) {
  // The loop below starts at 2, so without this case a radius of 1.5 would change nothing.
  if (radius == kSquareRadius) return ImgCall<ImgDomainObjectPtr>(step, domain, IMG_CONNECT_8);
  // Radius 4 gives two steps, k = 2 with the cross and k = 3 with the square; k = 4 is not below
  // it.
  for (int k = 2; static_cast<float>(k) < radius; ++k) {
    domain = ImgCall<ImgDomainObjectPtr>(step, domain, k % 2 == 0 ? IMG_CONNECT_4 : IMG_CONNECT_8);
    // Erosion can use up the domain early, and further steps could not bring anything back.
    if (domain.IsEmpty()) break;
  }
  return domain;
}

/// What ImgLabel leaves to its caller to release.
struct LabelledParts {
  // Runs on a throw from CheckImgErr too, so both members start out as null and zero.
  ~LabelledParts() {
    for (int i = 0; i < count; ++i) ImgFreeObj(parts[i]);
    MemFree(parts);
  }

  ImgObject** parts = nullptr;
  int count = 0;
};

}  // namespace

ImgIBox2 KaryoImgUtils::ShiftBox(const ImgIBox2& box, const ImgIVertex2& offset) {
  // The 64-bit sum cannot overflow: INT_MAX moved by 5 is clamped back to INT_MAX.
  const auto sum = [](std::int64_t bound, int by) { return Saturate<int>(bound + by); };
  return {sum(box.xMin, offset.vtX), sum(box.yMin, offset.vtY), sum(box.xMax, offset.vtX),
          sum(box.yMax, offset.vtY)};
}

ImgObjectPtr KaryoImgUtils::ShiftToOrigin(const ImgObjectPtr& object) {
  const ImgIBox2 box = ImgCall(ImgBoundingBox2I, object);
  // The negative of INT_MIN does not fit an int, so it is formed in 64 bits and becomes INT_MAX.
  const auto negated = [](std::int64_t bound) { return Saturate<int>(-bound); };
  return ImgShiftObject(object, negated(box.xMin), negated(box.yMin), 0, nullptr);
}

ImgDomainObjectPtr KaryoImgUtils::Shift(const ImgDomainObjectPtr& domain, int dx, int dy) {
  if (ImgIsEmpty(domain, nullptr)) return ImgCall<ImgDomainObjectPtr>(ImgMakeEmpty);
  return ImgCall<ImgDomainObjectPtr>(ImgShiftObject, domain, dx, dy, 0);
}

ImgDomainObjectPtr KaryoImgUtils::Shift(const ImgDomainObjectPtr& domain, const ImgIVertex2& offset) {
  return Shift(domain, offset.vtX, offset.vtY);
}

ImgDomainObjectPtr KaryoImgUtils::Intersect(const ImgDomainObjectPtr& a, const ImgDomainObjectPtr& b) {
  return ImgCall<ImgDomainObjectPtr>(ImgIntersect2, a, b);
}

ImgDomainObjectPtr KaryoImgUtils::Union(const ImgDomainObjectPtr& a, const ImgDomainObjectPtr& b) {
  return ImgCall<ImgDomainObjectPtr>(ImgUnion2, a, b);
}

ImgDomainObjectPtr KaryoImgUtils::Difference(const ImgDomainObjectPtr& a, const ImgDomainObjectPtr& b) {
  return ImgCall<ImgDomainObjectPtr>(ImgDiffDomain, a, b);
}

ImgDomainObjectPtr KaryoImgUtils::Union(const std::vector<ImgDomainObjectPtr>& parts) {
  if (parts.empty()) return ImgCall<ImgDomainObjectPtr>(ImgMakeEmpty);
  if (parts.size() == 1) return parts.front();
  // These raw pointers are borrowed; `parts` keeps the objects alive during the call.
  const std::vector<const ImgObject*> objects(parts.begin(), parts.end());
  return ImgCall<ImgDomainObjectPtr>(ImgUnionN, static_cast<int>(objects.size()), objects.data(), 0);
}

ImgDomainObjectPtr KaryoImgUtils::Dilate(const ImgDomainObjectPtr& domain, float radius) {
  return StepByRadius(ImgDilation, domain, radius);
}

ImgDomainObjectPtr KaryoImgUtils::Erode(const ImgDomainObjectPtr& domain, float radius) {
  return StepByRadius(ImgErosion, domain, radius);
}

ImgDomainObjectPtr KaryoImgUtils::Close(const ImgDomainObjectPtr& domain) {
  // The order matters: eroding first would delete thin parts instead of filling gaps.
  const auto dilated = ImgCall<ImgObjectPtr>(ImgDilation, domain, IMG_CONNECT_8);
  return ImgCall<ImgDomainObjectPtr>(ImgErosion, dilated, IMG_CONNECT_8);
}

std::vector<ImgDomainObjectPtr> KaryoImgUtils::Label(const ImgDomainObjectPtr& domain, int maxParts,
                                                     int ignoredSpan, ImgConnectType connectivity) {
  LabelledParts labelled;
  CheckImgErr(ImgLabel(domain, &labelled.count, &labelled.parts, maxParts, ignoredSpan, connectivity));
  // The vector is built before `labelled` is destroyed, so its handles must hold references of
  // their own.
  return {labelled.parts, labelled.parts + labelled.count};
}

int KaryoImgUtils::FindBiggestObject(const std::vector<ImgDomainObjectPtr>& parts, int* total) {
  if (parts.empty()) Fail("FindBiggestObject: no objects");
  int biggest = -1;
  std::int64_t biggestArea = 0, sum = 0;
  for (int i = 0; i < std::ssize(parts); ++i) {
    const std::int64_t area = ImgArea(parts[i], nullptr);
    sum += area;
    // Equality lets a later part win a tie, and lets a part of area 0 be chosen at all: areas 5,
    // 9, 9 give index 2.
    if (area >= biggestArea) {
      biggest = i;
      biggestArea = area;
    }
  }
  if (total) *total = Saturate<int>(sum);
  return biggest;
}
