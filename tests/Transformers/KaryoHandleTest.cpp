/*
 * Runs KaryoHandle through edits, undo and redo, and reads back which state it holds. AfterEdits
 * selects the one object and then repeats a lock for undo, which names the step, and a move one
 * pixel to the right. The object's horizontal micro move therefore counts the edits in the current
 * state, and Steps reads that count.
 */
#include "Transformers/Edits.h"
#include "Transformers/KaryoHandle.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "support/Thrown.h"

namespace {

const KaryoTransMicroMove kStepRight({.vtY = 0, .vtX = 1});

int Steps(const KaryoHandle& handle) { return Nth(handle.State(), 0)->MicroMove().vtX; }

KaryoHandle AfterEdits(int count) {
  KaryoHandle handle(Selecting(Chromosomes(1), {0}));
  for (int n = 1; n <= count; ++n) {
    handle.LockForUndo(std::to_string(n));
    EXPECT_TRUE(handle.Apply(kStepRight));
  }
  return handle;
}

TEST(UndoRing, RemembersTheLastFourEditsByName) {
  for (int edits = 0; edits <= 11; ++edits) {
    KaryoHandle handle = AfterEdits(edits);
    // The ring has five places, one for the current state and four for undo. After 6 edits oldest
    // is 2: the first Undo leads to 5 with 3 undo states and 1 redo state, the fourth to 2, and
    // the fifth and sixth change nothing.
    const int oldest = std::max(edits - 4, 0);
    const auto expectAt = [&](int n) {
      EXPECT_EQ(Steps(handle), n);
      EXPECT_EQ(handle.NumUndoStates(), n - oldest);
      EXPECT_EQ(handle.NumRedoStates(), edits - n);
      EXPECT_EQ(handle.UndoText(), n > oldest ? std::to_string(n) : "");
      EXPECT_EQ(handle.RedoText(), n < edits ? std::to_string(n + 1) : "");
    };
    for (int back = 1; back <= 6; ++back) {
      handle.Undo();
      expectAt(std::max(edits - back, oldest));
    }
    for (int forth = 1; forth <= 6; ++forth) {
      handle.Redo();
      expectAt(std::min(oldest + forth, edits));
    }
  }
}

TEST(UndoRing, AnEditWithoutALockAmendsTheCurrentStepAndDropsRedo) {
  KaryoHandle handle = AfterEdits(3);
  handle.Undo();
  // No lock comes before this edit, so it changes step 2 in place: the count goes to 3 while the
  // name and the two undo states stay, and the step undone before can't be redone.
  handle.Apply(kStepRight);
  EXPECT_EQ(Steps(handle), 3);
  EXPECT_EQ(handle.NumUndoStates(), 2);
  EXPECT_EQ(handle.UndoText(), "2");
  EXPECT_FALSE(handle.CanRedo());
}

TEST(UndoRing, AFailedEditIsReportedAndKeepsTheStateAndTheLock) {
  KaryoHandle handle = AfterEdits(1);
  handle.LockForUndo("pending");
  EXPECT_FALSE(handle.Apply(KaryoTransformer(kAll)));
  EXPECT_EQ(Steps(handle), 1);
  // The lock set before the failed edit is still waiting, so this edit becomes the step named
  // pending.
  EXPECT_TRUE(handle.Apply(kStepRight));
  EXPECT_EQ(handle.UndoText(), "pending");
  EXPECT_FALSE(KaryoHandle().Apply(kStepRight));
}

TEST(UndoRing, StepsAroundTheRingAndRefusesAnIndexOutsideIt) {
  for (auto [index, next, previous] : {std::array{0, 1, 4}, std::array{4, 0, 3}}) {
    int forth = index, back = index;
    KaryoHandle::Advance(&forth);
    KaryoHandle::Retreat(&back);
    EXPECT_EQ(forth, next);
    EXPECT_EQ(back, previous);
  }
  for (int index : {-1, KaryoHandle::kMaxUndoStates, INT_MIN}) {
    int unchanged = index;
    EXPECT_FAILS(KaryoHandle::Advance(&unchanged),
                 "Transformers/KaryoHandle:110: static void KaryoHandle::Advance(int*): "
                 "Assertion `*ix >= 0 && *ix < kMaxUndoStates' failed.");
    EXPECT_FAILS(KaryoHandle::Retreat(&unchanged),
                 "Transformers/KaryoHandle:117: static void KaryoHandle::Retreat(int*): "
                 "Assertion `*ix >= 0 && *ix < kMaxUndoStates' failed.");
    EXPECT_EQ(unchanged, index);
  }
}

}  // namespace
