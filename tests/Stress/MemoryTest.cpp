/*
 * Holds a thousand states that differ by their selection and bounds the heap growth at 20 million
 * bytes, about 20,000 for each added state.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "Transformers/KaryoTransSelect.h"
#include "support/engine/Analyses.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return __sanitizer_get_current_allocated_bytes();
#else
  // glibc counts large blocks that it maps directly in hblkhd and not in uordblks, so both are
  // needed.
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

TEST(Memory, AThousandSelectionsShareAllButTheirObjectLists) {
  KaryoStatePtr state = SegmentedSpread(MaleCell(), {});
  // The images and the layout are asked for before the first reading, so that what they cache for
  // the starting state does not count as growth.
  for (const KaryoSegObjectPtr& object : state->SegObjects()) object->UprightImageRect();
  const std::vector<KaryoSegObjectTok> tokens = state->SegObjectTokens();
  ASSERT_EQ(tokens.size(), 46u);
  state->KaryotypeLayout();

  std::vector<KaryoStatePtr> held{state};
  const std::size_t before = AllocatedBytes();
  while (held.size() < 1000) {
    const KaryoSegObjectTok token = tokens[held.size() % tokens.size()];
    state = KaryoTransSelect(KaryoTransSelect::kDeselect).Transform(state);
    state = KaryoTransSelect(token, KaryoTransSelect::kSelect).Transform(state);
    ASSERT_FALSE(state->KarySelectionBBox().IsEmpty());
    state->Object(token)->UprightImageRect();
    held.push_back(state);
  }
  const std::size_t grown = AllocatedBytes() - before;
  RecordProperty("bytes", static_cast<int>(grown));
  EXPECT_GT(grown, 0u);
  EXPECT_LT(grown, 20'000'000u);
}

}  // namespace
