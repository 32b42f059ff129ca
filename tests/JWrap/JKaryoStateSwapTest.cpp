/*
 * Runs one swap of two chromosomes through JManualClassify twice, once with the class and rank
 * given directly and once with those that a drop point yields, and expects the same outcome. One
 * partner starts in a class outside the layout, so it has no box on the karyogram, and the other
 * starts in class 5. After the swap the two have traded class and rank, while the selection and
 * the other chromosomes' classes, ranks and boxes are as before. Objects are matched by token,
 * because the swap returns another state with its own objects.
 */
#include <functional>

#include "JWrap/JKaryoState.h"
#include "Transformers/Edits.h"
#include "Transformers/KaryoTransClassifyByMFISH.h"
#include "Transformers/KaryoTransMFISHPixels.h"
#include "Transformers/KaryoTransRank.h"
#include "Transformers/KaryoTransReThreshold.h"
#include "support/engine/RealSpreads.h"

namespace {

// The vertex is built y first, then x, while At in HitAtMiddle takes x first.
ImgIVertex2 Middle(const ImgIBox2& box) { return {(box.yMin + box.yMax) / 2, (box.xMin + box.xMax) / 2}; }

// Needs an object whose box is not empty, as an empty box has no middle to hit. Tokens are
// compared so that an object taken from one state can be looked for in another.
bool HitAtMiddle(const KaryoStatePtr& state, const KaryoSegObjectPtr& object) {
  const ImgIVertex2 middle = Middle(state->KaryBBox(object));
  const KaryoSegObjectPtr hit = state->FindKaryObject(At(middle.vtX, middle.vtY), false);
  return hit && hit->Token() == object->Token();
}

// Gives an empty pointer when no object has the token.
KaryoSegObjectPtr Find(const KaryoStatePtr& state, KaryoSegObjectTok token) {
  for (const KaryoSegObjectPtr& object : state->SegObjects())
    if (object->Token() == token) return object;
  return {};
}

std::vector<KaryoSegObjectTok> Selection(const KaryoStatePtr& state) {
  std::vector<KaryoSegObjectTok> selected;
  for (const KaryoSegObjectPtr& object : state->SegObjects())
    if (object->IsSelected()) selected.push_back(object->Token());
  return selected;
}

using RealMFISHCell = RealSpreads;

// The coding puts two chromosomes of this cell in class 22, which the layout of 21 classes leaves off the
// karyogram; the second half of a swap hands that class to the partner although no host named it.
TEST_F(RealMFISHCell, ASwapFromBeyondTheLayoutHandsThePartnerTheClassThatNoHostNamed) {
  const KaryoStatePtr coded = (NewState(MFISHPlanes()) | KaryoTransReThreshold(true))
                                  ->RepKaryotypeLayoutConfig(new KaryoLayoutConfig(2)) |
                              KaryoTransMFISHPixels(KaryoMFISHAnalysis::kMFISHEMFit) |
                              KaryoTransClassifyByMFISH() | KaryoTransRank();
  ASSERT_EQ(coded->KaryotypeLayoutConfig()->NumClasses(), 21);
  KaryoSegObjectPtr beyond, target;
  for (const KaryoSegObjectPtr& object : coded->SegObjects()) {
    // Keeps the first chromosome of class 22 but the last of class 5; either choice would do, as
    // long as both are found.
    if (object->KaryClass() == 22 && !beyond) beyond = object;
    if (object->KaryClass() == 5) target = object;
  }
  ASSERT_TRUE(beyond && target);
  const KaryoStatePtr state = coded | KaryoTransSelect(beyond->Token(), KaryoTransSelect::kSelect);
  // An empty box is how a chromosome without a place on the karyogram shows itself.
  ASSERT_TRUE(state->KaryBBox(beyond).IsEmpty());

  // The middle of a chromosome lies in the part that targets the chromosome itself, so the drop
  // reads as onto class 5 at the target's rank and not as an insertion beside it.
  const KaryoLayout::DropTarget drop =
      state->KaryotypeLayout()->ClassAndRankForDrop(Middle(state->KaryBBox(target)));
  EXPECT_EQ(drop, (KaryoLayout::DropTarget{KaryoLayout::kDropOnto, 5, target->KaryRank()}));
  const std::pair<const char*, std::function<KaryoStatePtr()>> swaps[] = {
      {"by hand", [&] { return JManualClassify(state, 5, target->KaryRank(), true); }},
      {"by a drag",
       [&] {
         return JManualClassify(state, drop.karyClass, drop.rank, drop.kind == KaryoLayout::kDropOnto);
       }},
  };
  for (const auto& [how, swap] : swaps) {
    SCOPED_TRACE(how);
    KaryoStatePtr swapped;
    // Stops here if the swap throws, since swapped would still be null in the lines below.
    ASSERT_EQ(Thrown([&] { swapped = swap(); }), "");
    const KaryoSegObjectPtr moved = Find(swapped, beyond->Token()), partner = Find(swapped, target->Token());
    EXPECT_EQ(std::pair(moved->KaryClass(), moved->KaryRank()), std::pair(5, target->KaryRank()));
    // The partner takes over rank as well as class, so it ends with the rank that the moved
    // chromosome had in class 22.
    EXPECT_EQ(std::pair(partner->KaryClass(), partner->KaryRank()), std::pair(22, beyond->KaryRank()));
    EXPECT_EQ(Selection(swapped), Selection(state));
    EXPECT_TRUE(HitAtMiddle(swapped, moved));
    EXPECT_TRUE(swapped->KaryBBox(partner).IsEmpty());
    for (const KaryoSegObjectPtr& object : state->SegObjects()) {
      if (object->Token() == beyond->Token() || object->Token() == target->Token()) continue;
      const KaryoSegObjectPtr now = Find(swapped, object->Token());
      EXPECT_EQ(std::pair(now->KaryClass(), now->KaryRank()),
                std::pair(object->KaryClass(), object->KaryRank()));
      EXPECT_EQ(swapped->KaryBBox(now), state->KaryBBox(object));
      if (!state->KaryBBox(object).IsEmpty()) {
        EXPECT_TRUE(HitAtMiddle(swapped, now));
      }
    }
  }

  // A class that the host names is still checked, selected or not, swapping or not.
  for (const KaryoStatePtr& asked : {state, coded})
    for (const bool swap : {false, true})
      EXPECT_FAILS(JManualClassify(asked, 22, 1, swap),
                   "Class 22 lies outside the layout's classes -5 to 21");
}

}  // namespace
