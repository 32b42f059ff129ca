/*
 * Runs chains of image operations under ExpectCleanAllocationFailures, which takes a callable that
 * returns an error status. The operations report errors through ImgTry and ImgCheck, and
 * ImgStatusOf turns these into that status. Input images are built outside the callables, so their
 * link counts can be checked afterwards.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "ImageLib/Img/Ops/ImgConvolve.h"
#include "ImageLib/Img/Ops/ImgCut.h"
#include "ImageLib/Img/Ops/ImgHistogram.h"
#include "ImageLib/Img/Ops/ImgLabel.h"
#include "ImageLib/Img/Ops/ImgMinMax.h"
#include "ImageLib/Img/Ops/ImgScalarOp.h"
#include "ImageLib/Img/Ops/ImgThreshold.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "ImageLib/Img/Ops/ImgWindow.h"
#include "support/FailingAllocator.h"
#include "support/Shapes.h"

namespace {

constexpr int kNumParts = 2;

std::array<Object, kNumParts> PartsOf(const Object& object) {
  ImgObject** slots = nullptr;
  int count = 0;
  // kNumParts is passed as the limit on the parts, which keeps count within the fixed array.
  const ImgErrorNum err = ImgLabel(object.Get(), &count, &slots, kNumParts, 0, IMG_CONNECT_8);
  std::array<Object, kNumParts> parts;
  for (int i = 0; i < count; ++i) {
    // The handle takes its own link before the slot's link is given up; in the other order the
    // part could be destroyed in between.
    parts[i] = Object(slots[i]);
    ImgFreeObj(slots[i]);
  }
  MemFree(slots);
  // The error is checked after the slots are released, so parts made before a failure are not
  // lost.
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
  // Column 5 is empty and splits the image into two parts. They need 8-connectivity: in the last
  // line, columns 6 and 10 touch the right part by corners alone, and with 4-connectivity would be
  // parts of their own.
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
  // A count of one shows that no result, finished or abandoned, still holds the image or its value
  // table.
  EXPECT_EQ(image->values->linkcount, 1);
}

TEST(ImgAllocationFailure, NothingLeaksFromTheGreyOperations) {
  const Object image = Random(1).Image({0, 0, 8, 8}, IMG_GREY_SHORT);
  constexpr int kWeights[] = {1, 2, 1};
  const ImgConvolution kernel{IMG_CONVOLVE_INT, 1, 3, 1, kWeights, 4, 0, 0};
  ExpectCleanAllocationFailures([&] {
    return ImgStatusOf([&] {
      ImgTry(ImgHistogramObj, image.Get(), 0, 0, 1);
      ImgTry(ImgMinFilter, image.Get(), 2);
      ImgTry(ImgConvolveObj, image.Get(), &kernel, 1);
      ImgTry(ImgScalarSubtract, image.Get(), ImgPixel(1));
      ImgTry(ImgWindow, image.Get(), IMG_WINDOWFN_HAMMING, ImgIVertex2{4, 4}, ImgIVertex2{3, 3});
      double** lines = nullptr;
      // On failure ImgCheck leaves the callable before the array is freed, so ImgToArray2D must
      // itself release what it had allocated.
      ImgCheck(ImgToArray2D(&lines, image.Get(), {4, 4}, {0, 0}, 0, IMG_GREY_DOUBLE));
      MemDouble2Free(lines);
    });
  });
  EXPECT_EQ(image->linkcount, 1);
}

}  // namespace
