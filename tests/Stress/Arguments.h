#pragma once

#include <string>
#include <vector>

#include "State/KaryoState.h"
#include "support/Shapes.h"

/// Seeded arguments for the engine: mostly what a user would give, and now and then what nobody should.
class Arguments : public Random {
 public:
  using Random::Random;

  bool OneIn(int n) { return Int(1, n) == 1; }
  bool Flag() { return OneIn(2); }

  template <class Choices>
  auto OneOf(const Choices& choices) {
    return choices[Int(0, static_cast<int>(std::size(choices)) - 1)];
  }

  /// From `low` to `high`, or wild.
  int Whole(int low, int high);
  double Number(double low, double high);

  /// An enumerator from 0 to `last`, or wild.
  template <class Tag>
  Tag Tagged(Tag last) {
    return static_cast<Tag>(Whole(0, last));
  }

  /// In or near the box, or wild.
  ImgFVertex2 Point(const ImgIBox2& around);
  ImgIBox2 Region(const ImgIBox2& around);

  /// A click, a line or a closed polygon; seldom one without points.
  ImgPolygonPtr Stroke(const ImgIBox2& around);

  /// A probe table, often damaged.
  std::string TableText(int numFluors);

  /// A new analysis of a small spread: dark, bright or M-FISH, of byte or short pixels, with chromosomes that
  /// touch, cross and leave the image. Some planes are blank, pure noise, tiny or of another size.
  KaryoStatePtr Analysis();

 private:
  /// The plane, or now and then an odd one in its place.
  Object Spoilt(Object plane, ImgGreyType greyType);
};
