/*
 * Checks the edits that change objects without redrawing their outlines: selection, type,
 * rotation, mirroring, micro move and deletion. An edit reaches its objects through the selection,
 * a token, a point or a box, and yields a new state that shares the untouched objects with the old
 * one. The expected lists follow the order of the objects in the state, which these edits keep.
 */
#include <numbers>

#include "Transformers/Edits.h"
#include "Transformers/KaryoTransDelete.h"
#include "Transformers/KaryoTransHorizontalFlip.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "Transformers/KaryoTransRotateAll.h"
#include "Transformers/KaryoTransRotationAngle.h"
#include "Transformers/KaryoTransSetObjType.h"

namespace {

using enum KaryoTransSelect::Mode;
using testing::FloatNear;

TEST(Select, ModesSetClearAndInvertOnlyTheChosenObjects) {
  const KaryoStatePtr state = Selecting(Bars({kChromosome, kCluster, kChromosome}), {0});
  const auto selection = [&](const KaryoTransSelect& edit) {
    return Of(state | edit, &KaryoSegObject::IsSelected);
  };
  EXPECT_THAT(selection(KaryoTransSelect(kToggle)), ElementsAre(false, true, true));
  EXPECT_THAT(selection(KaryoTransSelect(kDeselect)), Each(false));
  EXPECT_THAT(selection({kChromosomes, kSelect}), ElementsAre(true, false, true));
  EXPECT_THAT(selection({At(35, 20), kMetaPoint, kSelect}), ElementsAre(true, true, false));
  // The box covers just the upper part of bar 0 and a corner of bar 1, and that is enough to
  // count: bar 0 goes from selected to clear, bar 1 the other way.
  EXPECT_THAT(selection({ImgIBox2{0, 0, 35, 20}, kMetaBox, kToggle}), ElementsAre(false, true, false));

  // The mode is looked at when the edit is applied, while the unsuitable choice of objects below
  // already fails in the constructor.
  EXPECT_FAILS(state | KaryoTransSelect(KaryoTransSelect::Mode{3}), "Unknown selection mode");
  EXPECT_FAILS(KaryoTransSelect(kClusters, kSelect), kAssertionFailed);
}

TEST(Select, SharesTheLayoutTheUprightImagesAndTheOtherObjects) {
  const KaryoStatePtr state = Chromosomes(2);
  const KaryoLayoutPtr layout = state->KaryotypeLayout();
  const ImgCompoundArrayPtr image = Nth(state, 0)->UprightImage();
  const KaryoStatePtr selected = Selecting(state, {0});
  EXPECT_TRUE(selected->KaryotypeLayout() == layout);
  EXPECT_TRUE(Nth(selected, 0)->UprightImage() == image);
  EXPECT_TRUE(Nth(selected, 1) == Nth(state, 1));
  EXPECT_TRUE(Selecting(selected, {0}) == selected);
}

TEST(ObjectEdits, AreEnabledByTheSelectionWhateverTheirForm) {
  const KaryoStatePtr state = Chromosomes(1);
  // An edit that names its object by token still counts as disabled until something is selected,
  // although applying it does not need the selection.
  const auto needsSelection = [&](const KaryoTransformer& edit) {
    return !edit.Enabled(state) && edit.Enabled(Selecting(state, {0}));
  };
  EXPECT_TRUE(needsSelection(KaryoTransSetObjType(kOther)));
  EXPECT_TRUE(needsSelection(KaryoTransHorizontalFlip(Nth(state, 0)->Token())));
  EXPECT_TRUE(needsSelection(KaryoTransRotationAngle(1)));
  EXPECT_TRUE(needsSelection(KaryoTransMicroMove()));
  EXPECT_TRUE(KaryoTransSelect(kSelect).Enabled(state));
  EXPECT_FALSE(KaryoTransSelect(kSelect).Enabled(Chromosomes(0)));
}

TEST(SetObjType, SetsKnownTypesAndRefusesOthers) {
  const KaryoStatePtr state = Selecting(Chromosomes(4), {0});
  const KaryoStatePtr typed = state | KaryoTransSetObjType(kOther) |
                              KaryoTransSetObjType(At(35, 20), kMetaPoint, kCluster) |
                              KaryoTransSetObjType(Nth(state, 3)->Token(), kOther);
  EXPECT_THAT(Of(typed, &KaryoSegObject::Type), ElementsAre(kOther, kCluster, kChromosome, kOther));
  for (const int type : {-1, 3})
    EXPECT_FAILS(state | KaryoTransSetObjType(KaryoSegObject::TypeTag{type}), kAssertionFailed);
}

TEST(Rotation, TurnsAMirroredObjectTheOtherWayAndWraps) {
  KaryoStatePtr state = Changed(
      Chromosomes(3), [](const KaryoSegObjectPtr& object, int) { return object->RepRotationAngle(3, true); });
  state = Selecting(state, {0}) | KaryoTransHorizontalFlip();
  EXPECT_THAT(Of(state, &KaryoSegObject::HorizontalFlip), ElementsAre(true, false, false));
  // Selecting adds to the selection, so object 0 is still in it. Turning by 0.5 takes the mirrored
  // object 0 from 3 to 2.5, and object 1 to 3.5, which is past pi and wraps to about -2.78.
  state = Selecting(state, {1}) | KaryoTransRotationAngle(0.5f) |
          KaryoTransRotationAngle(Nth(state, 2)->Token(), -2);
  EXPECT_THAT(Of(state, &KaryoSegObject::RotationAngle),
              ElementsAre(2.5f, FloatNear(3.5 - 2 * std::numbers::pi, 1e-6), 1.0f));
}

TEST(RotateAll, TurnsOnlyObjectsThatTheUserHasNotTurned) {
  KaryoStatePtr state = Bars({kChromosome, kCluster, kChromosome});
  // A turn by 0 leaves the angle alone but marks the object as turned by the user, so
  // KaryoTransRotateAll skips it despite its increment of 0.25.
  state = state | KaryoTransRotationAngle(Nth(state, 2)->Token(), 0);
  const double increments[] = {0, 0.25, 0.25};
  const KaryoStatePtr turned = state | KaryoTransRotateAll(increments, 3);
  EXPECT_TRUE(Nth(turned, 0) == Nth(state, 0));
  // The angle may have wrapped past pi, so the difference is reduced by whole turns before it is
  // compared.
  EXPECT_NEAR(
      std::remainder(Nth(turned, 1)->RotationAngle() - Nth(state, 1)->RotationAngle(), 2 * std::numbers::pi),
      0.25, 1e-6);
  EXPECT_TRUE(Nth(turned, 2) == Nth(state, 2));
  EXPECT_FAILS(state | KaryoTransRotateAll(increments, 2), kAssertionFailed);
}

TEST(MicroMove, AddsUpAndIsResetForChromosomesOnly) {
  constexpr ImgIVertex2 kStep{2, -3}, kTwice{4, -6}, kNone{0, 0};
  KaryoStatePtr state = Selecting(Bars({kChromosome, kCluster, kChromosome}), {0, 1});
  state = state | KaryoTransMicroMove(kStep) | KaryoTransMicroMove(kStep) |
          KaryoTransMicroMove(Nth(state, 2)->Token(), kStep);
  EXPECT_THAT(Of(state, &KaryoSegObject::MicroMove), ElementsAre(kTwice, kTwice, kStep));
  // Without arguments the edit resets the chromosomes, even the unselected third one, and leaves
  // the cluster moved; a token resets its object even if that is a cluster.
  EXPECT_THAT(Of(state | KaryoTransMicroMove(), &KaryoSegObject::MicroMove),
              ElementsAre(kNone, kTwice, kNone));
  EXPECT_THAT(Of(state | KaryoTransMicroMove(Nth(state, 1)->Token()), &KaryoSegObject::MicroMove),
              ElementsAre(kTwice, kNone, kStep));
  // Moving by zero adds nothing, whereas leaving the argument out means a reset.
  EXPECT_TRUE((state | KaryoTransMicroMove(kNone)) == state);
}

TEST(Delete, KeepsTheOrderOfTheRest) {
  const KaryoStatePtr state = Selecting(Chromosomes(5), {1, 3});
  // Origins lists, for each remaining object, its index in the earlier state.
  EXPECT_THAT(Origins(state | KaryoTransDelete(kSelected), state), ElementsAre(0, 2, 4));
}

}  // namespace
