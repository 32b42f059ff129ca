/*
 * Checks what a KaryoState answers about the metaphase and the karyogram, and when its cached
 * layout stays valid. A state is edited by replacing its metaphase or layout configuration, which
 * yields another state and leaves the first as it was; WithObjects wraps the usual case of a new
 * object list. The fixture places chromosomes of known size on a built-in layout, so that points
 * and boxes in karyogram coordinates can be traced back to single pixels of the shapes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "Karyograms.h"
#include "State/KaryoState.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Thrown.h"

namespace {

// ImgFVertex2 stores y before x, so the arguments are swapped here.
constexpr ImgFVertex2 XY(float x, float y) { return {y, x}; }

KaryoStatePtr WithObjects(const KaryoStatePtr& state, const std::vector<KaryoSegObjectPtr>& objects) {
  return state->RepMetaphase(state->Metaphase()->RepSegObjects(objects));
}

int BackgroundOf(const ImgObjectPtr& plane) {
  return ImgPixelAs<int>(ImgGetBackground(plane.Get(), nullptr));
}

ImgObjectPtr OwnPlane(const KaryoStatePtr& state) { return state->Metaphase()->MetaphaseImage().Elem(0); }

TEST(KaryoState, StartsEmptyOnTheFirstLayoutWithPlanesOfItsOwnOverTheSamePixels) {
  const Object plane = Image(IMG_GREY_UBYTE, {{1, 2}});
  KaryoImgUtils::CheckImgErr(ImgSetBackground(plane.Get(), ImgPixel(7)));
  const ImgCompoundArrayPtr planes = PlanesOf(plane);
  const KaryoStatePtr state = NewState(planes, KaryoMetaphase::kBrightBackground);
  EXPECT_EQ(BackgroundOf(OwnPlane(state)), 255);
  EXPECT_EQ(state->NumSegObjects(), 0);
  EXPECT_EQ(state->KaryotypeLayout()->KarySize(), (ImgIVertex2{597, 798}));
  EXPECT_EQ(BackgroundOf(OwnPlane(NewState(planes, KaryoMetaphase::kDarkBackgroundNoMFISH))), 0);

  // The state makes its own array and plane objects but shares the pixel memory. That lets it set
  // a background of 255 or 0 while the caller's plane keeps its 7.
  EXPECT_NE(state->Metaphase()->MetaphaseImage(), planes);
  EXPECT_EQ(ImgRectangularImagePtr(OwnPlane(state)).Line<std::uint8_t>(0).data(),
            ImgRectangularImagePtr(planes.Elem(0)).Line<std::uint8_t>(0).data());
  EXPECT_EQ(BackgroundOf(planes.Elem(0)), 7);
  EXPECT_EQ(planes.Elem(0).Get(), plane.Get());
  EXPECT_FAILS(NewState(PlanesOf(Shape({"#.#"}))), kHandleRefused);
}

TEST(KaryoState, NeitherAnotherAnalysisNorTheCallersArrayChangesAState) {
  const Object counterstain =
      DrawCounterstain({{40, 40, 60, 1}, {100, 40, 50, 2, 5}}, {.width = 140, .height = 90});
  ImgCompoundArrayPtr planes = PlanesOf(counterstain);
  const auto filtered = [](const KaryoStatePtr& state, int filter) {
    return state->RepMetaphase(state->Metaphase()->RepFilterParams(0, filter));
  };
  const auto answers = [](const KaryoStatePtr& state) {
    return std::tuple(ValueList(state->Metaphase()->EnhancedMetaphaseImage().Elem(0).Get()),
                      ValueList(OwnPlane(state).Get()), BackgroundOf(OwnPlane(state)),
                      state->ImageValuesAtMetaphaseCoord(XY(40, 40)));
  };

  std::vector<std::pair<KaryoStatePtr, decltype(answers({}))>> made;
  const auto make = [&](const KaryoStatePtr& state) {
    // The answers are taken when a state is made and asked again at the end, so a change made
    // through shared planes by a later state shows up.
    made.emplace_back(state, answers(state));
    return state;
  };
  const KaryoStatePtr dark = make(NewState(planes));
  const KaryoStatePtr dark3 = make(filtered(dark, 3));
  make(filtered(make(NewState(planes, KaryoMetaphase::kBrightBackground)), 3));
  make(filtered(dark3, 5));

  const Object blank = Image(IMG_GREY_SHORT, {{0}});
  // Replaces the plane in the caller's array after the first states were made. A state that still
  // read through that array would now answer from a single pixel.
  planes.SetElem(0, ImgObjectPtr(blank.Get()));
  make(filtered(dark3, 3));
  for (std::size_t n = 0; n < made.size(); ++n) EXPECT_EQ(answers(made[n].first), made[n].second) << n;
}

TEST(KaryoState, KeepsItsLayoutExactlyWhileNothingMoves) {
  const KaryoSegObjectPtr object = Chromosome(10, 40, 1, 1);
  const KaryoStatePtr state = Karyogram(BuiltInLayout(0), {object});
  EXPECT_EQ(state->RepMetaphase(state->Metaphase()), state);
  EXPECT_EQ(state->RepKaryotypeLayoutConfig(state->KaryotypeLayoutConfig()), state);

  const KaryoLayoutPtr layout = state->KaryotypeLayout();
  for (const auto& same :
       {object->RepIsSelected(true), object->RepHorizontalFlip(), object->RepFilterParams(0, 1)})
    EXPECT_EQ(WithObjects(state, {same})->KaryotypeLayout(), layout);
  // Rank, class, micro-move, angle and type can change where a chromosome stands or the box it
  // needs, so each of them calls for a new layout.
  for (const auto& moved :
       {object->RepKaryRank(2), object->RepKaryClass(2, false), object->RepMicroMove({1, 0}),
        object->RepRotationAngle(1, true), object->RepType(KaryoSegObject::kCluster)})
    EXPECT_NE(WithObjects(state, {moved})->KaryotypeLayout(), layout);
  // The new configuration has the same number but is another object, and that is enough to rebuild
  // the layout.
  EXPECT_NE(state->RepKaryotypeLayoutConfig(BuiltInLayout(0))->KaryotypeLayout(), layout);

  EXPECT_EQ(state->KaryotypeLayout(), layout);
  // The variable layout still holds the old record, so the one built after the purge cannot appear
  // at the same address.
  state->PurgeCache();
  EXPECT_NE(state->KaryotypeLayout(), layout);
}

TEST(KaryoState, SaysWhichAnswersAnotherStateShares) {
  const KaryoSegObjectPtr a = Chromosome(10, 40, 1, 1), b = Chromosome(10, 40, 1, 2);
  const KaryoStatePtr state = Karyogram(BuiltInLayout(0), {a, b});
  const KaryoStatePtr selected = WithObjects(state, {a->RepIsSelected(true), b});
  EXPECT_TRUE(state->EqObjectTokens(*selected) && state->EqNumSegObjects(*selected));
  EXPECT_TRUE(state->EqObject(b->Token(), *selected) && state->EqKaryotypeLayoutConfig(*selected));
  // Selecting a replaces that object and with it the metaphase and both lists, while tokens, the
  // object count and b stay equal.
  EXPECT_FALSE(state->EqObject(a->Token(), *selected) || state->EqMetaphase(*selected));
  EXPECT_FALSE(state->EqSegObjects(*selected) || state->EqChromsInOrder(*selected) ||
               state->EqNumSelectedObjects(*selected));
}

TEST(KaryoState, ReadsEachPlaneAtTheNearestPixelWithHalvesToEven) {
  std::vector<Object> planes;
  planes.push_back(Image(IMG_GREY_SHORT, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  planes.push_back(Image(IMG_GREY_UBYTE, {{20}}, 2, 2));
  const KaryoStatePtr state = NewState(PlanesOf(planes));
  EXPECT_EQ(state->ImageValuesAtMetaphaseCoord(XY(0.5, 1.5)), (std::vector{7, -1}));
  EXPECT_EQ(state->ImageValuesAtMetaphaseCoord(XY(2.5, 1.6)), (std::vector{9, 20}));
  for (float x : {-0.6f, 3.0f, 1e30f, -INFINITY, NAN})
    EXPECT_EQ(state->ImageValuesAtMetaphaseCoord(XY(x, 0)), (std::vector{-1, -1})) << x;
  EXPECT_EQ(state->MFISHProbeAtMetaphaseCoord(XY(1, 1)), -1);
}

/// An L whose upright frame stands at column 10, line 8; a second chromosome; and a cluster.
class KaryoStateKaryogram : public testing::Test {
 protected:
  const KaryoSegObjectPtr fEll = Chromosome(Shape({"##...", "##...", "#####", "#####"}, 20, 30), 1, 1);
  const KaryoSegObjectPtr fBar = Chromosome(9, 49, 6, 1);
  const KaryoSegObjectPtr fCluster = Chromosome(50, 50, 1, 1)->RepType(KaryoSegObject::kCluster);
  // Members are initialised in the order of declaration, so the state has to come after the
  // objects it is built from.
  const KaryoStatePtr fState = Karyogram(BuiltInLayout(2), {fCluster, fEll, fBar});
};

TEST_F(KaryoStateKaryogram, APointHitsTheShapeOrTheHalfOpenBox) {
  const struct {
    ImgFVertex2 point;
    bool shape, box;
  } cases[] = {{XY(10, 8), true, true},    {XY(13, 8), false, true},         {XY(14, 10), true, false},
               {XY(10, 11), true, false},  {XY(9.5, 8), true, false},        {XY(11.5, 8), false, true},
               {XY(NAN, 8), false, false}, {XY(1e30f, -1e30f), false, false}};
  for (auto [point, shape, box] : cases) {
    EXPECT_EQ(fState->FindKaryObject(point, true), shape ? fEll : KaryoSegObjectPtr()) << point;
    EXPECT_EQ(fState->FindKaryObject(point, false), box ? fEll : KaryoSegObjectPtr()) << point;
  }
}

TEST_F(KaryoStateKaryogram, ABoxHitsAChromosomeWhosePixelItHolds) {
  constexpr ImgIBox2 kEverything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_TRUE(fState->KaryHitTest(fEll, {14, 0, 99, 10}));
  EXPECT_FALSE(fState->KaryHitTest(fEll, {12, 0, 99, 9}));
  // Moving these corners into the chromosome's own frame with plain int arithmetic would overflow.
  EXPECT_TRUE(fState->KaryHitTest(fEll, kEverything));
  EXPECT_FALSE(fState->KaryHitTest(fEll, kImgEmptyBox));
  EXPECT_FALSE(fState->KaryHitTest(fCluster, kEverything));
}

TEST_F(KaryoStateKaryogram, TheSelectionsBoxHoldsItsChromosomesOnly) {
  EXPECT_EQ(fState->KaryBBox(fEll), (ImgIBox2{10, 8, 14, 11}));
  const KaryoSegObjectPtr cluster = fCluster->RepIsSelected(true);
  EXPECT_EQ(WithObjects(fState, {cluster, fEll, fBar})->KarySelectionBBox(), kImgEmptyBox);
  EXPECT_EQ(WithObjects(fState, {cluster, fEll->RepIsSelected(true), fBar->RepIsSelected(true)})
                ->KarySelectionBBox(),
            (ImgIBox2{10, 8, 19, 119}));
}

TEST_F(KaryoStateKaryogram, AChromosomeOfAClassOutsideTheLayoutIsNotOnIt) {
  // The stray comes first in the list, so searches have to get past an object without a place.
  // Although selected, it adds nothing to the selection's box.
  const KaryoSegObjectPtr stray = Chromosome(50, 50, 22, 1)->RepIsSelected(true);
  const KaryoStatePtr state = WithObjects(fState, {stray, fEll, fBar->RepIsSelected(true)});
  EXPECT_EQ(state->KaryBBox(stray), kImgEmptyBox);
  EXPECT_FALSE(state->KaryHitTest(stray, ImgIBox2{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
  EXPECT_FALSE(state->KaryHitTest(stray, XY(10, 8), false));
  EXPECT_EQ(state->FindKaryObject(XY(10, 8), true), fEll);
  EXPECT_EQ(state->FindKaryObject(XY(11.5, 8), false), fEll);
  EXPECT_EQ(state->ImageValuesAtKaryotypeCoord(XY(13, 10)), std::vector{23 + 32});
  EXPECT_EQ(state->KarySelectionBBox(), (ImgIBox2{10, 70, 19, 119}));
}

TEST_F(KaryoStateKaryogram, ReadsTheUprightPixelUnderAPoint) {
  EXPECT_EQ(fState->ImageValuesAtKaryotypeCoord(XY(13, 10)), std::vector{23 + 32});
  EXPECT_EQ(fState->ImageValuesAtKaryotypeCoord(XY(13, 8)), std::vector{-1});
  EXPECT_EQ(fState->MFISHProbeAtKaryotypeCoord(XY(500, 8)), -1);
  EXPECT_FAILS(fState->MFISHProbeAtKaryotypeCoord(XY(10, 8)),
               "Assertion in KaryoLib: KaryoSegObject::UprightMFISHImageRect");

  const Object coding = Image(IMG_GREY_UBYTE, std::vector(4, std::vector<double>{1, 2, 3, 4, 5}), 20, 30);
  const KaryoStatePtr coded = WithObjects(fState, {fEll->RepMFISHMetaphaseCoding(coding.Get())});
  EXPECT_EQ(coded->MFISHProbeAtKaryotypeCoord(XY(13, 10)), 4);
  // This corner is inside the frame but outside the L, so the answer is 0 and not the code 4
  // stored there; -1 means that no chromosome was found.
  EXPECT_EQ(coded->MFISHProbeAtKaryotypeCoord(XY(13, 8)), 0);
}

}  // namespace
