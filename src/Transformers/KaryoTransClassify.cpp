/*
 * Classifies by size in the DoTransform that takes the whole metaphase, since a class there
 * depends on the rank among all chromosomes. The other modes return the metaphase unchanged from
 * it and do their work object by object in the second DoTransform, which in turn passes objects
 * through when the mode is by size.
 */
#include "Transformers/KaryoTransClassify.h"

#include <algorithm>
#include <array>

#include "Utils/KaryoImgUtils.h"

namespace {

constexpr int kNumHumanClasses = 24;
constexpr int kNumHumanChromosomes = 46;
using ClassTable = std::array<int, kNumHumanChromosomes>;

// The classes of a cell's chromosomes from the largest to the smallest; 23 is X and 24 is Y.
constexpr ClassTable humanClassTableMale{1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,
                                         23, 9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16,
                                         16, 17, 17, 18, 18, 19, 19, 20, 20, 24, 22, 22, 21, 21};
constexpr ClassTable humanClassTableFemale{1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,
                                           23, 23, 9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15,
                                           16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 22, 22, 21, 21};

}  // namespace

bool KaryoTransClassify::SizeSort(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b) {
  return a->Area() != b->Area() ? a->Area() > b->Area() : a->Token() < b->Token();
}

int KaryoTransClassify::ClassBySize(int position, int numChromosomes, int numClasses) const {
  // Under 10 classes, position 4 of 40 chromosomes gives 4 * 10 / 40 + 1 = 2, and the last, 39,
  // gives 10.
  if (numClasses != kNumHumanClasses) return position * numClasses / numChromosomes + 1;
  // An unknown sex uses the female table.
  const ClassTable& table = fSex == kMale ? humanClassTableMale : humanClassTableFemale;
  // Another count than 46 is scaled onto the table: of 23 chromosomes, position 8 reads entry 16,
  // which is 23 in both tables. As position is below numChromosomes, the index stays below 46.
  return table[position * kNumHumanChromosomes / numChromosomes];
}

KaryoTransClassify KaryoTransClassify::Unchecked(int karyClass) { return {karyClass, kManualUnchecked}; }

KaryoMetaphasePtr KaryoTransClassify::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                  const KaryoStatePtr& state) const {
  const KaryoLayoutConfigPtr config = state->KaryotypeLayoutConfig();
  if (fMode == kManual && config) config->RequireClass(fClassToSet);
  if (fMode != kBySize) return metaphase;
  const int numClasses = !config ? kNumHumanClasses : config->NumClasses();

  Objects objects = metaphase->SegObjects();
  // The span points into objects, so sorting and replacing through it changes the list itself.
  const std::span<KaryoSegObjectPtr> chromosomes = MoveChromosomesLast(objects);
  std::ranges::stable_sort(chromosomes, SizeSort);
  const int count = static_cast<int>(chromosomes.size());
  for (int i = 0; i < count; ++i)
    chromosomes[i] = chromosomes[i]->RepKaryClass(ClassBySize(i, count, numClasses), false);
  return metaphase->RepSegObjects(std::move(objects));
}

void KaryoTransClassify::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                     const KaryoStatePtr&) const {
  if (fMode == kBySize || !IsChromosome(object)) {
    out->push_back(object);
  } else if (fMode == kClear) {
    // A locked chromosome accepts class 0 too, so a lock does not stop a clear.
    out->push_back(object->RepKaryClass(0, false)->RepResetMicroMove());
  } else {
    KaryoImgUtils::Assert(WhichObjects() == kSelected, "KaryoTransClassify::DoTransform");
    const KaryoSegObjectPtr classified = object->RepKaryClass(fClassToSet, true);
    // Setting the class that the chromosome already has keeps its micro-move.
    out->push_back(fClassToSet == object->KaryClass() ? classified : classified->RepResetMicroMove());
  }
}
