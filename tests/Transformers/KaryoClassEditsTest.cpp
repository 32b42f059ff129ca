/*
 * Tests the edits that set class, rank, marker label and layout, on small states made of plain
 * bars. Growing, Placed and OnLayout prepare a state, edits are piped onto it, and Classes, Ranks
 * and Locks read the result as one entry per object. Classifying by size and ranking also reorder
 * the objects, so the expected lists follow the new order, and Origins tells where each object
 * stood before.
 */
#include "Transformers/Edits.h"
#include "Transformers/KaryoTransClassifyAll.h"
#include "Transformers/KaryoTransKaryotypeLayoutConfig.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "Transformers/KaryoTransRank.h"
#include "Transformers/KaryoTransSetClassLabel.h"
#include "Transformers/KaryoTransUnclassify.h"

namespace {

constexpr ImgIVertex2 kMoved{1, 2}, kInPlace{0, 0};

std::vector<int> Classes(const KaryoStatePtr& state) { return Of(state, &KaryoSegObject::KaryClass); }
std::vector<int> Ranks(const KaryoStatePtr& state) { return Of(state, &KaryoSegObject::KaryRank); }
std::vector<bool> Locks(const KaryoStatePtr& state) {
  return Of(state, &KaryoSegObject::ClassificationLocked);
}

/// Chromosomes from the smallest to the largest.
KaryoStatePtr Growing(int count) {
  std::vector<ImgDomainObjectPtr> bars;
  // All bars are ten columns wide and only the height grows, so no two areas are equal: for 46
  // bars they run from 200 to 650.
  for (int n = 0; n < count; ++n) bars.push_back(Bar(0, 20 + n));
  return StateOf(bars);
}

/// Chromosomes, each with a class and a rank.
KaryoStatePtr Placed(const std::vector<std::pair<int, int>>& places) {
  return Changed(Chromosomes(static_cast<int>(places.size())), [&](const KaryoSegObjectPtr& object, int n) {
    // The false leaves the class unlocked, so a test that needs a lock has to set it afterwards.
    return object->RepKaryClass(places[n].first, false)->RepKaryRank(places[n].second);
  });
}

KaryoStatePtr OnLayout(const KaryoStatePtr& state, int number) {
  return state->RepKaryotypeLayoutConfig(new KaryoLayoutConfig(number));
}

TEST(ClassifyBySize, FollowsTheHumanKaryotypeOfEitherSex) {
  std::vector<int> female, male;
  for (const int karyClass :
       {1, 2, 3, 4, 5, 6, 7, 8, 23, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 22, 21}) {
    // Classes 23 and 24 are the sex chromosomes: two and none for a female, one and one for a
    // male, which makes 46 entries either way. The list runs from the largest chromosome to the
    // smallest, the reverse of Growing.
    female.insert(female.end(), karyClass == 24 ? 0 : 2, karyClass);
    male.insert(male.end(), karyClass >= 23 ? 1 : 2, karyClass);
  }
  const KaryoStatePtr cell = Growing(46);
  EXPECT_EQ(Classes(cell | KaryoTransClassify()), female);
  EXPECT_EQ(Classes(cell | KaryoTransClassify(KaryoTransClassify::kMale)), male);
  // Fewer chromosomes are spread over the whole sequence: four of them match entries 0, 11, 23 and
  // 34 of the female list, which is i * 46 / 4 rounded down.
  EXPECT_THAT(Classes(Growing(4) | KaryoTransClassify()), ElementsAre(1, 6, 11, 17));
}

TEST(ClassifyBySize, SpreadsEvenlyOverTheClassesOfAnyOtherLayout) {
  const KaryoStatePtr state = OnLayout(Growing(42), 2);
  ASSERT_EQ(state->KaryotypeLayoutConfig()->NumClasses(), 21);
  const std::vector<int> classes = Classes(state | KaryoTransClassify());
  for (int i = 0; i < 42; ++i) EXPECT_EQ(classes[i], i / 2 + 1);
}

TEST(ClassifyBySize, OrdersByAreaThenAgeAndLeavesLockedClassesAlone) {
  const KaryoStatePtr state =
      Changed(StateOf({Bar(0, 30), Bar(1, 40), Bar(2, 90), Bar(3, 40), Bar(4, 50)}),
              [](const KaryoSegObjectPtr& object, int n) {
                return n == 2 ? object->RepType(kCluster) : n == 4 ? object->RepKaryClass(9, true) : object;
              });
  const KaryoStatePtr classified = state | KaryoTransClassify();
  // The cluster comes first, then the chromosomes by falling area. Bars 1 and 3 are equally large
  // and keep their old order.
  EXPECT_THAT(Origins(classified, state), ElementsAre(2, 4, 1, 3, 0));
  // The locked bar keeps class 9 but still uses up the first of the four places, so the other
  // three get 6, 11 and 17, and class 1 goes to none.
  EXPECT_THAT(Classes(classified), ElementsAre(0, 9, 6, 11, 17));
}

TEST(ClassifyByHand, LocksAndResetsTheOffsetOfThoseThatChangeClassUntilCleared) {
  const int classes[] = {5, 7, 9, 3};
  const KaryoStatePtr state = Selecting(Bars({kChromosome, kCluster, kChromosome, kChromosome}), {0, 1, 2}) |
                              KaryoTransClassifyAll(classes, 4) | KaryoTransMicroMove(kMoved);
  EXPECT_THAT(Classes(state), ElementsAre(5, 0, 9, 3));

  const KaryoStatePtr manual = state | KaryoTransClassify(5);
  EXPECT_THAT(Classes(manual), ElementsAre(5, 0, 5, 3));
  EXPECT_THAT(Locks(manual), ElementsAre(true, false, true, false));
  // Object 0 was in class 5 already, so it is locked but keeps its offset, while object 2 comes
  // from class 9 and loses it. The cluster is selected too, yet only its offset was ever set.
  EXPECT_THAT(Of(manual, &KaryoSegObject::MicroMove), ElementsAre(kMoved, kMoved, kInPlace, kInPlace));

  const KaryoStatePtr cleared = manual | KaryoTransUnclassify();
  // Clearing is not limited to the selection: object 3 was never selected and loses its class as
  // well.
  EXPECT_THAT(Classes(cleared), Each(0));
  EXPECT_THAT(Locks(cleared), Each(false));
  EXPECT_THAT(Of(cleared, &KaryoSegObject::MicroMove), ElementsAre(kInPlace, kMoved, kInPlace, kInPlace));
}

TEST(ClassifyAll, OverridesALockOnlyWithClassZeroAndNeedsAnEntryForEveryObject) {
  const KaryoStatePtr state =
      Selecting(Bars({kChromosome, kChromosome, kOther}), {0, 1}) | KaryoTransClassify(4);
  const int classes[] = {7, 0, 7};
  // The first object is locked in class 4 and ignores the 7, the second is cleared by the 0, and
  // the third is no chromosome and stays without a class.
  EXPECT_THAT(Classes(state | KaryoTransClassifyAll(classes, 3)), ElementsAre(4, 0, 0));
  EXPECT_FAILS(state | KaryoTransClassifyAll(classes, 2), kAssertionFailed);
}

TEST(ClassifyByHand, RefusesAClassOutsideTheLayoutAndSoDoesClassifyAll) {
  const KaryoStatePtr state = Selecting(Bars({kChromosome, kCluster, kChromosome}), {0, 1});
  const struct {
    int layout, karyClass;
    const char* refusal;
  } cases[] = {
      {0, 99, "Class 99 lies outside the layout's classes -6 to 24"},
      {0, 25, "Class 25 lies outside the layout's classes -6 to 24"},
      {0, -7, "Class -7 lies outside the layout's classes -6 to 24"},
      {0, -9, "Class -9 lies outside the layout's classes -6 to 24"},
      {2, 22, "Class 22 lies outside the layout's classes -5 to 21"},
      {2, -6, "Class -6 lies outside the layout's classes -5 to 21"},
      {0, 24, ""},
      {0, -6, ""},
      {2, 21, ""},
  };
  for (const auto& [layout, karyClass, refusal] : cases) {
    SCOPED_TRACE(karyClass);
    const KaryoStatePtr before = OnLayout(state, layout);
    const std::vector<int> classes = Classes(before);
    EXPECT_FAILS(before | KaryoTransClassify(karyClass), refusal);
    // The class is refused even when nothing is selected, so the check does not depend on there
    // being an object to classify.
    EXPECT_FAILS(before | KaryoTransSelect(KaryoTransSelect::kDeselect) | KaryoTransClassify(karyClass),
                 refusal);
    // The 99 falls on the cluster, which takes no class, so it must not cause a refusal; the rows
    // with an empty text rely on that.
    const int entries[] = {karyClass, 99, 0};
    EXPECT_FAILS(before | KaryoTransClassifyAll(entries, 3), refusal);
    EXPECT_EQ(Classes(before), classes);
    // A class that the state already held, which a swap hands on, is not checked.
    EXPECT_THAT(Classes(before | KaryoTransClassify::Unchecked(karyClass)), ElementsAre(karyClass, 0, 0));
  }
}

TEST(Rank, OrdersByClassAndRankWithUnknownClassesLast) {
  const KaryoStatePtr state = Changed(
      Placed({{3, 2}, {99, 0}, {3, 0}, {3, 1}, {0, 7}, {-99, 0}, {0, 0}, {-2, 0}, {3, 0}, {99, 4}}),
      [](const KaryoSegObjectPtr& object, int n) { return n == 6 ? object->RepType(kOther) : object; });
  const KaryoStatePtr ranked = state | KaryoTransRank();
  // The object that is no chromosome leads, then come classes -2, 0 and 3, then those outside the
  // layout, -99 before 99. Within a class, rank 0 means not yet ranked and goes last: in class 3,
  // ranks 1 and 2 precede the two zeros, which keep their order.
  EXPECT_THAT(Origins(ranked, state), ElementsAre(6, 7, 4, 3, 0, 2, 8, 5, 9, 1));
  EXPECT_THAT(Ranks(ranked), ElementsAre(0, 1, 1, 1, 2, 3, 4, 1, 1, 2));
  EXPECT_TRUE((ranked | KaryoTransRank()) == ranked);
}

TEST(Rank, InsertsTheSelectionAtItsPositionWithTheAlreadyLockedFirst) {
  KaryoStatePtr state =
      Selecting(Placed({{3, 3}, {3, 0}, {3, 1}, {3, 4}, {3, 5}, {3, 2}, {4, 8}, {4, 6}}), {3, 4});
  state = Changed(state, [](const KaryoSegObjectPtr& object, int n) {
    // Object 4 has the higher rank of the two selected ones, so only its lock can bring it before
    // object 3.
    return n == 4 ? object->RepKaryClass(3, true)->RepKaryRank(5) : object;
  });
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {4, 3, 2, 5, 0, 1, 6, 7}},
      {1, {1, 4, 3, 2, 5, 0, 6, 7}},
      {2, {2, 1, 4, 3, 5, 0, 6, 7}},
      {9, {2, 5, 0, 1, 4, 3, 6, 7}},
  };
  for (const auto& [position, order] : cases) {
    // Unselected objects whose rank is below the position go before the selection. Object 1 has
    // rank 0, so it goes ahead at position 1, and at position 2 it follows object 2 of rank 1. At
    // 0 none goes ahead, at 9 all do.
    const KaryoStatePtr ranked = state | KaryoTransRank(position);
    EXPECT_EQ(Origins(ranked, state), order) << position;
    // Class 4 holds no selected object, so its ranks 8 and 6 are neither sorted nor renumbered.
    EXPECT_THAT(Ranks(ranked), ElementsAre(1, 2, 3, 4, 5, 6, 8, 6));
    EXPECT_EQ(Locks(ranked), Of(ranked, &KaryoSegObject::IsSelected));
  }
}

