// The runs of a domain as one list in raster order, and which of them touch. For use inside a guard.
#pragma once

#include <numeric>
#include <vector>

#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Ops/ImgLabel.h"

std::vector<ImgRun> ImgRunList(const ImgIntervalDomain& domain);

/// The number of runs, for the operations that refuse a domain without any: that is IMG_ERR_MEM_ALLOC.
int ImgRequireRuns(const ImgIntervalDomain& domain);

/// Calls `visit(upper, lower)` with the indices of each two runs that touch across neighbouring lines, in
/// raster order of the lower run and then of the upper. `connectivity` is IMG_CONNECT_8 or IMG_CONNECT_4.
template <class Visit>
void ImgForEachTouch(std::span<const ImgRun> runs, ImgConnectType connectivity, Visit&& visit) {
  const int reach = connectivity == IMG_CONNECT_8 ? 1 : 0;
  for (int lower = 0, first = 0; lower < std::ssize(runs); ++lower) {
    const int above = runs[lower].line - 1, left = runs[lower].left - reach,
              right = runs[lower].right + reach;
    while (runs[first].line < above || (runs[first].line == above && runs[first].right < left)) ++first;
    for (int upper = first; runs[upper].line == above && runs[upper].left <= right; ++upper)
      visit(upper, lower);
  }
}

struct ImgComponents {
  int count = 0;
  std::vector<int> ofRun;  ///< Components are numbered from 0 in the order of their first runs.
};

/// The connected components of the runs, by union-find.
ImgComponents ImgComponentsOf(std::span<const ImgRun> runs, ImgConnectType connectivity);

/// `runs` ordered by `groupOf(index)`, a number below `nGroups`, and otherwise as they were: a counting sort.
class ImgGroupedRuns {
 public:
  template <class GroupOf>
  ImgGroupedRuns(std::span<const ImgRun> runs, int nGroups, GroupOf&& groupOf)
      : fRuns(runs.size()), fStarts(nGroups + std::size_t{1}) {
    for (std::size_t i = 0; i < runs.size(); ++i) ++fStarts[groupOf(i)];
    std::partial_sum(fStarts.begin(), fStarts.end(), fStarts.begin());
    for (std::size_t i = runs.size(); i-- > 0;) fRuns[--fStarts[groupOf(i)]] = runs[i];
  }

  std::span<ImgRun> operator[](int group) {
    return {fRuns.begin() + fStarts[group], fRuns.begin() + fStarts[group + 1]};
  }
  std::vector<ImgRun> All() && { return std::move(fRuns); }

 private:
  std::vector<ImgRun> fRuns;
  std::vector<int> fStarts;
};
