/*
 * Builds convex hulls by sorting pointers to the vertices and scanning them twice, left to right
 * and back, so that the vertices themselves never move. Domains are first traced to outlines, and
 * the vertices of sibling outlines are pooled, so every object ends in the same routine for its
 * coordinate type. The public chain functions expose the sort and the scan separately and share
 * the corner test with the whole-hull path. Hulls with fewer than three vertices are still built,
 * then reported as degenerate.
 */
#include "ImageLib/Img/Ops/ImgConvexHull.h"

#include <array>
#include <vector>

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Ops/ImgBoundary.h"

namespace {

/// The chain of this many vertices, and the entry that closes it, need no allocation.
constexpr std::size_t kFewVertices = 15;

// A difference of two int coordinates can reach 2^32 - 1, so a product can come close to 2^64, too
// much for a signed 64-bit integer.
__extension__ using Int128 = __int128;

template <class Vertex>
bool Precedes(const Vertex* a, const Vertex* b) {
  return a->vtX != b->vtX ? a->vtX < b->vtX : a->vtY < b->vtY;
}

template <class Vertex>
int Compare(const void* first, const void* second) {
  const Vertex *a = *static_cast<const Vertex*const*>(first), *b = *static_cast<const Vertex*const*>(second);
  return Precedes(b, a) - Precedes(a, b);
}

/// Exact for any int coordinates.
template <class Coordinate>
bool IsNoCorner(const ImgVertex2<Coordinate>* const* entries, int candidate, int top, int below) {
  using Difference = std::conditional_t<std::integral<Coordinate>, std::int64_t, double>;
  using Product = std::conditional_t<std::integral<Coordinate>, Int128, double>;
  // The cast comes before the subtraction, which would otherwise overflow for int coordinates far
  // apart.
  const auto fromTop = [&](int entry) {
    return ImgVertex2<Product>{static_cast<Difference>(entries[entry]->vtY) - entries[top]->vtY,
                               static_cast<Difference>(entries[entry]->vtX) - entries[top]->vtX};
  };
  const ImgVertex2<Product> a = fromTop(candidate), b = fromTop(below);
  // With (column, line) pairs, going from (0,0) over (1,-1) to (2,0) gives -1 - 1 = -2, a corner.
  // Over (1,1) it gives 2, a dent. Zero means collinear or coincident vertices, and dropping those
  // too keeps vertices out of the middle of edges.
  return a.vtY * b.vtX - a.vtX * b.vtY >= 0;
}

// Expects sorted entries. Entries 0 to `top` are the chain so far, and each new entry first
// removes those that it turns into dents. Entry 0 is never removed, because the loop stops at
// `top` 0. The result is the index of the chain's last entry, hence its number of edges.
template <class Vertex>
int HalfChainOfSorted(const Vertex** entries, int count) {
  int top = 1;
  for (int i = 2; i < count; ++i) {
    while (top >= 1 && IsNoCorner(entries, i, top, top - 1)) --top;
    // A swap rather than a copy: the dropped entries stay in the array behind the chain, where the
    // second half of the hull finds them.
    std::swap(entries[++top], entries[i]);
  }
  return top;
}

template <class Vertex>
int MakeChain(const Vertex** entries, int count, MathCompare compare) {
  // The comparison decides which half results: ascending order gives the upper one on the screen,
  // descending the lower.
  MathSort(entries, std::max(count, 0), sizeof(*entries), compare);
  return HalfChainOfSorted(entries, count);
}

template <class Vertex>
std::span<const Vertex> RequireVertices(const void* array, int n) {
  ImgRequire(n > 0, IMG_ERR_PARAM_DATA);
  ImgRequire(array, IMG_ERR_PARAM_NULL);
  const std::span vertices(static_cast<const Vertex*>(array), n);
  // A NaN would break the strict ordering that std::sort relies on. Int coordinates always pass.
  for (auto [y, x] : vertices) ImgRequire(std::isfinite(y) && std::isfinite(x), IMG_ERR_PARAM_DATA);
  return vertices;
}

/// Returns `use` of the hull, which it is given as a span of pointers into `vertices`.
template <class Vertex, class Use>
auto WithChain(std::span<const Vertex> vertices, Use&& use) {
  // One entry more than there are vertices, since the first is repeated at the end to close the
  // way back.
  std::array<const Vertex*, kFewVertices + 1> few;
  std::vector<const Vertex*> many(vertices.size() > kFewVertices ? vertices.size() + 1 : 0);
  const Vertex** entries = many.empty() ? few.data() : many.data();
  const int n = static_cast<int>(vertices.size());
  for (int i = 0; i < n; ++i) entries[i] = &vertices[i];

  std::sort(entries, entries + n, [](const Vertex* a, const Vertex* b) { return Precedes(a, b); });
  const int out = HalfChainOfSorted(entries, n);
  entries[n] = entries[0];
  // The way back starts at the last vertex of the way out, so entry `out` belongs to both halves.
  // Only dropped entries and the closing one are sorted with it. For a unit square, `out` is 2 and
  // three entries remain, which give 2 more edges.
  std::sort(entries + out, entries + n + 1, [](const Vertex* a, const Vertex* b) { return Precedes(b, a); });
  const int back = HalfChainOfSorted(entries + out, n - out + 1);
  // The closing entry is left out. The span points into local storage, so `use` must not keep it.
  return use(std::span<const Vertex* const>(entries, out + back));
}

template <class Vertex>
int Monotone(const Vertex* vertices, int n, int** indices, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&] {
    ImgRequire(indices, IMG_ERR_PARAM_NULL);
    return WithChain(RequireVertices<Vertex>(vertices, n), [&](auto chain) {
      *indices = ImgAllocate<int>(chain.size()).release();
      // The entries point into the caller's own array, so subtracting its start gives the index.
      std::ranges::transform(chain, *indices, [&](auto entry) { return static_cast<int>(entry - vertices); });
      return static_cast<int>(chain.size());
    });
  });
}

