/*
 * Turns a polygon into a pixel object by tracing its outline as sorted runs and deciding which
 * areas between them belong to the result. Both fills send the runs through Regions, which groups
 * the gaps between them, and differ only in the predicate that accepts a region. The vertex mode
 * skips the regions and merges the runs directly.
 */
#include "ImageLib/Img/Ops/ImgPolygonFill.h"

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "ImageLib/Img/Ops/ImgRunList.h"

namespace {

constexpr int kMaxEvenOddRegions = 1024;

/// The pixels of the outline as runs, by line and left end. They may overlap.
std::vector<ImgRun> OutlineRuns(const ImgPolygonDomain& polygon, bool closed) {
  const std::vector<ImgIVertex2> pixels = ImgOutlinePixels(polygon, closed);
  std::vector<ImgRun> runs;
  runs.reserve(pixels.size());
  for (auto [line, column] : pixels) {
    if (runs.empty() || runs.back().line != line) {
      runs.push_back({line, column, column});
    } else {
      // A run grows either way while the path stays on its line: columns 3, 4, 2 give 2..4. A
      // later return to that line starts another run, hence the overlaps and the sorting below.
      runs.back() = {line, std::min(runs.back().left, column), std::max(runs.back().right, column)};
    }
  }

  const ImgIBox2 box = ImgBoundsOfRuns(runs);
  ImgExtent(box.xMin, box.xMax);
  const int nLines = ImgExtent(box.yMin, box.yMax);
  ImgGroupedRuns byLine(runs, nLines, [&](std::size_t run) { return runs[run].line - box.yMin; });
  for (int row = 0; row < nLines; ++row) std::ranges::sort(byLine[row], {}, &ImgRun::left);
  return std::move(byLine).All();
}

/// The regions that a set of runs leaves free, within a margin of one pixel. Region 0 is the outside.
class Regions {
 public:
  // Needs runs in raster order, since one iterator passes over them once. The margin joins all
  // free space around the runs, so the first gap, the whole line above the box, belongs to the
  // outside.
  explicit Regions(std::span<const ImgRun> runs) {
    const ImgIBox2 box = ImgBoundsOfRuns(runs);
    fGaps.reserve(runs.size() + box.Height() + 2);
    auto run = runs.begin();
    for (int line = box.yMin - 1; line <= box.yMax + 1; ++line) {
      int left = box.xMin - 1;
      for (; run != runs.end() && run->line == line; ++run) {
        if (run->left > left) fGaps.push_back({line, left, run->left - 1});
        // The maximum matters for nested runs: after 2..8, a run 3..5 must not pull the next gap's
        // start back from 9 to 6.
        left = std::max(left, run->right + 1);
      }
      fGaps.push_back({line, left, box.xMax + 1});
    }
    fRegions = ImgComponentsOf(fGaps, IMG_CONNECT_4);
  }

  int Count() const { return fRegions.count; }

  /// The runs together with the enclosed regions whose first pixel `isFilled` accepts.
  template <class IsFilled>
  ImgOwned<ImgObject> Filled(IsFilled&& isFilled) const {
    std::vector<char> filled{false};
    ImgDomainBuilder builder(fGaps.size() / 2);
    ImgRun previous = fGaps.front();
    for (std::size_t i = 1; i < fGaps.size(); ++i) {
      const ImgRun gap = fGaps[i];
      const std::size_t region = fRegions.ofRun[i];
      // Regions are numbered by their first gaps, so a region not met before has exactly the next
      // index, and the predicate is asked once for each enclosed region.
      if (region == filled.size()) filled.push_back(isFilled(ImgIVertex2{gap.line, gap.left}));
      if (filled[region]) continue;
      // Everything between two unfilled gaps of a line is one output run: with outside gaps 0..1
      // and 9..10 and a filled gap 4..6, it is 2..8. The margin columns make every line start and
      // end with an unfilled gap.
      if (gap.line == previous.line) builder.Add(gap.line, previous.right + 1, gap.left - 1);
      previous = gap;
    }
    return builder.Object();
  }

 private:
  std::vector<ImgRun> fGaps;
  ImgComponents fRegions;
};

/// Whether a ray from the point to the right crosses the closed polygon an odd number of times.
bool IsInsideEvenOdd(const ImgPolygonDomain& polygon, ImgIVertex2 point) {
  return ImgWithVertices(polygon, [&](auto vertices) {
    bool inside = false;
    ImgDVertex2 from = ImgConvertVertex<double>(vertices.back());
    for (const auto vertex : vertices) {
      const ImgDVertex2 to = ImgConvertVertex<double>(vertex);
      // The half-open test counts a vertex once where the polygon passes through the point's line,
      // and drops horizontal edges before the division by their height.
      if ((from.vtY <= point.vtY) != (to.vtY <= point.vtY))
        inside ^= point.vtX < from.vtX + (point.vtY - from.vtY) * (to.vtX - from.vtX) / (to.vtY - from.vtY);
      from = to;
    }
    return inside;
  });
}

ImgOwned<ImgObject> EvenOddFill(const ImgPolygonDomain& polygon) {
  const Regions regions(OutlineRuns(polygon, true));
  // The outside is counted too, so at most 1023 enclosed regions pass; each costs a walk over the
  // vertices.
  ImgRequire(regions.Count() <= kMaxEvenOddRegions, IMG_ERR_PARAM_DATA);
  return regions.Filled([&](ImgIVertex2 pixel) { return IsInsideEvenOdd(polygon, pixel); });
}

ImgOwned<ImgObject> DrawnLine(const ImgPolygonDomain& polygon) {
  ImgDomainBuilder builder;
  for (auto [line, left, right] : OutlineRuns(polygon, false)) builder.Merge(line, left, right);
  return builder.Object();
}

}  // namespace

ImgOwned<ImgObject> ImgEnclosedBy(std::span<const ImgRun> runs) {
  return Regions(runs).Filled([](ImgIVertex2) { return true; });
}

ImgObject* ImgPolyToObj(const ImgPolygonDomain* polygon, ImgPolygonFillMode mode, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(polygon, IMG_ERR_DOMAIN_NULL);
    // Comes before the checks of type and mode, so an empty polygon gives an empty object even
    // with an unknown mode.
    if (polygon->type == IMG_EMPTY_OBJ) return ImgEmptyObject();
    ImgRequire(polygon->HasKnownType(), IMG_ERR_OBJECT_TYPE);
    switch (mode) {
      case IMG_POLYFILL_SIMPLE: return ImgEnclosedBy(OutlineRuns(*polygon, true));
      case IMG_POLYFILL_EVEN_ODD: return EvenOddFill(*polygon);
      case IMG_POLYFILL_VERTEX: return DrawnLine(*polygon);
      default: ImgFail(IMG_ERR_PARAM_DATA);
    }
  });
}

int vtx_compare(const void* first, const void* second) {
  const auto &a = *static_cast<const ImgIVertex2*>(first), &b = *static_cast<const ImgIVertex2*>(second);
  // Lines decide before columns. Comparing, unlike subtracting, cannot overflow for distant
  // coordinates.
  const auto order = std::pair(a.vtY, a.vtX) <=> std::pair(b.vtY, b.vtX);
  return (order > 0) - (order < 0);
}
