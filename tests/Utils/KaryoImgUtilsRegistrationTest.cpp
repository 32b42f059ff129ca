/*
 * Checks that registration finds the translation that lays one frame over another, first for a
 * pair of frames and then for a stack of planes. The inputs are drawn with a known displacement:
 * rods for fuller pictures, single bright dots where the answer is to be worked out by hand. For a
 * stack, the applied shift is read back from the corner of each registered plane's box, which
 * works because Dots puts every frame's corner at (0, 0).
 */
#include <gtest/gtest.h>

#include <climits>

#include "Utils/KaryoImgUtils.h"
#include "support/Shapes.h"
#include "support/Spreads.h"
#include "support/Thrown.h"

namespace {

/// A spread as a camera sees it that stands (x, y) further on: the shift (x, y) brings it back into line.
ImgRectangularImagePtr Frame(int x, int y, const SpreadOptions& options) {
  std::vector<Rod> rods = {
      {90, 80, 60, 0.3}, {170, 120, 50, 1.4, 5}, {110, 140, 40, 2.2, 9}, {160, 70, 30, 0.9, 20}};
  // Drawn against the shift: with x = 15 a rod at 90 goes to 75, and adding 15 brings it back.
  for (Rod& rod : rods) rod.x -= x, rod.y -= y;
  return DrawCounterstain(rods, options).Get();
}

/// A black frame with bright pixels.
ImgRectangularImagePtr Dots(int width, int height,
                            std::initializer_list<std::pair<ImgIVertex2, short>> dots) {
  const ImgRectangularImagePtr frame(width, height, IMG_GREY_SHORT, 0, 0);
  for (const auto& [place, value] : dots) frame.Line<short>(place.vtY)[place.vtX] = value;
  return frame;
}

TEST(AutoRegisterMonochromeFrames, RecoversKnownShiftsAndLeavesTheFramesAlone) {
  const struct {
    ImgIVertex2 shift, start;
    bool bright;
    ImgGreyType type;
  } cases[] = {
      {{0, 0}, {0, 0}, false, IMG_GREY_SHORT},      {{-7, 12}, {0, 0}, false, IMG_GREY_UBYTE},
      {{15, -4}, {0, 0}, true, IMG_GREY_UBYTE},     {{3, 27}, {0, 0}, false, IMG_GREY_SHORT},
      {{-35, 48}, {-30, 40}, true, IMG_GREY_SHORT},
  };
  for (const auto& [shift, start, bright, type] : cases) {
    const auto reference = Frame(0, 0, {.width = 260, .height = 210, .bright = bright, .greyType = type});
    const auto moving = Frame(shift.vtX, shift.vtY,
                              {.width = 260, .height = 210, .seed = 2, .bright = bright, .greyType = type});
    const auto before = std::pair(ValueList(reference), ValueList(moving));
    EXPECT_EQ(KaryoImgUtils::AutoRegisterMonochromeFrames(reference, moving, start, bright), shift);
    EXPECT_TRUE(before == std::pair(ValueList(reference), ValueList(moving)));
  }
}

TEST(AutoRegisterMonochromeFrames, StaysAtTheStartUnlessTheFramesOverlapEnough) {
  const auto registered = [](int width, int height, ImgIVertex2 start) {
    return KaryoImgUtils::AutoRegisterMonochromeFrames(Dots(width, height, {{{60, 60}, 200}}),
                                                       Dots(width, height, {{{58, 63}, 200}}), start, false);
  };
  EXPECT_EQ(registered(128, 128, {0, 0}), (ImgIVertex2{2, -3}));
  // 127 x 129 makes 16383 pixels, one fewer than 128 x 128, and already leaves the start
  // unchanged.
  EXPECT_EQ(registered(127, 129, {0, 0}), (ImgIVertex2{0, 0}));
  EXPECT_EQ(registered(128, 128, {5, 500}), (ImgIVertex2{5, 500}));
  const auto frame = Dots(128, 128, {{{60, 60}, 200}});
  for (const auto& [reference, moving] :
       {std::pair<ImgRectangularImagePtr, ImgRectangularImagePtr>{frame, {}}, {{}, frame}})
    EXPECT_EQ(KaryoImgUtils::AutoRegisterMonochromeFrames(reference, moving, {4, -3}, false),
              (ImgIVertex2{4, -3}));
  EXPECT_NE(Thrown([&] { registered(128, 128, {INT_MAX, 0}); }), "");
}

/// Where the first pixel of each registered plane lies.
std::vector<ImgIVertex2> Origins(const std::vector<ImgRectangularImagePtr>& planes, ImgDVertex2& closure) {
  const auto array =
      ImgCompoundArrayPtr::Of(static_cast<int>(planes.size()), [&](int i) { return planes[i]; });
  const ImgCompoundArrayPtr registered = KaryoImgUtils::AutoRegisterParallelPlanes(array, 10, closure);
  EXPECT_EQ(registered.Elem(0), array.Elem(0));
  std::vector<ImgIVertex2> origins;
  for (int i = 0; i < registered.Size(); ++i) {
    const ImgIBox2 box = ImgRectangularImagePtr(registered.Elem(i)).Box();
    origins.push_back({box.yMin, box.xMin});
  }
  return origins;
}

TEST(AutoRegisterParallelPlanes, BringsEveryPlaneIntoLineWithTheFirst) {
  std::vector<ImgRectangularImagePtr> planes;
  std::vector<ImgIVertex2> shifts;
  // The list grows with each shift, so stacks of one to five planes are tried.
  for (const ImgIVertex2 shift : {ImgIVertex2{0, 0}, {3, -2}, {-4, 5}, {0, 1}, {2, 2}}) {
    shifts.push_back(shift);
    planes.push_back(Dots(60, 50, {{{25 - shift.vtY, 30 - shift.vtX}, 200}}));
    // Non-zero beforehand, so that a closure left unwritten fails the check.
    ImgDVertex2 closure{1, 1};
    EXPECT_EQ(Origins(planes, closure), shifts);
    EXPECT_EQ(closure, ImgDVertex2{});
  }
}

TEST(AutoRegisterParallelPlanes, SharesOutADisagreementAndTruncates) {
  // Each pair of planes has one dot in common, too far from the others to be mistaken for them.
  const std::vector planes{Dots(120, 120, {{{40, 40}, 900}, {{80, 60}, 900}}),
                           Dots(120, 120, {{{42, 37}, 900}, {{40, 80}, 900}}),
                           Dots(120, 120, {{{44, 76}, 900}, {{79, 62}, 900}})};
  ImgDVertex2 closure{};
  // The common dots give {-2, 3} from plane 0 to 1, {-4, 4} from 1 to 2 and {1, -2} from 0 to 2.
  // The chain ends at {-6, 7}, which misses the direct {1, -2} by {-7, 9}, the closure. Half of it
  // taken off each later plane gives {1.5, -1.5} and {-2.5, 2.5}, and truncation towards zero
  // makes them {1, -1} and {-2, 2}.
  EXPECT_EQ(Origins(planes, closure), (std::vector<ImgIVertex2>{{0, 0}, {1, -1}, {-2, 2}}));
  EXPECT_EQ(closure, (ImgDVertex2{-7, 9}));
}

}  // namespace
