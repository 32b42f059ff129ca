/*
 * Checks image registration by moving a known image and asking for the shift that brings it back.
 * Speckle makes the reference and Moved a shifted copy, and ImgRegCCorObjs2DTran or
 * ImgRegCCorCycle2DTran must return the opposite shift. Shifts come back as (y, x) while moves are
 * given as (x, y), so the expected pairs look swapped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ImageLib/Img/Model/ImgShift.h"
#include "ImageLib/Img/Ops/ImgRegister.h"
#include "support/FailingAllocator.h"
#include "support/Shapes.h"

namespace {

constexpr ImgDVertex2 kReach{10, 10};

Object Moved(const Object& object, int x, int y) { return ImgTry(ImgShiftObject, object.Get(), x, y, 0); }

/// Speckle about 0, which matches itself at one shift alone.
Object Speckle(const ImgIBox2& box) {
  Object image = Random(1).Image(box, IMG_GREY_SHORT, -100, 100);
  ImgTableOf(*image).background = ImgPixel<short>(0);
  return image;
}

TEST(ImgRegister, FindsTheShiftThatUndoesAMoveAndRatesTheMatch) {
  const Object reference = Speckle({-30, -20, 20, 16});
  for (const auto& [x, y] : {std::pair(0, 0), {3, -5}, {10, -9}, {-9, 10}}) {
    double match = 0;
    EXPECT_EQ(
        ImgTry(ImgRegCCorObjs2DTran, reference.Get(), Moved(reference, x, y).Get(), nullptr, kReach, &match),
        (ImgDVertex2{-1.0 * y, -1.0 * x}));
    EXPECT_NEAR(match, 1, 0.01);
  }

  // The search runs from -reach up to but not including +reach. Above, a move of 10 is undone by
  // -10, but this move of -10 would need +10, so only a poor match is left.
  double match = 1;
  ImgTry(ImgRegCCorObjs2DTran, reference.Get(), Moved(reference, -10, 0).Get(), nullptr, kReach, &match);
  EXPECT_LT(match, 0.5);
}

TEST(ImgRegister, TransformsTheMovingObjectFirst) {
  const Object reference = Speckle({0, 0, 40, 30});
  const auto transform = ImgTry(ImgMakeAffineTransform, IMG_TRANSFORM_2D_AFFINE);
  // The last matrix column holds the translation, x in row 0 and y in row 1. Moving by (4, -2)
  // first means that the answer is y 2, x -4.
  transform->matrix[0][2] = 4;
  transform->matrix[1][2] = -2;
  EXPECT_EQ(ImgTry(ImgRegCCorObjs2DTran, reference.Get(), reference.Get(), transform.Get(), kReach, nullptr),
            (ImgDVertex2{2, -4}));
}

TEST(ImgRegister, TakesTinyObjectsAndAnyReach) {
  const Object dot = Image(IMG_GREY_INT, {{0, 0, 0}, {0, 9, 0}, {0, 0, 0}}), moved = Moved(dot, 1, 0);
  // Reach 1 already includes the -1 needed here, and 1e18 must not overflow. A zero, negative or
  // NaN reach gives a zero shift, not an error.
  const std::pair<double, double> cases[] = {{1, -1}, {1.9, -1}, {1e18, -1}, {0, 0}, {-5, 0}, {NAN, 0}};
  for (const auto& [reach, x] : cases)
    EXPECT_EQ(
        ImgTry(ImgRegCCorObjs2DTran, dot.Get(), moved.Get(), nullptr, ImgDVertex2{reach, reach}, nullptr),
        (ImgDVertex2{0, x}))
        << reach;
}

TEST(ImgRegister, ReportsWhatItCannotCorrelate) {
  const Object image = Speckle({0, 0, 9, 9});
  const auto errorWith = [&](const Object& moving) {
    return ErrorOf(ImgRegCCorObjs2DTran, image.Get(), moving.Get(), nullptr, kReach, nullptr);
  };
  EXPECT_EQ(errorWith(Object()), IMG_ERR_OBJECT_NULL);
  EXPECT_EQ(errorWith(Rectangle({0, 0, 9, 9})), IMG_ERR_VALUES_NULL);
  EXPECT_EQ(errorWith(Speckle({0, 0, 9, 1})), IMG_ERR_OBJECT_TYPE);
  EXPECT_EQ(errorWith(Moved(image, 1 << 20, 0)), IMG_ERR_PARAM_DATA);
}

TEST(ImgRegister, ACycleCopesWithUnequalAreasAndFailedAllocations) {
  const Object first = Speckle({0, 0, 24, 20}), second = Moved(first, 2, 1), last = Moved(first, -4, 5);
  const ImgObject* objects[] = {first.Get(), second.Get(), first.Get(), last.Get()};
  std::vector<ImgDVertex2> shifts(4);
  ExpectCleanAllocationFailures([&] { return ImgRegCCorCycle2DTran(objects, kReach, shifts.data()); });
  // Entry i brings object i + 1 onto object i, and the last entry brings object 0 onto object 3.
  // Second was moved by x 2, y 1, so entry 0 is (-1, -2). Round the whole cycle the shifts add up
  // to zero.
  EXPECT_EQ(shifts, (std::vector<ImgDVertex2>{{-1, -2}, {1, 2}, {-5, 4}, {5, -4}}));
}

}  // namespace
