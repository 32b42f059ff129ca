// States whose chromosomes have exactly the upright shapes that a test asks for.
#pragma once

#include "support/engine/Analyses.h"

/// A chromosome that is not turned, over an image whose pixel (x, y) holds x + y. The shape lies within
/// 100 x 100 pixels of the origin.
inline KaryoSegObjectPtr Chromosome(const Object& shape, int karyClass, int rank) {
  std::vector lines(100, std::vector<double>(100));
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) lines[y][x] = x + y;
  const KaryoSegObjectPtr object = ObjectOver(shape, Image(IMG_GREY_SHORT, lines));
  return object->RepRotationAngle(0, true)->RepKaryClass(karyClass, false)->RepKaryRank(rank);
}

/// A rectangular one whose upright box is (0, 0, xMax, yMax).
inline KaryoSegObjectPtr Chromosome(int xMax, int yMax, int karyClass, int rank) {
  return Chromosome(Rectangle({0, 0, xMax, yMax}), karyClass, rank);
}

inline KaryoStatePtr Karyogram(const KaryoLayoutConfigPtr& config,
                               const std::vector<KaryoSegObjectPtr>& objects) {
  const KaryoStatePtr state = NewState(PlanesOf(Image(IMG_GREY_SHORT, {{0}})));
  return state->RepMetaphase(state->Metaphase()->RepSegObjects(objects))->RepKaryotypeLayoutConfig(config);
}

inline KaryoLayoutConfigPtr BuiltInLayout(int number) { return new KaryoLayoutConfig(number); }
