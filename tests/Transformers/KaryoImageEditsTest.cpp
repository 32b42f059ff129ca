/*
 * Checks the edits that work on the whole image: threshold, enhancement filter and the MFISH
 * steps. The usual path segments the spread into objects, codes the pixels with
 * KaryoTransMFISHPixels, and then lets KaryoTransClassifyByMFISH turn the coding into classes, so
 * the coding must come before the classification. Many checks compare states by pointer, because
 * an edit that changes nothing hands back the state it was given. The last test runs this path on
 * a real spread and compares it with a truth image.
 */
#include "Transformers/Edits.h"
#include "Transformers/KaryoTransClassify.h"
#include "Transformers/KaryoTransClassifyByMFISH.h"
#include "Transformers/KaryoTransEnhancement.h"
#include "Transformers/KaryoTransMFISHPixels.h"
#include "Transformers/KaryoTransMFISHTable.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "Transformers/KaryoTransPlaneMeanings.h"
#include "Transformers/KaryoTransRank.h"
#include "Transformers/KaryoTransReThreshold.h"
#include "Transformers/KaryoTransSetObjType.h"
#include "Transformers/KaryoTransTrim.h"
#include "support/engine/RealSpreads.h"

namespace {

using enum KaryoMFISHAnalysis::MethodTag;

const std::vector<Rod> kCell = MaleCell(kSmallSpread);

const KaryoStatePtr& PaintedCell() {
  // Built at the first call and shared by the tests; edits leave it as it is and return new
  // states.
  static const KaryoStatePtr state = SegmentedMFISHSpread(kCell);
  return state;
}

TEST(ReThreshold, ReplacesTheObjectsOnlyWhenAskedToSegment) {
  const KaryoStatePtr state =
      NewState(PlanesOf(DrawCounterstain(kCell, kSmallSpread))) | KaryoTransReThreshold(true);
  EXPECT_EQ(state->NumSegObjects(), 46);
  const KaryoLayoutPtr layout = state->KaryotypeLayout();

  const KaryoTransReThreshold tooHigh(250, 3, false);
  // Without segmentation the level changes but the layout stays the same object; segmenting at
  // this level leaves no objects.
  const KaryoStatePtr manual = state | tooHigh;
  EXPECT_EQ(manual->Metaphase()->ThresholdLevel(), 250);
  EXPECT_TRUE(manual->KaryotypeLayout() == layout);
  EXPECT_TRUE((manual | tooHigh) == manual);
  EXPECT_EQ((state | KaryoTransReThreshold(250, 3, true))->NumSegObjects(), 0);

  const KaryoMetaphasePtr automatic = (manual | KaryoTransReThreshold(false))->Metaphase();
  EXPECT_EQ(automatic->ThresholdLevel(), state->Metaphase()->ThresholdLevel());
  EXPECT_EQ(automatic->SegmentationAggression(), 3);
}

TEST(ReThreshold, SegmentingSwitchesTheCodingOff) {
  const ImgFVertex2 point = At(kCell[0].x, kCell[0].y + 1);
  const KaryoStatePtr coded = PaintedCell() | KaryoTransMFISHPixels(kMFISHBiggestGap);
  EXPECT_EQ((coded | KaryoTransReThreshold(false))->MFISHProbeAtMetaphaseCoord(point), 1);
  // Segmenting drops the pixel coding, so the point that gave probe 1 now gives 0.
  EXPECT_EQ((coded | KaryoTransReThreshold(true))->MFISHProbeAtMetaphaseCoord(point), 0);
}

TEST(Enhancement, GivesTheMetaphaseAndEveryObjectTheSameFilter) {
  const KaryoStatePtr state = PaintedCell() | KaryoTransEnhancement(1, 3);
  const ImgCompoundArrayPtr captured = state->Metaphase()->MetaphaseImage();
  const ImgCompoundArrayPtr enhanced = state->Metaphase()->EnhancedMetaphaseImage();
  // The first plane is shared with the captured image and the second is replaced by a filtered
  // one. The objects must then hold the very image that the metaphase holds.
  EXPECT_TRUE(enhanced.Elem(0) == captured.Elem(0));
  EXPECT_FALSE(enhanced.Elem(1) == captured.Elem(1));
  for (const KaryoSegObjectPtr& object : state->SegObjects())
    EXPECT_TRUE(object->EnhancedWholeMetaphaseImage() == enhanced);
  EXPECT_TRUE((state | KaryoTransEnhancement(1, 3)) == state);
  EXPECT_FAILS(state | KaryoTransEnhancement(6, 3), "Assertion in KaryoLib: KaryoMetaphase::RepFilterParams");
}

TEST(MFISHEdits, GiveEachPaintedChromosomeItsClass) {
  const KaryoStatePtr state =
      PaintedCell() | KaryoTransMFISHPixels(kMFISHBiggestGap) | KaryoTransClassifyByMFISH();
  for (const Rod& rod : kCell) EXPECT_EQ(ObjectAt(state, rod)->KaryClass(), rod.karyotypeClass);
  // Setting the coding that an object already has returns the object itself, so this shows that
  // each object was left with the metaphase's own coding image.
  for (const KaryoSegObjectPtr& object : state->SegObjects())
    EXPECT_TRUE(object->RepMFISHMetaphaseCoding(state->Metaphase()->MFISHCodingImage()) == object);
}

TEST(MFISHEdits, FollowThePlaneMeaningsAndTheTable) {
  const auto classOfFirst = [](const KaryoStatePtr& state) {
    return ObjectAt(state | KaryoTransMFISHPixels(kMFISHMidpoint) | KaryoTransClassifyByMFISH(), kCell[0])
        ->KaryClass();
  };
  EXPECT_TRUE((PaintedCell() | KaryoTransPlaneMeanings(5, {0, 1, 2, 3, 4})) == PaintedCell());
  // With the meanings of planes 0 and 1 exchanged, the paint of the first chromosome reads as that
  // of class 2 instead of 1.
  EXPECT_EQ(classOfFirst(PaintedCell() | KaryoTransPlaneMeanings(5, {1, 0, 2, 3, 4})), 2);

  // The class is the probe's number, and 0 where no probe matches.
  const std::string header = "5 2 2 Test\n0 None 00000 0\n1 A 11111 1\n";
  // The first chromosome codes as 01000. That differs from 11111 in row 1 and equals row 2 here,
  // which gives class 2; with 00011 in row 2 it matches neither.
  EXPECT_EQ(classOfFirst(PaintedCell() | KaryoTransMFISHTable(header + "2 B 01000 1\n")), 2);
  EXPECT_EQ(classOfFirst(PaintedCell() | KaryoTransMFISHTable(header + "2 B 00011 1\n")), 0);
}

TEST(MFISHEdits, KeepLockedClassesUnlessUncodedAndLeaveOtherTypesAlone) {
  KaryoStatePtr state = Selecting(PaintedCell(), {0, 1}) | KaryoTransMicroMove({1, 1});
  state = state | KaryoTransSetObjType(Nth(state, 1)->Token(), kCluster) | KaryoTransClassify(-1);
  state = state | KaryoTransMFISHPixels(kMFISHMidpoint) | KaryoTransMicroMove({1, 1});
  // Object 0 keeps the class of -1 that was set by hand but loses its micro move, and object 1, a
  // cluster, stays the same object. Classifying again after kMFISHNone resets even the class set
  // by hand to 0.
  const KaryoStatePtr classified = state | KaryoTransClassifyByMFISH();
  EXPECT_EQ(Nth(classified, 0)->KaryClass(), -1);
  EXPECT_EQ(Nth(classified, 0)->MicroMove(), ImgIVertex2{});
  EXPECT_TRUE(Nth(classified, 1) == Nth(state, 1));
  EXPECT_THAT(Of(classified | KaryoTransMFISHPixels(kMFISHNone) | KaryoTransClassifyByMFISH(),
                 &KaryoSegObject::KaryClass),
              Each(0));
}

TEST(MFISHEdits, LeaveTheChromosomesOfClassesBeyondTheLayoutOffTheKaryogram) {
  const KaryoStatePtr state = PaintedCell()->RepKaryotypeLayoutConfig(new KaryoLayoutConfig(2)) |
                              KaryoTransMFISHPixels(kMFISHBiggestGap) | KaryoTransClassifyByMFISH() |
                              KaryoTransRank() | KaryoTransSelect(KaryoTransSelect::kSelect);
  ASSERT_EQ(state->KaryotypeLayoutConfig()->NumClasses(), 21);
  EXPECT_EQ(state->KaryotypeLayout()->KarySize().vtX, 798);
  ImgIBox2 placed = kImgEmptyBox;
  int offTheKaryogram = 0;
  for (const Rod& rod : kCell) {
    const KaryoSegObjectPtr chromosome = ObjectAt(state, rod);
    EXPECT_EQ(chromosome->KaryClass(), rod.karyotypeClass);
    const ImgIBox2 box = state->KaryBBox(chromosome);
    // The layout has 21 classes, so a chromosome of a higher class keeps its class but gets an
    // empty box. It must be skipped here, as the checks below need a box with a middle.
    if (rod.karyotypeClass > 21) {
      ++offTheKaryogram;
      EXPECT_TRUE(box.IsEmpty());
      continue;
    }
    placed = placed.Union(box);
    EXPECT_EQ(chromosome->KaryRank(), state->KaryotypeLayout()->ChromRankInClass(chromosome->Token()));
    EXPECT_EQ(state->FindKaryObject(At((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2), false),
              chromosome);
  }
  EXPECT_EQ(offTheKaryogram, 4);
  EXPECT_EQ(state->KarySelectionBBox(), placed);
  const KaryoStatePtr trimmed = state | KaryoTransTrim(Stroke({At(2, 2), At(9, 2)}), kChromosomes);
  EXPECT_EQ(Origins(trimmed, state), Origins(state, state));
}

TEST(MFISHEdits, NeedMFISHModeAndAKnownMethod) {
  const KaryoStatePtr plain = Chromosomes(1);
  EXPECT_FAILS(plain | KaryoTransMFISHPixels(kMFISHMidpoint), "Null");
  EXPECT_FAILS(plain | KaryoTransClassifyByMFISH(), "Null");
  EXPECT_TRUE((plain | KaryoTransMFISHTable("no table")) == plain);
  EXPECT_FAILS(KaryoTransMFISHPixels(kNumMethodTags),
               "Assertion in KaryoLib: KaryoTransMFISHPixels::KaryoTransMFISHPixels");
}

using RealMFISHSpread = RealSpreads;

TEST_F(RealMFISHSpread, NineInTenSingleChromosomesGetTheirTrueClass) {
  const KaryoStatePtr state = NewState(MFISHPlanes()) | KaryoTransReThreshold(true) |
                              KaryoTransMFISHPixels(kMFISHEMFit) | KaryoTransClassifyByMFISH();
  const Object truth = Plane("mfish", "truth");
  int singles = 0, right = 0;
  for (const KaryoSegObjectPtr& object : state->SegObjects()) {
    std::vector<double> classes = ValueList(KaryoImgUtils::Mask(truth.Get(), object->MetaDomain()));
    std::erase(classes, 0);
    if (classes.empty()) continue;
    std::ranges::sort(classes);
    // A class that covers 95% of the pixels also holds the middle of the sorted list, so the
    // median finds it without a count of each class. Of 400 pixels at least 380 must agree;
    // otherwise the object is not taken for a single chromosome and is left out.
    const double trueClass = classes[classes.size() / 2];
    if (std::ranges::count(classes, trueClass) < 0.95 * classes.size()) continue;
    ++singles;
    right += object->KaryClass() == trueClass;
  }
  // With no singles the ratio below would hold as 0 >= 0, so a minimum number comes first.
  EXPECT_GE(singles, 25);
  EXPECT_GE(right, 0.9 * singles) << "of " << singles;
}

}  // namespace
