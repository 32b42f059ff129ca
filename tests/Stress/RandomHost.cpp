/*
 * Keeps up to six states alive, gives them random edits and queries, and checks that later work
 * leaves the older ones unchanged. Run repeats Step until the count is reached or an assertion
 * fails, counts each thrown text as a refusal, then audits and drops what is held. Step passes new
 * states to Hold and now and then has one audited.
 */
#include "Stress/RandomHost.h"

#include <gtest/gtest.h>

#include "Stress/Calls.h"
#include "Transformers/KaryoTransReThreshold.h"
#include "support/Thrown.h"

namespace {

constexpr int kMaxHeldStates = 6;
constexpr int kStepsPerAnalysis = 80;
constexpr int kStepsPerAudit = 5;

}  // namespace

void RandomHost::Run(long numSteps) {
  const int failedReleases = ImgOops::getOopsCount();
  for (long step = 0; step < numSteps && !testing::Test::HasFailure(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    try {
      Step();
    } catch (const char*) {
      ++fNumRefusals;
    }
  }
  for (Held& held : fHeld) Audit(held);
  fHeld.clear();
  EXPECT_EQ(ImgOops::getOopsCount(), failedReleases);
}

void RandomHost::Step() {
  if (fHeld.empty() || fArguments.OneIn(kStepsPerAnalysis)) {
    const KaryoStatePtr state = fArguments.Analysis();
    const Digest planes = DigestOf(state->Metaphase()->MetaphaseImage());
    Hold(state, planes);
    Hold(KaryoTransReThreshold(true).Transform(state), planes);
    return;
  }

  const int last = static_cast<int>(fHeld.size()) - 1;
  if (fArguments.OneIn(kStepsPerAudit)) Audit(fHeld[fArguments.Int(0, last)]);

  const Held& held = fHeld[fArguments.OneIn(6) ? fArguments.Int(0, last) : last];
  if (fArguments.OneIn(4)) return RandomQuery(held.state, fArguments);
  const KaryoStatePtr edited = RandomEdit(held.state, fArguments);
  if (edited == held.state) return;
  ++fNumChanges;
  // The digest is passed by value because Hold can erase or move the element that `held` refers
  // to.
  Hold(edited, held.capturedPlanes);
}

void RandomHost::Hold(const KaryoStatePtr& state, Digest capturedPlanes) {
  const std::vector<KaryoSegObjectTok>& tokens = state->SegObjectTokens();
  EXPECT_EQ(std::set(tokens.begin(), tokens.end()).size(), state->SegObjects().size()) << "tokens repeat";
  EXPECT_EQ(Thrown([&] { state->KaryotypeLayout(); }), "") << "the karyogram cannot be laid out";

  // The index runs from 0 to 4, so the newest state, at 5, is never dropped and the chain of edits
  // goes on.
  if (fHeld.size() == kMaxHeldStates) fHeld.erase(fHeld.begin() + fArguments.Int(0, kMaxHeldStates - 2));
  fHeld.push_back({state, capturedPlanes, {}});
}

void RandomHost::Audit(Held& held) {
  const KaryoStatePtr& state = held.state;
  if (fArguments.OneIn(4)) {
    state->PurgeCache();
    state->Metaphase()->PurgeCache();
    for (const KaryoSegObjectPtr& object : state->SegObjects()) object->PurgeCache();
  }
  const Answers answers = AnswersOf(state);
  // The first audit compares the answers with themselves and only records them; later ones must
  // match, even after the caches were purged.
  EXPECT_EQ(answers, held.answers.value_or(answers));
  held.answers = answers;
  EXPECT_EQ(DigestOf(state->Metaphase()->MetaphaseImage()), held.capturedPlanes)
      << "a captured plane changed";
}