/// A hull of the given vertices. An int centroid is made whole by `toInt`.
template <class Coordinate>
ImgOwned<ImgConvexHullDomain2> HullOfChain(std::span<const ImgVertex2<Coordinate>* const> chain,
                                           int (*toInt)(double)) {
  const int n = static_cast<int>(chain.size());
  ImgOwned hull =
      ImgTry(ImgMakeConvexHullDomain2, n, std::integral<Coordinate> ? IMG_VERTEX_I2 : IMG_VERTEX_D2);
  hull->nVertices = n;
  // Summing in double keeps large int coordinates from overflowing.
  ImgDVertex2 sum{0, 0};
  for (int i = 0; i < n; ++i) {
    hull->template Vertices<Coordinate>()[i] = *chain[i];
    sum = {sum.vtY + chain[i]->vtY, sum.vtX + chain[i]->vtX};
  }
  const auto mean = [&](double total) {
    return std::integral<Coordinate> ? toInt(total / n) : 1.0 / n * total;
  };
  hull->centroid = {mean(sum.vtY), mean(sum.vtX)};
  return hull;
}

template <class Coordinate>
ImgOwned<ImgConvexHullDomain2> HullOf(const void* array, int n) {
  using Vertex = ImgVertex2<Coordinate>;
  const std::span vertices = RequireVertices<Vertex>(array, n);
  if (n >= 3) return WithChain(vertices, [](auto chain) { return HullOfChain(chain, ImgRound<int>); });

  // A single vertex is both front and back, and so coincides with itself and gives a hull of one.
  const Vertex* const ends[] = {&vertices.front(), &vertices.back()};
  const auto coincide = [](double a, double b) { return std::abs(a - b) < kImgHullTolerance; };
  const bool isPoint = coincide(ends[0]->vtY, ends[1]->vtY) && coincide(ends[0]->vtX, ends[1]->vtX);
  return HullOfChain<Coordinate>({ends, isPoint ? 1u : 2u}, ImgTruncate<int>);
}

ImgOwned<ImgConvexHullDomain2> HullOfPolygon(const ImgPolygonDomain& polygon) {
  if (polygon.type == IMG_POLYGON_INT) return HullOf<int>(polygon.vertices, polygon.nVertices);
  ImgRequire(polygon.type == IMG_POLYGON_DOUBLE, IMG_ERR_DOMAIN_TYPE);
  return HullOf<double>(polygon.vertices, polygon.nVertices);
}

