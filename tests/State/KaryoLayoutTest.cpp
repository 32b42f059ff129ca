/*
 * Checks where KaryoLayout puts rows, classes, chromosomes, ideograms and labels, and how it turns
 * points into drop targets and drop targets into indicator boxes. The helpers lay out a karyogram
 * from a configuration and a list of chromosomes, and the expected numbers follow from fixed gaps
 * plus the sizes of what is placed. Rows share one width, with springs between the classes taking
 * up the slack. ClassAndRankForDrop and ClassAndRankDropIndicator belong together: a target that
 * the first gives for a point in a class must be accepted by the second.
 */
#include <gmock/gmock.h>

#include "Karyograms.h"
#include "State/KaryoLayout.h"
#include "support/Thrown.h"

namespace {

using Config = KaryoLayoutConfig;
using Target = KaryoLayout::DropTarget;
using enum KaryoLayout::DropKindTag;

// Points and sizes here are given y first, whereas the boxes below list x before y.
constexpr ImgIVertex2 YX(int y, int x) { return {y, x}; }

KaryoLayoutPtr LaidOut(const KaryoLayoutConfigPtr& config,
                       const std::vector<KaryoSegObjectPtr>& objects = {}) {
  return Karyogram(config, objects)->KaryotypeLayout();
}

std::vector<int> ClassColumns(const KaryoLayoutPtr& layout, int row) {
  std::vector<int> columns;
  for (int karyClass : layout->ClassesInRow(row)) columns.push_back(layout->ClassPosition(karyClass).vtX);
  return columns;
}

TEST(KaryoLayout, EmptyKaryogramsHaveTheirLayoutsSizes) {
  // The heights belong to layouts 0, 2, 4 and so on up to 16. Layout 2 has five rows of 46, each
  // followed by a gap of 16, below a margin of 8: 8 + 5 * 62 = 318. Hiding the labels takes 16 off
  // each row.
  const int heights[] = {597, 318, 453, 631, 453, 542, 631, 663, 492};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(KaryoLayout(BuiltInLayout(2 * i), {}).KarySize(), YX(heights[i], 798));
  EXPECT_EQ(LaidOut(BuiltInLayout(2)->RepParam(Config::kShowLabels, 0))->KarySize(), YX(318 - 5 * 16, 798));
}

TEST(KaryoLayout, SpringsStretchEveryRowButAnUnstretchedOne) {
  const KaryoLayoutPtr layout = LaidOut(BuiltInLayout(2));
  EXPECT_EQ(layout->RowHeight(0), 46);
  EXPECT_EQ(layout->RowMinSizeX(0), 180);
  // Five classes of 20 leave 768 - 100 = 668 for four springs, so each gets 167 and the columns
  // lie 187 apart. The minimum of 180 counts the same classes with four gaps of 20.
  EXPECT_EQ(layout->SpringSpace(0), 167);
  EXPECT_EQ(ClassColumns(layout, 0), (std::vector{0, 187, 374, 561, 748}));
  EXPECT_EQ(ClassColumns(LaidOut(BuiltInLayout(12)), 2), (std::vector{0, 20}));
}

TEST(KaryoLayout, ChromosomesWidenTheirClassAndHeightenTheirRow) {
  const KaryoSegObjectPtr first = Chromosome(29, 79, 1, 1);
  const KaryoLayoutPtr one = LaidOut(BuiltInLayout(2), {first});
  EXPECT_EQ(one->Position(first->Token()), YX(8, 10));
  EXPECT_EQ(one->AdornerPosition(first->Token()), YX(10, 10));
  EXPECT_EQ(one->ChromSize(first->Token()), YX(79, 29));
  // A height of 79 replaces the empty class's 30, and the label adds 16.
  EXPECT_EQ(one->RowHeight(0), 95);
  EXPECT_EQ(one->RowMinSizeX(0), 189);
  // The wider class leaves 768 - 29 - 4 * 20 = 659 for four springs, or 164.75 each. The fraction
  // is dropped at every column: 29 + 164.75 gives 193, then 193 + 184.75 gives 377, so the last
  // class ends a little short of 768.
  EXPECT_EQ(one->SpringSpace(0), 164.75);
  EXPECT_EQ(ClassColumns(one, 0), (std::vector{0, 193, 377, 561, 745}));
  EXPECT_EQ(one->KarySize(), YX(367, 798));
  EXPECT_EQ(one->ClassLabelPosition(1), YX(103, 16));
  EXPECT_EQ(one->ClassCentromereLinePosition(1), (ImgIBox2{10, 8, 41, 8}));
  EXPECT_EQ(one->ClassCentromereLinePosition(2), (ImgIBox2{203, 8, 203, 8}));

  const KaryoSegObjectPtr second = Chromosome(25, 70, 1, 2)->RepMicroMove(YX(5, 9));
  const KaryoLayoutPtr two = LaidOut(BuiltInLayout(2), {second, first});
  // The list is out of order, but rank decides: the second chromosome starts at 10 + 29 + 3 = 42.
  // Its micro move shifts it down by 5, while the 9 sideways shows neither here nor in the class
  // width of 29 + 3 + 25 = 57.
  EXPECT_EQ(two->Position(second->Token()), YX(13, 42));
  EXPECT_EQ(two->ClassSize(1), YX(79, 57));
}

TEST(KaryoLayout, ChromosomesAndIdeogramsHangOnOneLine) {
  const KaryoLayoutPtr empty = LaidOut(BuiltInLayout(0));
  EXPECT_EQ(empty->ClassIdeogramPosition(1), YX(8, 10));
  EXPECT_EQ(empty->ClassIdeogramSize(1), YX(141, 12));
  EXPECT_EQ(empty->ClassCentromereLinePosition(1), (ImgIBox2{25, 77, 25, 77}));
  EXPECT_EQ(empty->ClassLabelPosition(1), YX(177, 19));

  // Class 4 has an ideogram of 103 with its centromere at 0.272, beside class 1's of 141 at 0.489.
  const KaryoSegObjectPtr chromosome = Chromosome(10, 50, 4, 1);
  const struct {
    // With centromere alignment the line lies at 8 + 0.489 * 141, about 77, and the ideogram of
    // class 4 starts 0.272 * 103 = 28.02 above it, at 48.98, cut to 48. With bottom alignment the
    // line is 8 + 141 = 149, so the tops are 149 - 50 = 99 and 149 - 103 = 46. Unknown alignments
    // act as top.
    int alignment, line, chromosomeTop, ideogramTop;
  } cases[] = {{Config::kAlignTop, 8, 8, 8},
               {Config::kAlignCentromere, 77, 63, 48},
               {Config::kAlignBottom, 149, 99, 46},
               {3, 8, 8, 8},
               {-1, 8, 8, 8}};
  for (auto [alignment, line, chromosomeTop, ideogramTop] : cases) {
    SCOPED_TRACE(alignment);
    const KaryoLayoutPtr layout =
        LaidOut(BuiltInLayout(0)->RepParam(Config::kAlignByMethod, alignment), {chromosome});
    const auto [top, left] = layout->ClassIdeogramPosition(4);
    EXPECT_EQ(layout->ClassCentromereLinePosition(4).yMin, line);
    EXPECT_EQ(top, ideogramTop);
    EXPECT_EQ(layout->Position(chromosome->Token()), YX(chromosomeTop, left + 15));
  }
}

TEST(KaryoLayout, ChromosomesThatShareARankEachGetAPlace) {
  const std::vector objects{Chromosome(10, 40, 1, 1), Chromosome(20, 90, 1, 1), Chromosome(30, 40, 1, 2),
                            Chromosome(40, 40, 1, 1)};
  const KaryoLayoutPtr layout = LaidOut(BuiltInLayout(2), objects);
  std::vector<int> columns;
  for (const auto& object : objects) columns.push_back(layout->ChromPositionInClass(object->Token()).vtX);
  // The last chromosome given keeps rank 1 and stands at 0, the one of rank 2 follows at 40 + 3 =
  // 43, and the displaced two come after it in the order given, at 43 + 30 + 3 = 76 and 76 + 10 +
  // 3 = 89.
  EXPECT_EQ(columns, (std::vector{76, 89, 43, 0}));
  EXPECT_EQ(layout->NumChromsInClass(1), 4);
  EXPECT_EQ(layout->ClassSize(1), YX(90, 109));
}

TEST(KaryoLayout, AFullRowWidensTheKaryogramAndTheLargestOffsetsFit) {
  std::vector<KaryoSegObjectPtr> objects;
  for (int rank = 1; rank <= 10; ++rank) objects.push_back(Chromosome(97, 20, 1, rank));
  // Every class from 0 to 42 gets two chromosomes, of ranks 11 and 13, moved as far up and down as
  // allowed, so each row must grow by twice the largest move.
  for (int karyClass = 0; karyClass <= 42; ++karyClass)
    for (int sign : {-1, 1})
      objects.push_back(
          Chromosome(5, 20, karyClass, 12 + sign)->RepMicroMove(YX(sign * KaryoSegObject::kMaxMicroMove, 0)));
  const KaryoLayoutPtr layout = LaidOut(BuiltInLayout(12), objects);
  // Class 1 holds ten chromosomes of 97 and two of 5 with eleven gaps of 3, which makes 1013; four
  // more classes of 20 and four gaps of 20 complete the row.
  EXPECT_EQ(layout->WidthOfEqualRows(), 1013 + 4 * 20 + 4 * 20);
  EXPECT_EQ(layout->KarySize(), YX(8 + 7 * (2 * KaryoSegObject::kMaxMicroMove + 20 + 16 + 16), 1173 + 30));
}

TEST(KaryoLayout, AChromosomeOfAClassOutsideTheLayoutHasARecordButNoPlace) {
  const KaryoSegObjectPtr placed = Chromosome(29, 79, 1, 1);
  // Layout 2 holds classes -5 to 21, so these are the first ones beyond either end.
  for (int karyClass : {-6, 22}) {
    const KaryoSegObjectPtr stray = Chromosome(9, 9, karyClass, 1);
    const KaryoLayoutPtr layout = LaidOut(BuiltInLayout(2), {stray, placed});
    EXPECT_EQ(layout->ChromClassNumber(stray->Token()), karyClass);
    EXPECT_FALSE(layout->HasPosition(stray->Token()));
    EXPECT_FAILS(layout->Position(stray->Token()),
                 "Assertion in KaryoLib: KaryoLayout::Position classInfo.fSizX != -1");
    EXPECT_TRUE(layout->HasPosition(placed->Token()));
    EXPECT_EQ(layout->Position(placed->Token()), YX(8, 10));
    // The same size as with the placed chromosome alone, so the stray one takes no room.
    EXPECT_EQ(layout->KarySize(), YX(367, 798));
  }
}

TEST(KaryoLayout, RefusesWhatItDoesNotHold) {
  const KaryoSegObjectPtr other = Chromosome(9, 9, 1, 1)->RepType(KaryoSegObject::kOther);
  const KaryoLayoutPtr layout = LaidOut(BuiltInLayout(2), {other});
  EXPECT_FALSE(layout->HasPosition(other->Token()));
  EXPECT_FAILS(layout->Position(other->Token()),
               "Assertion in KaryoLib: KaryoLayout::Position objectInfo.fSizX != -1");
  const std::function<void()> refused[] = {
      [&] { layout->RowPosition(5); },
      [&] { layout->ClassSize(22); },
      [&] { layout->ClassIdeogramSize(-6); },
      [&] { layout->ChromSize(other->Token()); },
      [&] { layout->HitTest({}); },
      [&] { layout->ClassAndRankDropIndicator({}, 1); },
      [&] {
        // Class 1 is empty here, since the object of type kOther gets no place, so there is no
        // second rank to insert at and, in the next query, no chromosome to drop onto.
        layout->ClassAndRankDropIndicator({kDropBefore, 1, 2}, 1);
      },
      [&] {
        layout->ClassAndRankDropIndicator({kDropOnto, 1, 1}, 1);
      },
  };
  // The pointer difference prints the index of the query that was not refused.
  for (const auto& query : refused) EXPECT_EQ(Thrown(query), kAssertionFailed) << &query - refused;
}

TEST(KaryoLayout, PrintsEachRowAndClass) {
  testing::internal::CaptureStdout();
  LaidOut(BuiltInLayout(2))->PrintDetails();
  EXPECT_THAT(
      testing::internal::GetCapturedStdout(),
      testing::StartsWith("Number of rows: 5\nWidth of equal width rows: 768\nRow: 0.  Origin: (  10    8)"
                          "  Minimum Width:  180  Height:   46  Spring-space: 167.0  # classes:  5\n"
                          "\tClass:  1   Relative origin: (  0   0)  Size: ( 20  30)  # chromosomes:  0\n"));
}

TEST(KaryoLayoutDrop, TheMiddleThirdTargetsAChromosomeAndTheRestInserts) {
  const KaryoLayoutPtr layout = LaidOut(BuiltInLayout(2), {Chromosome(29, 79, 1, 1)});
  // The chromosome covers x from 10 to 38, and its middle third is 19 to 28. Class 1 ends at 39
  // and class 2 starts at 203, so the points between them split halfway, at 121. Row 0 spans y
  // from 8 to 103 and the next starts 16 lower, at 119: 120 hits class 6, 110 falls in the gap
  // between the rows, and 5 lies above them.
  const std::pair<ImgIVertex2, Target> cases[] = {{YX(50, 18), {kDropBefore, 1, 1}},
                                                  {YX(50, 19), {kDropOnto, 1, 1}},
                                                  {YX(50, 28), {kDropOnto, 1, 1}},
                                                  {YX(50, 29), {kDropBefore, 1, 2}},
                                                  {YX(50, 120), {kDropBefore, 1, 2}},
                                                  {YX(50, 121), {kDropBefore, 2, 1}},
                                                  {YX(120, 15), {kDropBefore, 6, 1}},
                                                  {YX(110, 15), {kDropNone, 99, -1}},
                                                  {YX(5, 15), {}},
                                                  {YX(INT_MIN, INT_MAX), {}}};
  for (auto [point, target] : cases) EXPECT_EQ(layout->ClassAndRankForDrop(point), target) << point;
}

TEST(KaryoLayoutDrop, TheIndicatorShowsTheGapOrTheChromosome) {
  const KaryoLayoutPtr one = LaidOut(BuiltInLayout(2), {Chromosome(29, 79, 1, 1)});
  const struct {
    Target target;
    // Dropping onto a chromosome marks its box from 10 to 38, but two dragged chromosomes cannot
    // trade places with one, so the box is then that of inserting before it. An empty class is
    // marked over its whole width, 203 to 223.
    int numDragged, left, right;
  } cases[] = {{{kDropBefore, 1, 1}, 1, 1, 12},    {{kDropBefore, 1, 2}, 1, 37, 121},
               {{kDropOnto, 1, 1}, 1, 10, 38},     {{kDropOnto, 1, 1}, 2, 1, 12},
               {{kDropBefore, 2, 1}, 1, 203, 223}, {{kDropOnto, 1, 0}, 1, 10, 39}};
  for (auto [target, numDragged, left, right] : cases)
    EXPECT_EQ(one->ClassAndRankDropIndicator(target, numDragged), (ImgIBox2{left, 8, right, 103}));

  const KaryoLayoutPtr two = LaidOut(BuiltInLayout(2), {Chromosome(29, 79, 1, 1), Chromosome(25, 70, 1, 2)});
  // Between two neighbours the box covers the gap of 3 and overlaps both slightly.
  EXPECT_EQ(two->ClassAndRankDropIndicator({kDropBefore, 1, 2}, 1), (ImgIBox2{38, 8, 43, 103}));
}

TEST(KaryoLayoutDrop, AMarkerClassTakesDropsOnceItIsNamed) {
  const auto dropOnMarker = [](const KaryoLayoutPtr& layout) {
    // Uses the ideogram position as the drop point, which lies in the class whether or not it
    // accepts drops.
    return layout->ClassAndRankForDrop(layout->ClassIdeogramPosition(-1));
  };
  EXPECT_EQ(dropOnMarker(LaidOut(BuiltInLayout(0))), Target{});
  EXPECT_EQ(dropOnMarker(LaidOut(BuiltInLayout(0)->RepMarkerLabel(-1, "m"))), (Target{kDropBefore, -1, 1}));
}

TEST(KaryoLayoutDrop, TheIndicatorAcceptsEveryTargetHoweverAClassIsRanked) {
  // Ranks that repeat, leave holes, start at 0 or are negative. A target built from stored ranks
  // instead of places could name one that the indicator refuses.
  for (const std::vector<int>& ranks : {std::vector{0, 0, 0}, {2}, {1, 3}, {0, 1, 1, 5}, {2, 3}, {-4, 2}}) {
    std::vector<KaryoSegObjectPtr> objects;
    for (int rank : ranks) objects.push_back(Chromosome(12, 40, 1, rank));
    const KaryoLayoutPtr layout = LaidOut(BuiltInLayout(2), objects);
    // At y = 20 these points lie in row 0, and they stay on class 1's side of the halfway line to
    // class 2, so the class is known while the rank varies.
    for (int x = 10; x < 100; ++x) {
      const Target target = layout->ClassAndRankForDrop(YX(20, x));
      ASSERT_EQ(target.karyClass, 1);
      for (int numDragged : {1, 2}) EXPECT_NO_THROW(layout->ClassAndRankDropIndicator(target, numDragged));
    }
  }
}

}  // namespace
