/*
 * Checks the cutting of overlapping chromosomes, which spans several edits and keeps its progress
 * in the objects' modal types. kStart turns the one selected object into the source; a polygon
 * then adds a cut piece and leaves the source whole, so pieces may share pixels. kEnd turns the
 * pieces into ordinary objects and what they left of the source into further ones, while kAbandon
 * brings back the source and drops the pieces. A click looks for the crossing itself and works
 * even without kStart.
 */
#include "Transformers/Edits.h"
#include "Transformers/KaryoTransCutOverlap.h"

namespace {

using enum KaryoSegObject::ModalTypeTag;
using testing::UnorderedElementsAre;
using Rods = std::vector<int>;

const KaryoTransCutOverlap kStart(KaryoTransCutOverlap::kStartOverlap);
const KaryoTransCutOverlap kEnd(KaryoTransCutOverlap::kEndOverlap);
const KaryoTransCutOverlap kAbandon(KaryoTransCutOverlap::kAbandonOverlap);

KaryoTransCutOverlap Click(double x, double y) { return {Stroke({At(x, y)}), false}; }
auto Roles(const KaryoStatePtr& state) { return Of(state, &KaryoSegObject::ModalType); }
auto Boxes(const KaryoStatePtr& state) { return Of(state, &KaryoSegObject::MetaBBox); }

TEST(OverlapCut, StartsOnlyWithExactlyOneSelectedObject) {
  const KaryoStatePtr state = Chromosomes(2);
  EXPECT_THAT(Roles(Selecting(state, {1}) | kStart), ElementsAre(kModalInactive, kModalChosen));
  for (const KaryoStatePtr& other : {state, Selecting(state, {0, 1})}) EXPECT_TRUE((other | kStart) == other);
}

TEST(OverlapCut, PolygonPiecesMayOverlapAndTheRemainderBecomesOtherObjects) {
  const KaryoStatePtr state = Selecting(Chromosomes(2), {0});
  // The loops take rows 20 to 30 and 25 to 40, so rows 25 to 30 belong to both pieces. They also
  // run across bar 1, which is not the source and stays uncut.
  const KaryoStatePtr cut = state | kStart | KaryoTransCutOverlap(Loop({0, 20, 60, 30}), true) |
                            KaryoTransCutOverlap(Loop({0, 25, 60, 40}), true);
  constexpr ImgIBox2 kFirst{10, 20, 19, 30}, kSecond{10, 25, 19, 40}, kSource{10, 10, 19, 49},
      kBystander{30, 10, 39, 49};
  EXPECT_THAT(Roles(cut), ElementsAre(kModalCutPiece, kModalCutPiece, kModalCutSource, kModalInactive));
  EXPECT_THAT(Boxes(cut), ElementsAre(kFirst, kSecond, kSource, kBystander));
  EXPECT_THAT(Of(cut, &KaryoSegObject::IsSelected), ElementsAre(false, false, true, false));

  // Rows 10 to 19 and 41 to 49 of the source are in neither piece and become two new objects.
  const KaryoStatePtr ended = cut | kEnd;
  EXPECT_THAT(Boxes(ended),
              ElementsAre(kFirst, kSecond, ImgIBox2{10, 41, 19, 49}, ImgIBox2{10, 10, 19, 19}, kBystander));
  EXPECT_THAT(Origins(ended, cut), ElementsAre(0, 1, kNew, kNew, 3));
  EXPECT_THAT(Roles(ended), Each(kModalNone));
  EXPECT_EQ(Nth(ended, 2)->Type(), kOther);

  const KaryoStatePtr abandoned = cut | kAbandon;
  EXPECT_THAT(Origins(abandoned, state), ElementsAre(0, 1));
  EXPECT_THAT(Roles(abandoned), Each(kModalNone));
}

TEST(OverlapCut, CutsAlongACopyOfThePolygonAndRefusesOneOfTooManyVertices) {
  const KaryoStatePtr state = Selecting(Chromosomes(1), {0}) | kStart;
  ImgPolygonPtr loop = Padded(Corners({0, 20, 60, 30}), kKaryoMaxDrawingVertices);
  const KaryoTransCutOverlap cut(loop, true);
  // Moves the caller's polygon away after the edit was built; the cut must still follow the old
  // corners.
  for (int i = 0; i < loop.NumPoints(); ++i) loop.SetPoint(i, 15, 40);
  EXPECT_EQ(Nth(state | cut, 0)->MetaBBox(), (ImgIBox2{10, 20, 19, 30}));
  EXPECT_FAILS(KaryoTransCutOverlap(Padded(Corners({0, 20, 60, 30}), kKaryoMaxDrawingVertices + 1), true),
               kAssertionFailed);
}

TEST(OverlapCut, ACutToTheChordAlsoTakesThePartBeyondTheOpenSide) {
  const KaryoStatePtr state = Selecting(Chromosomes(1), {0}) | kStart;
  // The cup is open towards row 10. Closed as drawn it takes rows 25 to 35; with false, the part
  // of the bar above the opening comes along, from row 10 on.
  const ImgPolygonPtr cup = Stroke({At(5, 25), At(5, 35), At(25, 35), At(25, 25)});
  EXPECT_EQ(Nth(state | KaryoTransCutOverlap(cup, true), 0)->MetaBBox(), (ImgIBox2{10, 25, 19, 35}));
  EXPECT_EQ(Nth(state | KaryoTransCutOverlap(cup, false), 0)->MetaBBox(), (ImgIBox2{10, 10, 19, 35}));
}

TEST(OverlapCut, APolygonThatTakesNothingOrASliverChangesNothing) {
  const KaryoStatePtr idle = Selecting(Chromosomes(1), {0}), started = idle | kStart;
  EXPECT_TRUE((started | KaryoTransCutOverlap(Loop({50, 50, 60, 60}), false)) == started);
  // This loop reaches just row 10 of the bar, a strip one pixel high.
  EXPECT_TRUE((started | KaryoTransCutOverlap(Loop({0, 0, 60, 10}), true)) == started);
  EXPECT_TRUE((idle | KaryoTransCutOverlap(Loop({0, 0, 60, 30}), true)) == idle);
}

TEST(OverlapCut, EndingDropsADiagonalSliverAndRefusesARemainderOfTooManyParts) {
  const auto endWithRest = [](const ImgDomainObjectPtr& rest) {
    const ImgDomainObjectPtr whole(100, 100, 0, 0);
    // Object 0 is the source without the rest, so ending the cut finds exactly the rest as the
    // remainder.
    return Changed(StateOf({KaryoImgUtils::Difference(whole, rest), whole}),
                   [](const KaryoSegObjectPtr& object, int n) {
                     return object->RepModalType(n == 0 ? kModalCutPiece : kModalCutSource);
                   }) |
           kEnd;
  };
  EXPECT_EQ(endWithRest(Shape({"#...", ".#..", "..#.", "...#"}, 5, 5).Get())->NumSegObjects(), 1);

  KaryoPieces islands;
  // Blocks of 4 x 4 at a spacing of 6, 16 to a row, do not touch and so count as 101 parts.
  for (int n = 0; n < 101; ++n) islands.emplace_back(4, 4, 1 + 6 * (n % 16), 1 + 6 * (n / 16));
  EXPECT_FAILS(endWithRest(KaryoImgUtils::Union(islands)),
               "ImageLib error " + std::to_string(IMG_ERR_PARAM_DATA));
}

TEST(OverlapCut, AClickGivesEachCrossingChromosomeWhole) {
  for (const double angle : {1.2, 1.9, 2.4}) {
    const std::vector<Rod> rods{{.x = 100, .y = 100, .length = 110, .angle = 0.3},
                                {.x = 104, .y = 101, .length = 90, .angle = angle}};
    const KaryoStatePtr state = Tangle(rods);

    // The second click lies far out on an arm, so the crossing must be found from the skeleton.
    for (const KaryoStatePtr& cut :
         {state | Click(104, 101), Selecting(state, {0}) | kStart | Click(62, 88)}) {
      ASSERT_THAT(Roles(cut), ElementsAre(kModalCutSource, kModalCutPiece, kModalCutPiece)) << angle;
      EXPECT_THAT(RodsHeld(cut | kEnd, rods), UnorderedElementsAre(Rods{0}, Rods{1})) << angle;
    }
  }
}

TEST(OverlapCut, AClickWithoutACrossingMarksTheObjectAsFailed) {
  const KaryoStatePtr state = Chromosomes(2);
  EXPECT_THAT(Roles(Tangle({{.x = 100, .y = 100, .length = 90}}) | Click(100, 100)),
              ElementsAre(kModalCutFailed));
  const KaryoStatePtr started = Selecting(state, {0}) | kStart;
  // The click falls on bar 1 while bar 0 is the source, so it does nothing.
  EXPECT_TRUE((started | Click(35, 30)) == started);
}

TEST(OverlapCut, OnlySuccessiveNearbyForksCountAsACrossing) {
  // The second number is the count of branches at a node. {30, 1} has four and is a crossing by
  // itself; {0, 0} and {5, 8} are successive forks close together and merge at their middle, {2,
  // 4} in whole numbers. An end comes between {5, 8} and {7, 8}, and {27, 8} is 20 away from {7,
  // 8}.
  const KaryoTransCutOverlap::Nodes nodes{{{0, 0}, 3}, {{5, 8}, 3},  {{6, 0}, 1},
                                          {{7, 8}, 3}, {{27, 8}, 3}, {{30, 1}, 4}};
  std::vector<ImgIVertex2> crossings;
  for (const auto& node : KaryoTransCutOverlap::FindCon4Points(nodes)) crossings.push_back(node.position);
  EXPECT_THAT(crossings, ElementsAre(ImgIVertex2{30, 1}, ImgIVertex2{2, 4}));
}

TEST(OverlapCut, RemovingAStretchWrapsAroundAndClosesTheOutlineOneVertexEarly) {
  const ImgPolygonPtr outline =
      Stroke({At(0, 0), At(1, 0), At(2, 0), At(3, 0), At(4, 0), At(5, 0), At(6, 0), At(0, 0)});
  // The stretch from 5 to 1 runs over 6 and 0, past the end of the list, and these inner vertices
  // go. What remains starts at 5, continues at 1, and returns to 5 after 3, without 4.
  const ImgPolygonPtr rest = KaryoTransCutOverlap::RemoveContourSegment(outline, {At(5, 0), At(1, 0)});
  std::vector<float> columns;
  for (int i = 0; i < rest.NumPoints(); ++i) columns.push_back(rest.GetPoint(i).vtX);
  EXPECT_THAT(columns, ElementsAre(5, 1, 2, 3, 5));
}

}  // namespace
