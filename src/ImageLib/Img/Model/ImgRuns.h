// Ranges over the runs of a domain, in raster order and in absolute columns:
//
//   for (auto [left, right] : ImgLineRuns(domain, line)) ...
//   for (auto [line, left, right] : ImgRuns(domain)) ...
//   for (auto [line, left, pixels] : ImgGreyRuns<short>(object)) ...
//
// They check nothing of their argument; ImgChecks.h does that.
#pragma once

#include <iterator>
#include <span>

#include "ImageLib/Img/Model/ImgChecks.h"

struct ImgRun {
  int line, left, right;

  int Width() const { return right - left + 1; }
  friend bool operator==(const ImgRun&, const ImgRun&) = default;
};

/// The runs of one line; none for a line outside the domain. It is its own iterator: `++` drops the first
/// run.
class ImgLineRuns {
 public:
  ImgLineRuns() = default;
  ImgLineRuns(const ImgIntervalLine& line, int kol1)
      : fIntervals(line.intervals), fCount(line.nIntervals), fOffset{kol1, kol1} {}
  ImgLineRuns(const ImgIntervalDomain& domain, int line) {
    if (line < domain.line1 || line > domain.lastln) return;
    if (domain.IsRect()) {
      fCount = 1;
      fOffset = {domain.kol1, domain.lastkl};
    } else {
      *this = {domain.intervalLines[line - domain.line1], domain.kol1};
    }
  }

  int size() const { return fCount; }
  bool empty() const { return fCount <= 0; }
  ImgInterval operator[](int i) const {
    return {fIntervals[i].left + fOffset.left, fIntervals[i].right + fOffset.right};
  }
  ImgInterval front() const { return (*this)[0]; }
  ImgInterval back() const { return (*this)[fCount - 1]; }

  ImgLineRuns begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  bool operator==(std::default_sentinel_t) const { return empty(); }
  ImgInterval operator*() const { return front(); }
  ImgLineRuns& operator++() {
    ++fIntervals;
    --fCount;
    return *this;
  }

  bool Contains(int column) const {
    for (auto [left, right] : *this)
      if (column <= right) return column >= left;
    return false;
  }

 private:
  /// A rectangle stores no runs: its one run is this, offset by its two edges.
  static constexpr ImgInterval kZero{0, 0};

  const ImgInterval* fIntervals = &kZero;
  int fCount = 0;
  ImgInterval fOffset{0, 0};
};

/// Calls `visit(left, right)` for each stretch of columns that both lines hold, from left to right.
template <class Visit>
void ImgForEachCommonRun(ImgLineRuns a, ImgLineRuns b, Visit&& visit) {
  while (!a.empty() && !b.empty()) {
    const ImgInterval p = *a, q = *b;
    const int left = std::max(p.left, q.left), right = std::min(p.right, q.right);
    if (left <= right) visit(left, right);
    ++(p.right < q.right ? a : b);
  }
}

/// Calls `visit(run)` in raster order with what lies in the box of each run.
template <class Visit>
void ImgForEachRunInBox(const ImgIntervalDomain& domain, ImgIBox2 box, Visit&& visit) {
  box = box.Intersection(domain.Box());
  for (int line = box.yMin; line <= box.yMax; ++line) {
    for (auto [left, right] : ImgLineRuns(domain, line)) {
      const ImgRun run{line, std::max(left, box.xMin), std::min(right, box.xMax)};
      if (run.left <= run.right) visit(run);
    }
  }
}

/// All runs of a domain.
class ImgRuns {
 public:
  explicit ImgRuns(const ImgIntervalDomain& domain) : fDomain(&domain), fLine(domain.line1 - 1) { SeekRun(); }
  explicit ImgRuns(const ImgObject& object) : ImgRuns(ImgDomainOf(object)) {}

  ImgRuns begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  bool operator==(std::default_sentinel_t) const { return fRest.empty(); }
  ImgRun operator*() const { return {fLine, fRest.front().left, fRest.front().right}; }
  ImgRuns& operator++() {
    ++fRest;
    SeekRun();
    return *this;
  }

 private:
  void SeekRun() {
    while (fRest.empty() && fLine < fDomain->lastln) fRest = {*fDomain, ++fLine};
  }

  const ImgIntervalDomain* fDomain;
  int fLine;
  ImgLineRuns fRest;
};

/// The values of one run in a table that stores `Grey`. Fails with IMG_ERR_VALUES_DATA unless it holds them
/// all.
template <class Grey>
std::span<Grey> ImgRunValues(const ImgGreyTable& table, ImgRun run) {
  const ImgGreyPointerUnion values = ImgValueAddress(table, run.line, run.left, run.right, sizeof(Grey));
  ImgRequire(values.address, IMG_ERR_VALUES_DATA);
  return {values.As<Grey>(), static_cast<std::size_t>(run.Width())};
}

template <class Grey>
struct ImgGreyRun {
  int line, left;
  std::span<Grey> pixels;

  ImgRun Run() const { return {line, left, left + static_cast<int>(pixels.size()) - 1}; }
};

/// All runs of an object whose table stores `Grey`, each with its pixels in place. Ask for `const Grey` to
/// read only.
template <class Grey>
class ImgGreyRuns {
 public:
  explicit ImgGreyRuns(const ImgObject& object) : fRuns(object), fTable(&ImgTableOf(object)) {}

  ImgGreyRuns begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  bool operator==(std::default_sentinel_t end) const { return fRuns == end; }
  ImgGreyRun<Grey> operator*() const {
    const ImgRun run = *fRuns;
    return {run.line, run.left, ImgRunValues<Grey>(*fTable, run)};
  }
  ImgGreyRuns& operator++() {
    ++fRuns;
    return *this;
  }

 private:
  ImgRuns fRuns;
  const ImgGreyTable* fTable;
};
