/*
 * Checks what NewAnalysis refuses: planes whose sizes differ from plane 0, and arrays without a
 * plane. A refusal must name the first plane that differs and must come before any plane is
 * changed, which the tests read from the planes' backgrounds and link counts.
 */
#include <gtest/gtest.h>

#include <utility>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "JWrap/JKaryoState.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"

namespace {

/// A plane of zeros, of at least one pixel, with a background of 7, which no analysis gives its planes.
Object Plane(int width, int height) {
  // The vector is given as height rows of width zeros. The background of 7 is a marker: if it is
  // still there after a refusal, nothing has set another.
  Object plane = Image(IMG_GREY_SHORT, std::vector(height, std::vector<double>(width)));
  EXPECT_EQ(ImgSetBackground(plane.Get(), ImgPixel(short{7})), IMG_ERR_NONE);
  return plane;
}

TEST(NewAnalysis, RefusesPlanesOfAnotherSizeBeforeTouchingAny) {
  const struct {
    std::vector<std::pair<int, int>> sizes;  // Width and height.
    std::string refusal;
  } cases[] = {
      {{{4, 3}, {4, 3}, {4, 3}}, ""},
      {{{4, 3}}, ""},
      {{{4, 3}, {4, 3}, {3, 4}}, "Plane 2 is 3 x 4 pixels, and plane 0 4 x 3 pixels: "},
      {{{1, 1}, {2, 1}, {1, 1}}, "Plane 1 is 2 x 1 pixels, and plane 0 1 x 1 pixels: "},
      {{{6, 5}, {1, 1}, {8, 1}, {6, 5}, {6, 5}, {6, 5}},
       "Plane 1 is 1 x 1 pixels, and plane 0 6 x 5 pixels: "},
      {{{4, 3}, {0, 0}}, "Plane 1 is empty, and plane 0 4 x 3 pixels: "},
      {{{0, 0}, {4, 3}, {4, 3}}, "Plane 1 is 4 x 3 pixels, and plane 0 empty: "},
  };
  for (const auto& [sizes, refusal] : cases) {
    std::vector<Object> planes;
    // A width of 0 stands for an empty slot, so {4, 3}, {0, 0} makes an array of one plane and one
    // empty object.
    for (const auto& [width, height] : sizes) planes.push_back(width > 0 ? Plane(width, height) : Object());
    const ImgCompoundArrayPtr array = PlanesOf(planes);
    const std::string thrown =
        Thrown([&] { NewAnalysis(array, KaryoMetaphase::kBrightBackground, 0, nullptr); });
    if (refusal.empty()) {
      EXPECT_EQ(thrown, "");
      continue;
    }
    // Only the start is compared here and the fixed ending below, which leaves the text between
    // them open.
    EXPECT_EQ(thrown.substr(0, refusal.size()), refusal);
    EXPECT_TRUE(thrown.ends_with(": the planes of an analysis must be of one size")) << thrown;
    for (const Object& plane : planes) {
      if (!plane) continue;
      EXPECT_EQ(ImgPixelAs<int>(ImgGetBackground(plane.Get(), nullptr)), 7) << thrown;
      // One link is the test's own handle and one the array's; a third would mean that the refused
      // call had kept the plane.
      EXPECT_EQ(plane->linkcount, 2) << "held by the test and the array alone";
    }
  }
}

TEST(NewAnalysis, RefusesAnArrayThatHoldsNoPlane) {
  const struct {
    int slots;
    std::string refusal;
  } cases[] = {{0, "The array holds no plane"},
               {1, "The array's slots are empty: it holds no plane"},
               {3, "The array's slots are empty: it holds no plane"}};
  for (const auto& [slots, refusal] : cases) {
    // Default objects are empty, so this array has slots but no plane, and with 0 slots not even
    // those.
    const ImgCompoundArrayPtr array = PlanesOf(std::vector<Object>(slots));
    for (const auto sense : {KaryoMetaphase::kDarkBackground, KaryoMetaphase::kBrightBackground})
      EXPECT_FAILS(NewAnalysis(array, sense, 0, nullptr), refusal) << slots << " slots";
  }
}

}  // namespace
