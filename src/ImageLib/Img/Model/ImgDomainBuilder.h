#pragma once

#include <vector>

#include "ImageLib/Img/Model/ImgRuns.h"

/// Turns runs, given in raster order and in absolute columns, into an interval-coded domain whose runs lie in
/// one block. For use inside a guard (ImgGuard.h).
class ImgDomainBuilder {
 public:
  explicit ImgDomainBuilder(std::size_t expectedRuns = 0) { fRuns.reserve(expectedRuns); }

  /// Appends a run as it is.
  void Add(int line, int left, int right) { fRuns.push_back({line, left, right}); }

  /// Appends a run that starts no further left than the last one, joining the two if they overlap or touch.
  void Merge(int line, int left, int right) {
    if (!fRuns.empty() && fRuns.back().line == line && left - 1 <= fRuns.back().right) {
      fRuns.back().right = std::max(fRuns.back().right, right);
    } else {
      Add(line, left, right);
    }
  }

  std::span<const ImgRun> Runs() const { return fRuns; }

  /// A 2-D object over the runs, with tight bounds or those given; an empty object when there is no run.
  ImgOwned<ImgObject> Object(ImgValues values = {}, const ImgObject* assoc = nullptr) const;
  ImgOwned<ImgObject> ObjectWithin(const ImgIBox2& bounds, ImgValues values = {}) const;

 private:
  std::vector<ImgRun> fRuns;
};

/// A 2-D object over a new rectangular domain.
ImgOwned<ImgObject> ImgRectangleObject(const ImgIBox2& box, ImgValues values = {});

/// The tight bounds of runs in raster order; kImgEmptyBox of none.
ImgIBox2 ImgBoundsOfRuns(std::span<const ImgRun> runs);

/// The builder's last step, for a caller that already has the runs. `bounds` must hold them all.
ImgOwned<ImgIntervalDomain> ImgDomainOfRuns(std::span<const ImgRun> runs, const ImgIBox2& bounds);
