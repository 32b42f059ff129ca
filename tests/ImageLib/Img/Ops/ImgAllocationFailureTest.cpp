#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "ImageLib/Img/Ops/ImgLabel.h"
#include "ImageLib/Img/Ops/ImgThreshold.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "support/FailingAllocator.h"
#include "support/Shapes.h"

namespace {

constexpr int kNumParts = 2;

std::array<Object, kNumParts> PartsOf(const Object& object) {
  ImgObject** slots = nullptr;
  int count = 0;
  const ImgErrorNum err = ImgLabel(object.Get(), &count, &slots, kNumParts, 0, IMG_CONNECT_8);
  std::array<Object, kNumParts> parts;
  for (int i = 0; i < count; ++i) {
    parts[i] = Object(slots[i]);
    ImgFreeObj(slots[i]);
  }
  MemFree(slots);
  ImgCheck(err);
  return parts;
}

void StandUpright(const Object& part) {
  const Object boundary = ImgTry(ImgObjToBoundary, part.Get(), 0);
  const Object hull = ImgTry(ImgObjToConvexHull, boundary.Get());
  ImgTry(ImgConvexHullToObj, hull.Get(), IMG_2D_DOMAINOBJ);
  const double angle = 1 - ImgTry(ImgMwrAngle, hull.Get());
  const ImgOwned rotation = ImgTry(ImgAffineTransformFromRotation, IMG_TRANSFORM_2D_AFFINE, 0, 0, angle);
  ImgTry(ImgAffineTransformObj, part.Get(), rotation.Get(), IMG_INTERPOLATION_LINEAR);
}

TEST(ImgAllocationFailure, NothingLeaksOnTheRoadFromThresholdToUprightImages) {
  const Object image = Image(IMG_GREY_SHORT, {{9, 9, 9, 9, 9, 0, 9, 0, 9, 0, 9},
                                              {9, 0, 9, 0, 9, 0, 9, 9, 9, 9, 9},
                                              {9, 9, 9, 9, 9, 0, 0, 9, 0, 9, 0},
                                              {0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9}});
  ExpectCleanAllocationFailures([&] {
    return ImgStatusOf([&] {
      const Object bright = ImgTry(ImgThreshold, image.Get(), ImgPixel(5), IMG_THRESHOLD_AT_OR_ABOVE);
      for (const Object& part : PartsOf(bright)) StandUpright(part);
    });
  });
  EXPECT_EQ(image->linkcount, 1);
  EXPECT_EQ(image->values->linkcount, 1);
}

}  // namespace
