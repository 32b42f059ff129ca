#pragma once

#include <optional>
#include <vector>

#include "Stress/Answers.h"
#include "Stress/Arguments.h"

/// A host that keeps several states alive and gives them random edits and queries. Every call must succeed or
/// throw a text; the rest of the engine's promises are checked as test assertions.
class RandomHost {
 public:
  explicit RandomHost(unsigned seed) : fArguments(seed) {}

  void Run(long numSteps);

  /// How many edits so far gave another state, and how many calls were refused.
  long NumChanges() const { return fNumChanges; }
  long NumRefusals() const { return fNumRefusals; }

 private:
  struct Held {
    KaryoStatePtr state;
    Digest capturedPlanes;
    std::optional<Answers> answers;  ///< Not taken at once, so that edits meet empty caches too.
  };

  void Step();
  void Hold(const KaryoStatePtr& state, Digest capturedPlanes);
  void Audit(Held& held);

  Arguments fArguments;
  std::vector<Held> fHeld;
  long fNumChanges = 0;
  long fNumRefusals = 0;
};
