// The trace walks from run end to run end, up the left ends and down the right ones, and so visits each once.
#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "ImageLib/Img/Ops/ImgRunList.h"

namespace {

constexpr int kNone = -1;

/// The vertices of one outline, which keeps only the corners of the path that it is led along.
class Path {
 public:
  void Start(ImgIVertex2 point) { fVertices.assign(1, point); }

  /// To a point on the same or a neighbouring line, along the run that reaches further.
  void GoTo(ImgIVertex2 point) {
    const ImgIVertex2 last = fVertices.back();
    const int dy = point.vtY - last.vtY, outwards = (point.vtX - last.vtX) * dy;
    if (outwards > 1) Append({point.vtY, last.vtX + dy});
    if (outwards < -1) fVertices.push_back({last.vtY, point.vtX + dy});
    Append(point);
  }

  const std::vector<ImgIVertex2>& Vertices() const { return fVertices; }

 private:
  static bool SameDirection(ImgIVertex2 a, ImgIVertex2 b, ImgIVertex2 c) {
    return (b.vtY <=> a.vtY) == (c.vtY <=> b.vtY) && (b.vtX <=> a.vtX) == (c.vtX <=> b.vtX);
  }

  void Append(ImgIVertex2 vertex) {
    ImgIVertex2& last = fVertices.back();
    if (vertex == last || (fVertices.size() >= 2 && SameDirection(fVertices.end()[-2], last, vertex))) {
      last = vertex;
    } else {
      fVertices.push_back(vertex);
    }
  }

  std::vector<ImgIVertex2> fVertices;
};

/// The tree under construction. Outlines are numbered as they are added; the background is a hole around all.
class Tree {
 public:
  static constexpr int kBackground = 0;

  int NextOutline() const { return static_cast<int>(fOutlines.size()); }

  /// Adds the last sibling of `neighbour` if that is of the same type, or else its last child.
  void Add(ImgBoundListType type, const ImgPolygonDomain& polygon, int neighbour) {
    const int parent = fOutlines[neighbour].type == type ? fOutlines[neighbour].parent : neighbour;
    const ImgOwned node = ImgTry(ImgMakeBoundList, type, 0, &polygon);
    *fOutlines[parent].freeLink = ImgAssign(node.Get());
    fOutlines[parent].freeLink = &node->next;
    fOutlines.push_back({type, parent, &node->down});
  }

  const ImgBoundList* Root() const { return fBackground->down; }

 private:
  struct Outline {
    ImgBoundListType type;
    int parent;
    ImgBoundList** freeLink;  ///< Where its next child goes.
  };

  ImgOwned<ImgBoundList> fBackground = ImgTry(ImgMakeBoundList, IMG_BOUNDLIST_HOLE, 0, nullptr);
  std::vector<Outline> fOutlines{{IMG_BOUNDLIST_HOLE, kNone, &fBackground->down}};
};

class Tracer {
 public:
  Tracer(const ImgIntervalDomain& domain, int wrap)
      : fRuns(ImgRunList(domain)), fEnds(2 * fRuns.size()), fWrap(wrap) {
    ImgForEachTouch(fRuns, IMG_CONNECT_8, [&](int upper, int lower) {
      fEnds[RightEnd(upper)].onward = lower;
      if (int& onward = fEnds[LeftEnd(lower)].onward; onward == kNone) onward = upper;
    });
  }

  ImgOwned<ImgObject> Trace() {
    for (int end = 0; end < std::ssize(fEnds); ++end) {
      if (fEnds[end].owner != kNone) continue;
      Follow(end, fTree.NextOutline());
      const std::vector<ImgIVertex2>& vertices = fPath.Vertices();
      fTree.Add(IsLeft(end) ? IMG_BOUNDLIST_PIECE : IMG_BOUNDLIST_HOLE,
                *ImgWrappedPolygon(vertices, fWrap, std::ssize(vertices) + fWrap),
                end > 0 ? fEnds[end - 1].owner : Tree::kBackground);
    }
    return ImgShapeObject(IMG_BOUNDLIST, fTree.Root());
  }

 private:
  struct End {
    int owner = kNone;   ///< The outline that passes through it.
    int onward = kNone;  ///< The leftmost run that touches a left end's run from above, or the rightmost that
                         ///< touches a right end's from below.
  };

  // The ends of all runs are numbered in raster order.
  static int LeftEnd(int run) { return 2 * run; }
  static int RightEnd(int run) { return 2 * run + 1; }
  static bool IsLeft(int end) { return end % 2 == 0; }

  ImgIVertex2 PointOf(int end) const {
    const ImgRun& run = fRuns[end / 2];
    return {run.line, IsLeft(end) ? run.left : run.right};
  }

  void Follow(int end, int outline) {
    fPath.Start(PointOf(end));
    while (fEnds[end].owner == kNone) {
      fEnds[end].owner = outline;
      end = StepFrom(end);
      fPath.GoTo(PointOf(end));
    }
    ImgRequire(fEnds[end].owner == outline, IMG_ERR_UNSPECIFIED);
  }

  /// The end that follows: the same end of the onward run, unless that run bridges the gap to this run's
  /// neighbour on its line, where the outline turns back. Without an onward run it is this run's other end.
  int StepFrom(int end) {
    const int onward = fEnds[end].onward;
    if (onward == kNone) return end ^ 1;
    const int sign = IsLeft(end) ? -1 : 1;
    const int onwardEnd = IsLeft(end) ? LeftEnd(onward) : RightEnd(onward), acrossGap = end + sign;
    const ImgIVertex2 here = PointOf(end), ahead = PointOf(onwardEnd), across = PointOf(acrossGap);
    const bool bridged =
        across.vtY == here.vtY && sign * (ahead.vtX - here.vtX) > 0 && sign * (across.vtX - ahead.vtX) <= 1;
    if (!bridged) return onwardEnd;
    fPath.GoTo({ahead.vtY, here.vtX + sign});
    return acrossGap;
  }

  std::vector<ImgRun> fRuns;
  std::vector<End> fEnds;
  int fWrap;
  Path fPath;
  Tree fTree;
};

}  // namespace

ImgObject* ImgObjToBoundary(const ImgObject* object, int wrap, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    ImgRequire(wrap >= 0, IMG_ERR_PARAM_DATA);
    if (object->type == IMG_BOUNDLIST || object->type == IMG_EMPTY_OBJ)
      return ImgShapeObject(object->type, object->domain);
    if (object->type == IMG_2D_POLYGON) {
      const ImgOwned piece =
          ImgTry(ImgMakeBoundList, IMG_BOUNDLIST_PIECE, 0, object->domain.As<ImgPolygonDomain>());
      return ImgShapeObject(IMG_BOUNDLIST, piece.Get());
    }
    const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    ImgRequireRuns(domain);
    return Tracer(domain, wrap).Trace();
  });
}
