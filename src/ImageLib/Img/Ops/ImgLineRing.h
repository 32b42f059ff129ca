#pragma once

#include <optional>
#include <vector>

#include "ImageLib/Img/Model/ImgRuns.h"

/// The lines around a scan's current one, as ints, with the background wherever the object has no pixel and
/// in a margin on either side: a neighbourhood is read without any test. For use inside a guard.
class ImgLineRing {
 public:
  static constexpr int kMaxBorder = 7;

  /// A line may be read this far beyond its right margin, for the sake of loops that work in whole blocks.
  static constexpr int kOverhang = 32;

  /// Holds `border` lines on either side of the current one, which moves in the direction of `lineStep`.
  ImgLineRing(const ImgObject& object, int border, int background, int lineStep);

  void MoveTo(int line);

  /// The value at a column of one of the lines held.
  int* At(int line, int column);

  /// Writes a run of ints into the same run of a table, saturating.
  static void Store(const int* values, const ImgGreyTable& table, ImgRun run);

 private:
  void Load(int line);

  const ImgObject& fObject;
  int fBorder;
  int fBackground;
  int fLineStep;
  std::size_t fLineLength;
  std::vector<int> fValues;
  std::optional<int> fCurrent;
};

/// The remainder that is never negative: the slot of line `a` in a ring of `n`.
constexpr int ImgSeqParPosMod(int a, int n) { return (a % n + n) % n; }
