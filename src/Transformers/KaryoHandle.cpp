/*
 * Keeps the states in a ring of records, where fOldest, fCurrent and fNewest bound what can be
 * undone and redone. LockForUndo only stores a name and a flag; the next SetState uses them up to
 * open a new record, and otherwise overwrites the current one. Undo and Redo move fCurrent alone,
 * so the states they leave stay available until SetState resets fNewest.
 */
#include "Transformers/KaryoHandle.h"

#include <utility>

#include "Utils/KaryoImgUtils.h"

namespace {

/// Only a caller's own index can be outside the ring; it is refused in every build, with the text that an
/// assertion would print.
void RequireInRing(int index, const char* text) {
  if (index < 0 || index >= KaryoHandle::kMaxUndoStates) KaryoImgUtils::Fail(text);
}

}  // namespace

void KaryoHandle::LockForUndo(const std::string& text) {
  fLockText = text;
  fLocked = true;
}

void KaryoHandle::SetState(const KaryoStatePtr& state) {
  if (std::exchange(fLocked, false)) {
    Advance(&fCurrent);
    // In a full ring the new record takes the oldest one's slot: with fOldest 0, fCurrent goes
    // from 4 to 0 and fOldest to 1, which leaves four undo steps.
    if (fCurrent == fOldest) Advance(&fOldest);
    fRecords[fCurrent].fText = std::exchange(fLockText, {});
  }
  fRecords[fCurrent].fState = state;
  fNewest = fCurrent;
}

bool KaryoHandle::Apply(const KaryoTransformer& transformer) noexcept {
  try {
    SetState(transformer.Transform(State()));
    return true;
  } catch (...) {
    return false;
  }
}

void KaryoHandle::Undo() {
  if (CanUndo()) Retreat(&fCurrent);
}

void KaryoHandle::Redo() {
  if (CanRedo()) Advance(&fCurrent);
}

std::string KaryoHandle::UndoText() const { return CanUndo() ? fRecords[fCurrent].fText : ""; }

std::string KaryoHandle::RedoText() const {
  return CanRedo() ? fRecords[Mod(fCurrent + 1, kMaxUndoStates)].fText : "";
}

// The sign of % follows the dividend, so -1 % 5 is -1 and becomes 4, and Retreat wraps from 0 to
// the last record.
int KaryoHandle::Mod(int a, int b) { return a % b < 0 ? a % b + b : a % b; }

void KaryoHandle::Advance(int* ix) {
  RequireInRing(*ix,
                "Transformers/KaryoHandle:110: static void KaryoHandle::Advance(int*): "
                "Assertion `*ix >= 0 && *ix < kMaxUndoStates' failed.");
  *ix = Mod(*ix + 1, kMaxUndoStates);
}

void KaryoHandle::Retreat(int* ix) {
  RequireInRing(*ix,
                "Transformers/KaryoHandle:117: static void KaryoHandle::Retreat(int*): "
                "Assertion `*ix >= 0 && *ix < kMaxUndoStates' failed.");
  *ix = Mod(*ix - 1, kMaxUndoStates);
}