TEST(SetClassLabel, MovesTheSelectedChromosomesToTheFirstEmptyMarkerClass) {
  KaryoStatePtr state = Changed(
      Placed({{-1, 1}, {2, 1}, {0, 0}, {5, 1}}),
      [](const KaryoSegObjectPtr& object, int n) { return n == 2 ? object->RepType(kCluster) : object; });
  state = Selecting(state, {1, 2, 3}) | KaryoTransMicroMove(kMoved) | KaryoTransSetClassLabel("mar");
  // Class -1 is taken by object 0, so both selected chromosomes move to -2, and their ranks return
  // to 0. The selected cluster keeps its class and its offset.
  EXPECT_THAT(Classes(state), ElementsAre(-1, -2, 0, -2));
  EXPECT_THAT(Ranks(state), ElementsAre(1, 0, 0, 0));
  EXPECT_THAT(Locks(state), ElementsAre(false, true, false, true));
  EXPECT_THAT(Of(state, &KaryoSegObject::MicroMove), ElementsAre(kInPlace, kInPlace, kMoved, kInPlace));
  EXPECT_EQ(state->KaryotypeLayoutConfig()->ClassLabel(-2), "mar");

  const KaryoStatePtr renamed = state | KaryoTransSetClassLabel(-3, "ring");
  EXPECT_EQ(renamed->KaryotypeLayoutConfig()->ClassLabel(-3), "ring");
  // Naming a class by number changes only the layout configuration, so both states share one
  // metaphase.
  EXPECT_TRUE(renamed->Metaphase() == state->Metaphase());
}

