#pragma once

#include <span>

#include "Transformers/KaryoTransformer.h"

/// Numbers the chromosomes of a class 1, 2, 3, ... and orders the metaphase: first the objects that are not
/// chromosomes, then the layout's classes in ascending order, and last any class that the layout lacks.
class KaryoTransRank : public KaryoTransformer {
 public:
  /// Renumbers every class. Chromosomes of equal rank keep their order.
  KaryoTransRank() : KaryoTransformer(kAll) {}

  /// Inserts the selected chromosomes before that rank of their class, and locks them in the class. A class
  /// without a selected chromosome keeps its ranks.
  explicit KaryoTransRank(int position) : KaryoTransformer(kSelected), fPosition(position) {}

  /// By rank, with the unranked last.
  static bool RankSort(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b);

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  void RankClass(std::span<KaryoSegObjectPtr> members) const;

  int fPosition = 0;
};