/// What hangs below the pieces lies inside them.
ImgOwned<ImgConvexHullDomain2> HullOfPieces(const ImgBoundList& root) {
  // All siblings are checked before any vertices are read, because one array can hold only one
  // coordinate type. The first pass covers the root, whose `poly` is used below.
  for (const ImgBoundList* node = &root; node; node = node->next) {
    ImgRequire(node->poly, IMG_ERR_DOMAIN_NULL);
    ImgRequire(node->poly->type == root.poly->type, IMG_ERR_DOMAIN_TYPE);
  }
  const auto hullOfAll = [&]<class Coordinate>(Coordinate) {
    std::vector<ImgVertex2<Coordinate>> all;
    for (const ImgBoundList* node = &root; node; node = node->next) {
      const std::span vertices = node->poly->Vertices<Coordinate>();
      all.insert(all.end(), vertices.begin(), vertices.end());
    }
    return HullOf<Coordinate>(all.data(), ImgCoordinate(std::ssize(all)));
  };
  if (root.poly->type == IMG_POLYGON_INT) return hullOfAll(int{});
  ImgRequire(root.poly->type == IMG_POLYGON_DOUBLE, IMG_ERR_DOMAIN_TYPE);
  return hullOfAll(double{});
}

ImgOwned<ImgConvexHullDomain2> HullOfObject(const ImgObject* object) {
  ImgRequire(object, IMG_ERR_OBJECT_NULL);
  switch (object->type) {
    // The traced outline lives until the recursive call returns, which is long enough because the
    // hull copies its vertices. Its repeated closing vertex drops out in the scan.
    case IMG_2D_DOMAINOBJ: return HullOfObject(ImgTry(ImgObjToBoundary, object, 0).Get());
    case IMG_2D_POLYGON: return HullOfPolygon(ImgRequireRecord<ImgPolygonDomain>(object, IMG_2D_POLYGON));
    default: return HullOfPieces(ImgRequireRecord<ImgBoundList>(object, IMG_BOUNDLIST));
  }
}

void RequireProper(const ImgConvexHullDomain2& hull) { ImgRequire(hull.nVertices >= 3, IMG_ERR_DEGENERATE); }

}  // namespace

ImgObject* ImgObjToConvexHull(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuardedKeeping<ImgObject>(err, [&](auto& result) {
    const ImgOwned hull = HullOfObject(object);
    // The result must be set before the check below, or a degenerate hull would not reach the
    // caller beside its error.
    result = ImgShapeObject(IMG_CONV_HULL, hull.Get());
    RequireProper(*hull);
  });
}

ImgConvexHullDomain2* ImgConvexHullFromVtx2(ImgVertexType vtxType, int n, const void* vertices,
                                            ImgErrorNum* err) {
  return ImgGuardedKeeping<ImgConvexHullDomain2>(err, [&](auto& hull) {
    // Repeats checks made further down, so that a bad count or null array is reported ahead of a
    // bad type.
    ImgRequire(n > 0, IMG_ERR_PARAM_DATA);
    ImgRequire(vertices, IMG_ERR_PARAM_NULL);
    ImgRequire(vtxType == IMG_VERTEX_I2 || vtxType == IMG_VERTEX_D2, IMG_ERR_PARAM_TYPE);
    hull = vtxType == IMG_VERTEX_I2 ? HullOf<int>(vertices, n) : HullOf<double>(vertices, n);
    RequireProper(*hull);
  });
}

int ImgConvHullMonotone2I(const ImgIVertex2* vertices, int n, int** indices, ImgErrorNum* err) {
  return Monotone(vertices, n, indices, err);
}

int ImgConvHullMonotone2D(const ImgDVertex2* vertices, int n, int** indices, ImgErrorNum* err) {
  return Monotone(vertices, n, indices, err);
}

int ImgConvHullMonotoneMakeChain2I(const ImgIVertex2** entries, int count, MathCompare compare) {
  return MakeChain(entries, count, compare);
}

int ImgConvHullMonotoneMakeChain2D(const ImgDVertex2** entries, int count, MathCompare compare) {
  return MakeChain(entries, count, compare);
}

int ImgConvHullMonotoneCCWI(const ImgIVertex2* const* entries, int candidate, int top, int below) {
  return IsNoCorner(entries, candidate, top, below);
}

int ImgConvHullMonotoneCCWD(const ImgDVertex2* const* entries, int candidate, int top, int below) {
  return IsNoCorner(entries, candidate, top, below);
}

int ImgConvHullMonotoneCmpIL(const void* first, const void* second) {
  return Compare<ImgIVertex2>(first, second);
}
int ImgConvHullMonotoneCmpDL(const void* first, const void* second) {
  return Compare<ImgDVertex2>(first, second);
}
// Exchanging the arguments reverses the whole order, lines within a column included.
int ImgConvHullMonotoneCmpIH(const void* first, const void* second) {
  return Compare<ImgIVertex2>(second, first);
}
int ImgConvHullMonotoneCmpDH(const void* first, const void* second) {
  return Compare<ImgDVertex2>(second, first);
}
