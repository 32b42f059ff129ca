/*
 * Checks the edits that redraw outlines: trimming along a line on the karyogram, joining with a
 * polygon, morphology, and adding a finished object. Trim lines are in karyogram coordinates and
 * have to be mapped back through a chromosome's place, rotation and mirroring, whereas a joining
 * polygon is in metaphase coordinates. Where a chromosome falls apart, its largest piece keeps its
 * identity and the rest become new objects, which Origins shows as kNew. The expected areas follow
 * from bars that are 10 pixels wide and, by default, 40 high.
 */
#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "Transformers/Edits.h"
#include "Transformers/KaryoPieces.h"
#include "Transformers/KaryoTransAddObject.h"
#include "Transformers/KaryoTransJoinObjects.h"
#include "Transformers/KaryoTransMorphology.h"
#include "Transformers/KaryoTransTrim.h"

namespace {

using enum KaryoTransMorphology::MophologyTag;

TEST(Trim, CutsWhereTheLineFallsOnATurnedAndMirroredChromosome) {
  // An L, so that no other angle or mirror would fit.
  const ImgDomainObjectPtr stem(12, 70, 100, 100), foot(30, 12, 112, 158);
  for (const float angle : {0.0f, 0.4f, 2.0f, -2.7f}) {
    for (const bool mirrored : {false, true}) {
      const KaryoStatePtr state =
          Changed(StateOf({KaryoImgUtils::Union(stem, foot), Bar(0), stem}),
                  [&](const KaryoSegObjectPtr& object, int n) {
                    if (n > 0) return n == 1 ? object->RepKaryClass(1, false) : object->RepType(kCluster);
                    return (mirrored ? object->RepHorizontalFlip() : object)->RepRotationAngle(angle, true);
                  });
      const ImgIBox2 turned = ImgCall(ImgBoundingBox2I, Nth(state, 0)->UprightAnalysisImage());
      const ImgIBox2 place = state->KaryBBox(Nth(state, 0));
      // Goes the way of the display: a metaphase point passes through the object's rotation
      // transform, then moves from the box of the upright image to the object's place on the
      // karyogram. The trim must undo both steps to hit the same pixels.
      const auto onKaryogram = [&](double x, double y) {
        const ImgDVertex2 point = Nth(state, 0)->RotationTransform()->Map({.vtY = y, .vtX = x});
        return At(point.vtX - turned.xMin + place.xMin, point.vtY - turned.yMin + place.yMin);
      };

      // In the metaphase this is column 125 through the foot, which spans columns 112 to 141. The
      // stem with 13 columns of foot is the larger piece and keeps its identity; it ends at 124,
      // give or take a pixel for the rotated line.
      const KaryoStatePtr cut =
          state | KaryoTransTrim(Stroke({onKaryogram(125, 150), onKaryogram(125, 175)}), kAll);
      ASSERT_THAT(Origins(cut, state), testing::UnorderedElementsAre(0, kNew, 1, 2))
          << angle << ' ' << mirrored;
      EXPECT_NEAR(cut->Object(Nth(state, 0)->Token())->MetaBBox().xMax, 124, 1) << angle << ' ' << mirrored;
      // The two pieces take the first two places in either order, so the bystanders follow at 2
      // and 3, as the same objects.
      EXPECT_TRUE(Nth(cut, 2) == Nth(state, 1) && Nth(cut, 3) == Nth(state, 2));
    }
  }
}

TEST(Trim, LeavesTheStateAloneForADrawingOfTooManyVerticesWithoutReadingOne) {
  const KaryoStatePtr state =
      Changed(StateOf({ImgDomainObjectPtr(12, 70, 100, 100)}),
              [](const KaryoSegObjectPtr& object, int) { return object->RepRotationAngle(0, true); });
  const ImgIBox2 place = state->KaryBBox(Nth(state, 0));
  const double middle = (place.yMin + place.yMax) / 2.0;
  const std::vector across{At(place.xMin - 5, middle), At(place.xMax + 5, middle)};
  EXPECT_EQ((state | KaryoTransTrim(Padded(across, kKaryoMaxDrawingVertices), kAll))->NumSegObjects(), 2);
  const ImgPolygonPtr tooMany = Padded(across, kKaryoMaxDrawingVertices + 1);
  EXPECT_TRUE((state | KaryoTransTrim(tooMany, kAll)) == state);

  // Mapping the drawing onto a chromosome reads its vertices, which fails for a type of vertex that no
  // operation knows; the refusal comes first.
  tooMany->type = 0;
  KaryoStatePtr trimmed;
  EXPECT_EQ(Thrown([&] { trimmed = state | KaryoTransTrim(tooMany, kAll); }), "");
  EXPECT_TRUE(trimmed == state);
  tooMany->type = IMG_POLYGON_FLOAT;
}

TEST(Trim, PassesOverAChromosomeThatHasNoPlaceOnTheKaryogram) {
  const KaryoStatePtr state = Changed(StateOf({Bar(0), Bar(1)}), [](const KaryoSegObjectPtr& object, int n) {
    return object->RepKaryClass(n == 0 ? 1 : 99, false);
  });
  ASSERT_TRUE(state->KaryBBox(Nth(state, 1)).IsEmpty());
  // Far off the karyogram, around the corner of the empty box, from which the chromosome would be mapped.
  constexpr double kCorner = 2147483648.0, kHalf = 16384;
  // Near 2 to the 31st, floats are up to 256 apart, so the half width of 16384 keeps the corners
  // distinct.
  const ImgPolygonPtr around =
      Stroke({At(kCorner - kHalf, kCorner - kHalf), At(kCorner + kHalf, kCorner - kHalf),
              At(kCorner + kHalf, kCorner + kHalf), At(kCorner - kHalf, kCorner + kHalf),
              At(kCorner - kHalf, kCorner - kHalf)});
  const KaryoStatePtr trimmed = state | KaryoTransTrim(around, kChromosomes);
  EXPECT_EQ(Of(trimmed, &KaryoSegObject::Area), Of(state, &KaryoSegObject::Area));
  EXPECT_TRUE(trimmed == state);
}

TEST(Trim, CutsAlongAChainCodeAsAlongTheSameLineOfFloats) {
  const KaryoStatePtr state =
      Changed(StateOf({ImgDomainObjectPtr(12, 70, 100, 100)}),
              [](const KaryoSegObjectPtr& object, int) { return object->RepRotationAngle(0.3f, true); });
  const ImgIBox2 place = state->KaryBBox(Nth(state, 0));
  // Chain code holds whole pixel steps, so the middle is an integer here. Each '1' goes one column
  // to the right, and the width of the place plus 10 takes the line from 5 before it to 5 beyond
  // it.
  const int middle = (place.yMin + place.yMax) / 2, width = place.xMax - place.xMin + 10;
  const ImgPolygonPtr chain(At(place.xMin - 5, middle), std::string(width, '1'));
  const KaryoStatePtr byChain = state | KaryoTransTrim(chain, kAll);
  const KaryoStatePtr byFloats =
      state | KaryoTransTrim(Stroke({At(place.xMin - 5, middle), At(place.xMin - 5 + width, middle)}), kAll);
  ASSERT_EQ(byChain->NumSegObjects(), 2);
  ASSERT_EQ(byFloats->NumSegObjects(), 2);
  for (int n = 0; n < 2; ++n) EXPECT_EQ(Nth(byChain, n)->MetaBBox(), Nth(byFloats, n)->MetaBBox()) << n;
}

TEST(Join, UnitesThePolygonWithTheSelectedObjectsThatItTouches) {
  const KaryoStatePtr state = Chromosomes(3);
  // The bridge has 20 x 5 = 100 pixels and covers 25 of each of the first two bars. With bar 0
  // selected the union has 400 + 100 - 25 = 475 pixels, and with both 800 + 100 - 50 = 850. A
  // union with one object keeps that object's identity; with none or two the result is new.
  const KaryoTransJoinObjects bridge(Loop({15, 20, 34, 24}));
  const struct {
    KaryoStatePtr state;
    std::vector<int> origins;
    int area;
  } cases[] = {
      {Selecting(state, {2}), {0, 1, 2, kNew}, 100},
      {Selecting(state, {0}), {1, 2, 0}, 475},
      {Selecting(state, {0, 1, 2}), {2, kNew}, 850},
  };
  for (const auto& [before, origins, area] : cases) {
    const KaryoStatePtr joined = before | bridge;
    EXPECT_EQ(Origins(joined, state), origins);
    EXPECT_EQ(joined->SegObjects().back()->Area(), area);
    EXPECT_TRUE(joined->SegObjects().back()->IsSelected());
  }
}

TEST(Join, FailsOutsideTheImageForTooManyVerticesAndWhenItWouldMakeOnlyASliver) {
  const KaryoStatePtr state = Chromosomes(2), both = Selecting(state, {0, 1});
  const std::vector across{At(15, 20), At(34, 20)};
  const KaryoTransJoinObjects line(Stroke(across));
  EXPECT_FAILS(state | KaryoTransJoinObjects(Loop({-1, 20, 34, 24})), kAssertionFailed);
  EXPECT_FAILS(state | line, kAssertionFailed);
  // The line has 20 pixels, 10 of them inside the bars, so it adds 10 to their 800. Without a
  // selection it would stand alone as a sliver, hence the failure above.
  EXPECT_THAT(Of(both | line, &KaryoSegObject::Area), ElementsAre(810));
  EXPECT_THAT(
      Of(both | KaryoTransJoinObjects(Padded(across, kKaryoMaxDrawingVertices)), &KaryoSegObject::Area),
      ElementsAre(810));
  EXPECT_FAILS(both | KaryoTransJoinObjects(Padded(across, kKaryoMaxDrawingVertices + 1)), kAssertionFailed);
}

TEST(Morphology, ErosionSplitsAtANeckAndRemovesWhatIsThin) {
  // Erosion takes two pixels off each side: the neck, three rows high, vanishes, the first bar
  // goes from 20 rows to 16, and the six rows of the separate bar shrink to two, too few to keep.
  // The taller bar stays object 0.
  const ImgDomainObjectPtr dumbbell = KaryoImgUtils::Union({Bar(0, 20), Bar(1, 30), {10, 3, 20, 15}});
  const KaryoStatePtr state = Selecting(StateOf({dumbbell, Bar(3, 6)}), {0, 1});
  const KaryoStatePtr eroded = state | KaryoTransMorphology(kErode, kSelected);
  EXPECT_THAT(Origins(eroded, state), ElementsAre(kNew, 0));
  EXPECT_THAT(Of(eroded, &KaryoSegObject::IsSelected), Each(true));
  EXPECT_EQ(Nth(eroded, 0)->MetaBBox().Height(), 16);
}

TEST(Morphology, DilationStopsAtTheImageAndFillingClosesHoles) {
  const KaryoStatePtr state =
      Changed(StateOf({Shape({"###", "#.#", "###"}, 0, 5).Get()}),
              [](const KaryoSegObjectPtr& object, int) { return object->RepType(kOther); });
  const KaryoStatePtr dilated = state | KaryoTransMorphology(kDilate, kAll);
  // Growth by two pixels would reach from column -2 to 4, but the result is clipped at column 0,
  // the edge of the image. The hole closes as well.
  EXPECT_EQ(Picture(Nth(dilated, 0)->MetaDomain()),
            Picture({"####.", "#####", "#####", "#####", "#####", "#####", "####."}));
  EXPECT_THAT(Origins(dilated, state), ElementsAre(0));
  EXPECT_EQ(Nth(state | KaryoTransMorphology(kFillHoles, kAll), 0)->Area(), 9);
  EXPECT_TRUE((state | KaryoTransMorphology(kAutoSplit, kAll)) == state);
  EXPECT_FAILS(state | KaryoTransMorphology(KaryoTransMorphology::MophologyTag{4}, kAll),
               "Unknown morphology operation");
}

TEST(AddObject, AppendsTheObjectAsItIs) {
  const KaryoStatePtr state = Chromosomes(1);
  const KaryoSegObjectPtr object = state->Metaphase()->NewObject(Bar(1));
  EXPECT_TRUE((state | KaryoTransAddObject(object))->SegObjects() == (Objects{Nth(state, 0), object}));
}

}  // namespace
