// A current state and a short history, for a host that leaves undo and redo to the engine:
//
//   handle.LockForUndo("Rotate");
//   handle.Apply(KaryoTransRotationAngle(0.1f));
#pragma once

#include <array>
#include <string>

#include "Transformers/KaryoTransformer.h"

class KaryoHandle {
 public:
  /// The current state is one of them, so one step fewer can be undone.
  static constexpr int kMaxUndoStates = 5;

  struct UndoRec {
    KaryoStatePtr fState;
    std::string fText;  ///< The name of the edit that led to the state.
  };

  KaryoHandle() = default;
  explicit KaryoHandle(const KaryoStatePtr& state) { SetState(state); }

  KaryoStatePtr State() const { return fRecords[fCurrent].fState; }

  /// Makes the next state that is set an undo step of this name.
  void LockForUndo(const std::string& text);

  /// Without a lock the state takes the current one's place. Either way nothing is left to redo.
  void SetState(const KaryoStatePtr& state);

  /// Sets the edited state. When the edit fails the result is false, and nothing changes, not even the lock.
  bool Apply(const KaryoTransformer& transformer) noexcept;

  /// They do nothing when there is no step to take.
  void Undo();
  void Redo();

  int NumUndoStates() const { return Mod(fCurrent - fOldest, kMaxUndoStates); }
  int NumRedoStates() const { return Mod(fNewest - fCurrent, kMaxUndoStates); }
  bool CanUndo() const { return NumUndoStates() > 0; }
  bool CanRedo() const { return NumRedoStates() > 0; }

  /// The name of the edit that Undo would revert, or that Redo would repeat; empty when there is none.
  std::string UndoText() const;
  std::string RedoText() const;

  /// The remainder that is never negative.
  static int Mod(int a, int b);

  /// One step around the ring. An index outside it throws, in every build.
  static void Advance(int* ix);
  static void Retreat(int* ix);

 private:
  std::array<UndoRec, kMaxUndoStates> fRecords;
  int fCurrent = 0;
  int fOldest = 0;
  int fNewest = 0;
  bool fLocked = false;
  std::string fLockText;
};
