/*
 * Checks cuts of an object along a drawing, and the automatic cuts between touching chromosomes
 * that a click, kAutoSplit or KaryoTransSplitAllClusters make. A closed polygon removes its area,
 * an open one removes a line, and a single point asks for an automatic cut. Of the pieces that a
 * drawn cut leaves, slivers are dropped, a chromosome lives on in its largest remaining piece, and
 * a cluster gives way to new objects. RodsHeld tells which of the drawn rods each piece contains.
 */
#include <numbers>

#include "Transformers/Edits.h"
#include "Transformers/KaryoTransClassify.h"
#include "Transformers/KaryoTransCutCluster.h"
#include "Transformers/KaryoTransMorphology.h"
#include "Transformers/KaryoTransSetObjType.h"
#include "Transformers/KaryoTransSplitAllClusters.h"

namespace {

using testing::UnorderedElementsAre;
using Rods = std::vector<int>;

constexpr double kUpright = std::numbers::pi / 2;

/// The tip of the second rests against the side of the first, near (107, 100).
const std::vector<Rod> kTouching{{.x = 100, .y = 100, .length = 90, .angle = kUpright},
                                 {.x = 140, .y = 100, .length = 70}};

std::vector<int> Areas(const KaryoStatePtr& state) { return Of(state, &KaryoSegObject::Area); }

TEST(DrawnCut, LeavesAChromosomeItsLargestPieceAndMakesNewObjectsOfTheRest) {
  const KaryoStatePtr state =
      Selecting(Bars({kChromosome, kCluster, kChromosome}), {0, 1}) | KaryoTransClassify(7);
  // Of the bars' rows 10 to 49, row 20 is removed, which leaves 10 rows of 10 pixels above and 29
  // below. New pieces take over the selection of their source but start with class 0, so the 7
  // survives just in the larger piece of object 0.
  const ImgPolygonPtr line = Stroke({At(0, 20), At(100, 20)});
  const KaryoStatePtr cut = state | KaryoTransCutCluster(line, kAll);
  EXPECT_THAT(Areas(cut), ElementsAre(100, 290, 100, 290, 100, 290));
  EXPECT_THAT(Origins(cut, state), ElementsAre(kNew, 0, kNew, kNew, kNew, 2));
  EXPECT_THAT(Of(cut, &KaryoSegObject::KaryClass), ElementsAre(0, 7, 0, 0, 0, 0));
  EXPECT_THAT(Of(cut, &KaryoSegObject::IsSelected), ElementsAre(true, true, true, true, false, false));
  EXPECT_THAT(Areas(state | KaryoTransCutCluster(line, kSelected)), ElementsAre(100, 290, 100, 290, 400));
}

TEST(DrawnCut, RemovesTheAreaOfAClosedPolygonAndTheLineOfAnOpenOne) {
  const KaryoStatePtr state = Chromosomes(1);
  const auto areasAfter = [&](const ImgPolygonPtr& drawing) {
    return Areas(state | KaryoTransCutCluster(drawing, kAll));
  };
  EXPECT_THAT(areasAfter(Loop({0, 20, 25, 29})), ElementsAre(100, 200));
  // Left open, the shape removes rows 20 and 29 but not what lies between, so a third piece of 8
  // rows remains; its right side at column 25 misses the bar.
  EXPECT_THAT(areasAfter(Stroke({At(0, 20), At(25, 20), At(25, 29), At(0, 29)})), ElementsAre(100, 80, 200));
  EXPECT_THAT(areasAfter(Loop({0, 0, 60, 60})), IsEmpty());
  // A stroke three pixels long cuts columns 10 and 11, whereas the one of two pixels below is
  // taken as a click, which lies beside the bar.
  EXPECT_THAT(areasAfter(Stroke({At(8, 20), At(11, 20)})), ElementsAre(398));
  EXPECT_THAT(areasAfter(Stroke({At(9, 20), At(11, 20)})), ElementsAre(400)) << "a click beside it";
}

TEST(DrawnCut, DropsSliversAndKeepsTheRestOfTheCut) {
  const KaryoStatePtr state = Chromosomes(1);
  // Rows 11 and 30 go. Row 10 is left as a strip one pixel high and is dropped, and 18 and 19 rows
  // stay.
  const KaryoStatePtr cut =
      state | KaryoTransCutCluster(Stroke({At(0, 11), At(25, 11), At(25, 30), At(0, 30)}), kAll);
  EXPECT_THAT(Areas(cut), ElementsAre(180, 190));

  // The left column has more pixels than the other piece, yet cannot be the chromosome.
  const ImgPolygonPtr hook =
      Stroke({At(11, 0), At(17, 0), At(17, 14), At(30, 14), At(30, 60), At(11, 60), At(11, 0)});
  // The hook leaves column 10 with 40 pixels and a corner of 2 x 4. The column is too thin to
  // keep, so slivers must be sorted out before the largest piece is picked, and the corner stays
  // object 0.
  const KaryoStatePtr corner = state | KaryoTransCutCluster(hook, kAll);
  EXPECT_THAT(Areas(corner), ElementsAre(8));
  EXPECT_THAT(Origins(corner, state), ElementsAre(0));
}

TEST(DrawnCut, LeavesTheStateAloneWhenItMissesOrCannotBeMade) {
  const KaryoStatePtr state = StateOf({ImgDomainObjectPtr(390, 20, 0, 0)});
  std::vector<ImgFVertex2> comb;
  for (int x = 0; x < 390; x += 6)
    comb.insert(comb.end(), {At(x, -5), At(x, 25), At(x + 3, 25), At(x + 3, -5)});
  for (const ImgPolygonPtr& drawing :
       {Loop({0, 50, 9, 59}), Stroke(comb), Stroke({At(0, 0), At(NAN, 5)}), Stroke({At(0, 5), At(1e30, 5)}),
        Loop({-9, -9, 1000000, 1000000}), ImgPolygonPtr(0), ImgPolygonPtr()})
    EXPECT_TRUE((state | KaryoTransCutCluster(drawing, kAll)) == state);
}

TEST(DrawnCut, LeavesTheStateAloneForADrawingOfTooManyVertices) {
  const KaryoStatePtr state = Chromosomes(1);
  for (const std::vector<ImgFVertex2>& drawing : {Corners({0, 20, 25, 29}), {At(0, 20), At(30, 20)}}) {
    EXPECT_EQ(Areas(state | KaryoTransCutCluster(Padded(drawing, kKaryoMaxDrawingVertices), kAll)).size(),
              2u);
    EXPECT_TRUE((state | KaryoTransCutCluster(Padded(drawing, kKaryoMaxDrawingVertices + 1), kAll)) == state);
  }
}

TEST(AutomaticCuts, SeparateTouchingChromosomesOfEitherGreyType) {
  for (const ImgGreyType type : {IMG_GREY_SHORT, IMG_GREY_UBYTE}) {
    SpreadOptions options = kField;
    options.greyType = type;
    const KaryoStatePtr state =
        Selecting(Tangle(kTouching, options), {0}) | KaryoTransSetObjType(kChromosome);
    ASSERT_THAT(RodsHeld(state, kTouching), ElementsAre(Rods{0, 1}));
    // The click points at the contact, while kAutoSplit has to find it. Both must leave the longer
    // rod 0 in the old object and put rod 1 in a new one.
    for (const KaryoStatePtr& cut :
         {state | KaryoTransCutCluster(Stroke({At(107, 100)}), kAll),
          state | KaryoTransMorphology(KaryoTransMorphology::kAutoSplit, kSelected)}) {
      EXPECT_THAT(RodsHeld(cut, kTouching), ElementsAre(Rods{1}, Rods{0})) << "grey type " << type;
      EXPECT_THAT(Origins(cut, state), ElementsAre(kNew, 0));
      EXPECT_THAT(Of(cut, &KaryoSegObject::IsSelected), Each(true));
    }
    EXPECT_TRUE((state | KaryoTransCutCluster(Stroke({At(120, 130)}), kAll)) == state);
  }
}

TEST(AutomaticCuts, RedilationPartsTheWholeHalfwayWithinItsCycles) {
  const ImgDomainObjectPtr whole(21, 3, 0, 0), left(1, 3, 0, 0), right(1, 3, 20, 0);
  // Each cycle grows both seeds by one column within the whole. Nine cycles fill columns 0 to 9
  // and 11 to 20 and leave column 10 as the gap; after eight, three columns still lie between them
  // and the result is empty.
  const KaryoPieces pieces = KaryoTransCutCluster::SplitByRedilation(whole, left, right, 9);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(PixelsOf(pieces[0]), PixelsOf(ImgDomainObjectPtr(10, 3, 0, 0)));
  EXPECT_EQ(PixelsOf(pieces[1]), PixelsOf(ImgDomainObjectPtr(10, 3, 11, 0)));
  EXPECT_THAT(KaryoTransCutCluster::SplitByRedilation(whole, left, right, 8), IsEmpty());
  EXPECT_THAT(KaryoTransCutCluster::SplitByRedilation(whole, left, {}, 9), IsEmpty());
}

TEST(SplitAllClusters, SplitsClustersAgainAndAgainIntoNewObjects) {
  std::vector<Rod> rods = kTouching;
  rods.push_back({.x = 59, .y = 80, .length = 70});
  const KaryoStatePtr state = Selecting(Tangle(rods), {0}) | KaryoTransSetObjType(kCluster);
  // The qualified name runs the base class's single pass in place of the class's own Transform,
  // and yields two objects from the three rods. The edit itself goes on until the rods are apart.
  ASSERT_EQ(KaryoTransSplitAllClusters().KaryoTransformer::Transform(state)->NumSegObjects(), 2)
      << "one pass";
  const KaryoStatePtr split = state | KaryoTransSplitAllClusters();
  EXPECT_THAT(RodsHeld(split, rods), UnorderedElementsAre(Rods{0}, Rods{1}, Rods{2}));
  EXPECT_THAT(Origins(split, state), Each(kNew));
  EXPECT_THAT(Of(split, &KaryoSegObject::IsSelected), Each(true));

  for (const KaryoStatePtr& whole : {state | KaryoTransSetObjType(kChromosome), Bars({kCluster})})
    EXPECT_TRUE((whole | KaryoTransSplitAllClusters()) == whole);
}

}  // namespace
