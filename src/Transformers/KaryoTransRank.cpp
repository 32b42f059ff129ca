/*
 * Sorts the chromosomes by class and numbers them from 1 within each class that it ranks. The
 * metaphase step does this on its own copy of the object list, and the step for single objects
 * only passes them on.
 */
#include "Transformers/KaryoTransRank.h"

#include <algorithm>
#include <utility>

// Rank 0 means unranked and goes last: 0, 2, 1 becomes 1, 2, 0.
bool KaryoTransRank::RankSort(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b) {
  return a->KaryRank() != 0 && (b->KaryRank() == 0 || a->KaryRank() < b->KaryRank());
}

KaryoMetaphasePtr KaryoTransRank::DoTransform(const KaryoMetaphasePtr& metaphase,
                                              const KaryoStatePtr& state) const {
  const KaryoLayoutConfigPtr config = state->KaryotypeLayoutConfig();
  const int firstClass = -config->NumMarkerClasses(), lastClass = config->NumClasses();
  const auto place = [&](const KaryoSegObjectPtr& chromosome) {
    const int karyClass = chromosome->KaryClass();
    // A class out of range gives true as the first member, which sorts it behind the valid ones.
    return std::pair(karyClass < firstClass || karyClass > lastClass, karyClass);
  };

  Objects objects = metaphase->SegObjects();
  // The span points into objects, so that list must not change its size until the ranking is done.
  const std::span<KaryoSegObjectPtr> chromosomes = MoveChromosomesLast(objects);
  std::ranges::stable_sort(chromosomes, {}, place);
  for (auto first = chromosomes.begin(); first != chromosomes.end();) {
    const auto last = std::ranges::upper_bound(first, chromosomes.end(), place(*first), {}, place);
    RankClass({first, last});
    first = last;
  }
  return metaphase->RepSegObjects(std::move(objects));
}

void KaryoTransRank::RankClass(std::span<KaryoSegObjectPtr> members) const {
  const bool inserting = WhichObjects() == kSelected;
  if (inserting) {
    // When inserting, a class without a selected member keeps its ranks.
    if (std::ranges::none_of(members, [](const KaryoSegObjectPtr& member) { return member->IsSelected(); }))
      return;
    for (KaryoSegObjectPtr& member : members)
      if (member->IsSelected()) member = member->RepKaryClass(member->KaryClass(), true);
  }

  // Before the inserted chromosomes, among them, or behind them.
  const auto side = [&](const KaryoSegObjectPtr& member) {
    // With fPosition 2, unselected ranks 1, 2, 3 and one selected chromosome give the order 1,
    // selected, 2, 3, which is then numbered 1 to 4.
    return !inserting || member->IsSelected() ? 0 : member->KaryRank() < fPosition ? -1 : 1;
  };
  std::ranges::stable_sort(members, [&](const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b) {
    return side(a) != side(b) ? side(a) < side(b) : RankSort(a, b);
  });
  int rank = 1;
  for (KaryoSegObjectPtr& member : members) member = member->RepKaryRank(rank++);
}

void KaryoTransRank::DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr&) const {
  out->push_back(object);
}