TEST(SetClassLabel, FailsWithoutAMarkerClassToName) {
  const KaryoStatePtr full = Placed({{-1, 1}, {-2, 1}, {-3, 1}, {-4, 1}, {-5, 1}, {-6, 1}});
  EXPECT_FAILS(full | KaryoTransSetClassLabel("mar"), "All available marker boxes have been used");
  EXPECT_FAILS(full | KaryoTransSetClassLabel(0, "mar"), kAssertionFailed);
  EXPECT_FAILS(full | KaryoTransSetClassLabel(-7, "mar"), kAssertionFailed);
  EXPECT_FAILS(OnLayout(Chromosomes(1), 2) | KaryoTransSetClassLabel("mar"), kAssertionFailed);
}

TEST(LayoutParameter, MakesANewStateOnlyForANewValue) {
  const KaryoTransKaryotypeLayoutConfig hideLabels(KaryoLayoutConfig::kShowLabels, 0);
  const KaryoStatePtr state = Chromosomes(1) | hideLabels;
  EXPECT_EQ(state->KaryotypeLayoutConfig()->Param(KaryoLayoutConfig::kShowLabels), 0);
  EXPECT_TRUE((state | hideLabels) == state);
  EXPECT_FAILS(state | KaryoTransKaryotypeLayoutConfig(KaryoLayoutConfig::ParamTag{4}, 0),
               "Unknown karyotype parameter");
}

}  // namespace
