#pragma once

#include "Transformers/KaryoTransformer.h"

/// Gives chromosomes their classes, by size or by hand. A chromosome that changes class loses its rank, so
/// KaryoTransRank should follow.
class KaryoTransClassify : public KaryoTransformer {
 public:
  enum Sex : int { kMale = 0, kFemale = 1, kSexUnknown = 2 };

  /// By size: by the human karyotype under a layout of 24 classes, and evenly over the classes under any
  /// other. A locked chromosome keeps its class. The chromosomes move behind the other objects, largest
  /// first.
  KaryoTransClassify() : KaryoTransClassify(kSexUnknown) {}
  explicit KaryoTransClassify(Sex sex) : KaryoTransformer(kAll), fMode(kBySize), fSex(sex) {}

  /// By hand: the selected chromosomes take the class, which is then locked unless it is 0. A class that
  /// the state's layout does not hold fails, also when nothing is selected.
  explicit KaryoTransClassify(int karyClass)
      : KaryoTransformer(kSelected), fClassToSet(karyClass), fMode(kManual) {}

  /// By hand, with a class that the state already holds and that can lie beyond the layout: the second half
  /// of a swap gives the partner the class of the chromosome that it was swapped with.
  static KaryoTransClassify Unchecked(int karyClass);

  /// The larger first, and of two equal ones the older.
  static bool SizeSort(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b);

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 protected:
  enum Mode : int { kBySize = 0, kClear = 1, kManual = 2, kManualUnchecked = 3 };

  /// For a mode that works on every object.
  explicit KaryoTransClassify(Mode mode) : KaryoTransformer(kAll), fMode(mode) {}

 private:
  KaryoTransClassify(int karyClass, Mode mode)
      : KaryoTransformer(kSelected), fClassToSet(karyClass), fMode(mode) {}

  int ClassBySize(int position, int numChromosomes, int numClasses) const;

  int fClassToSet = 0;
  Mode fMode;
  Sex fSex = kSexUnknown;
};
