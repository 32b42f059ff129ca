/*
 * Measures polygons, resamples them at equal distances and turns them into chains of neighbouring
 * pixels. Length and Equispaced walk the vertices segment by segment in double precision, after
 * Unwrapped has cut off the extra repeats. ImgOutlinePixels works on rounded vertices and joins
 * them with StepTo. ImgRequireSoundPolygon has to run before resampling or stepping, because the
 * conversions to int and the sizes reserved there depend on its limits.
 */
#include "ImageLib/Img/Ops/ImgPolygon.h"

#include "ImageLib/Img/Model/ImgGreyConvert.h"

namespace {

constexpr double kMinSpacing = 0.5;
constexpr double kMinIntSpacing = 1;

/// What a polygon of 8-neighbours has room for beyond its closed outline and its wrap.
constexpr int kSpareVertices = 10;

std::int64_t StepsBetween(ImgIVertex2 a, ImgIVertex2 b) {
  // The number of steps to an 8-neighbour, since a diagonal step covers both axes: from (0, 0) to
  // (3, -7) it is 7. The difference is taken in 64 bits because that of two ints may not fit an
  // int.
  return std::max(std::abs(std::int64_t{b.vtY} - a.vtY), std::abs(std::int64_t{b.vtX} - a.vtX));
}

/// The vertices without the repeats beyond the one that closes the polygon.
template <class Vertex>
std::span<Vertex> Unwrapped(std::span<Vertex> vertices, int wrap) {
  // Wraps 0 and 1 remove nothing; wrap 3 on 12 vertices leaves 10. A wrap beyond the vertex count
  // leaves an empty path, which callers must allow for.
  return vertices.first(vertices.size() - std::min<std::size_t>(std::max(wrap - 1, 0), vertices.size()));
}

struct Segment {
  template <class Vertex>
  Segment(Vertex from, Vertex to)
      : start(ImgConvertVertex<double>(from)),
        dy(to.vtY - start.vtY),
        dx(to.vtX - start.vtX),
        length(std::sqrt(dy * dy + dx * dx)) {}

  // Needs a length above 0, because it divides by it.
  ImgDVertex2 PointAt(double distance) const {
    return {start.vtY + dy * distance / length, start.vtX + dx * distance / length};
  }

  // Declared in the order of initialisation: the differences read `start`, and `length` reads both
  // differences.
  ImgDVertex2 start;
  double dy, dx, length;
};

template <class Vertex>
double Length(std::span<Vertex> path) {
  double length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Segment(path[i - 1], path[i]).length;
  return length;
}

template <class Coordinate>
ImgOwned<ImgPolygonDomain> Equispaced(std::span<ImgVertex2<Coordinate>> vertices, int wrap, double spacing) {
  const std::span path = Unwrapped(vertices, wrap);
  const double nSpacings = Length(path) / spacing;
  std::vector<ImgVertex2<Coordinate>> points;
  points.reserve(ImgTruncate(nSpacings + 2));
  // Taken from `vertices`, not from `path`, which a large wrap can leave empty.
  points.push_back(vertices.front());

  // The distance from the start of the current segment to the next point. It stays above 0, so a
  // segment of length 0 never enters the inner loop and PointAt does not divide by zero.
  double toNextPoint = spacing;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Segment segment(path[i - 1], path[i]);
    for (; toNextPoint <= segment.length; toNextPoint += spacing)
      points.push_back(ImgConvertVertex<Coordinate>(segment.PointAt(toNextPoint)));
    // Carries the remainder over the corner. With spacing 4 and segments of 6 and 5, the first
    // gives a point at 4 and leaves 2; the second gives one at 2 and leaves 1.
    toNextPoint -= segment.length;
  }
  // In that example 1 is less than 2, so the end, 3 past the last point, is added. A path that
  // comes out even leaves a full spacing here, and its end is not repeated.
  if (toNextPoint < spacing / 2) points.push_back(path.back());
  return ImgWrappedPolygon(points, wrap, std::ssize(vertices) + ImgTruncate(nSpacings + wrap));
}

/// One coordinate of a digital line: its offset from the start after each of `nSteps` steps over `distance`.
class SteppedOffset {
 public:
  SteppedOffset(int distance, int nSteps) : fDistance(distance), fSteps(nSteps) {}

  /// On lines of many thousand steps single precision can skip a pixel, which would let a fill leak; hence
  /// the limits, which keep each step to a neighbour and the end within reach.
  int Next(int step) {
    const float ideal = static_cast<float>(step) * static_cast<float>(fDistance) / static_cast<float>(fSteps);
    const int stepsLeft = fSteps - step;
    // Depends on the previous offset, so steps must be passed as 1, 2, 3 and so on. The limits
    // cannot cross as long as the distance is no larger than the number of steps, which StepTo
    // ensures by using the larger of the two distances.
    return fOffset = std::clamp(ImgRound(ideal), std::max(fOffset - 1, fDistance - stepsLeft),
                                std::min(fOffset + 1, fDistance + stepsLeft));
  }

 private:
  int fDistance, fSteps, fOffset = 0;
};

/// Extends `pixels` in a digital line from its last one to `end`.
void StepTo(std::vector<ImgIVertex2>& pixels, ImgIVertex2 end) {
  // A copy, because adding pixels may move the vector's storage. `pixels` must not be empty.
  const ImgIVertex2 start = pixels.back();
  const int nSteps = static_cast<int>(StepsBetween(start, end));
  SteppedOffset dy(end.vtY - start.vtY, nSteps), dx(end.vtX - start.vtX, nSteps);
  // Stops one step short, and the end itself is appended exactly. With no steps nothing is added,
  // so repeated vertices leave no duplicate pixel.
  for (int step = 1; step < nSteps; ++step)
    pixels.push_back({start.vtY + dy.Next(step), start.vtX + dx.Next(step)});
  if (nSteps > 0) pixels.push_back(end);
}

}  // namespace

std::int64_t ImgRequireSoundPolygon(const ImgPolygonDomain& polygon, bool closed) {
  ImgRequire(polygon.nVertices > 0 && polygon.vertices, IMG_ERR_PARAM_DATA);
  return ImgWithVertices(polygon, [&](auto vertices) {
    std::int64_t nSteps = 0;
    // Starting from the last vertex makes the first round count the way back. The corners (0, 0),
    // (0, 4), (4, 4), (4, 0) give 16 steps closed and 12 open.
    ImgIVertex2 previous = ImgConvertVertex<int>(closed ? vertices.back() : vertices.front());
    for (const auto vertex : vertices) {
      // Has to precede the conversion, which is meaningful only for a coordinate that fits an int.
      ImgRequire(ImgRoundsToInt(vertex.vtY) && ImgRoundsToInt(vertex.vtX), IMG_ERR_PARAM_DATA);
      const ImgIVertex2 pixel = ImgConvertVertex<int>(vertex);
      nSteps += StepsBetween(std::exchange(previous, pixel), pixel);
    }
    ImgRequire(nSteps <= kImgMaxOutlineSteps, IMG_ERR_PARAM_DATA);
    return nSteps;
  });
}

double ImgPolyLength(const ImgPolygonDomain* polygon, int wrap, ImgErrorNum* err) {
  return ImgGuarded(err, -1.0, [&] {
    ImgRequire(wrap >= 0, IMG_ERR_PARAM_DATA);
    ImgRequire(polygon, IMG_ERR_DOMAIN_NULL);
    if (!polygon->HasKnownType()) return 0.0;
    return ImgWithVertices(*polygon, [&](auto vertices) { return Length(Unwrapped(vertices, wrap)); });
  });
}

ImgPolygonDomain* ImgPolyEquispace(const ImgPolygonDomain* polygon, int wrap, double spacing, int,
                                   ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(polygon, IMG_ERR_DOMAIN_NULL);
    // The lower limit also keeps the spacing above 0, without which the inner loop of Equispaced
    // would not end.
    const double minSpacing = polygon->type == IMG_POLYGON_INT ? kMinIntSpacing : kMinSpacing;
    ImgRequire(wrap >= 0 && spacing >= minSpacing && polygon->HasKnownType(), IMG_ERR_PARAM_DATA);
    ImgRequireSoundPolygon(*polygon, false);
    return ImgWithVertices(*polygon, [&](auto vertices) { return Equispaced(vertices, wrap, spacing); });
  });
}

std::vector<ImgIVertex2> ImgOutlinePixels(const ImgPolygonDomain& polygon, bool closed) {
  std::vector<ImgIVertex2> pixels;
  // A chain of n steps has n + 1 pixels.
  pixels.reserve(ImgRequireSoundPolygon(polygon, closed) + 1);
  ImgWithVertices(polygon, [&](auto vertices) {
    pixels.push_back(ImgConvertVertex<int>(vertices.front()));
    // The first vertex comes round again here but is 0 steps away, so it adds nothing.
    for (const auto vertex : vertices) StepTo(pixels, ImgConvertVertex<int>(vertex));
  });
  // Ends on a repeat of the first pixel, unless the outline is already back there.
  if (closed) StepTo(pixels, pixels.front());
  return pixels;
}

ImgObject* ImgPolyTo8Polygon(const ImgPolygonDomain* polygon, int wrap, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(polygon, IMG_ERR_DOMAIN_NULL);
    ImgRequire(wrap >= 0, IMG_ERR_PARAM_DATA);
    if (polygon->type == IMG_EMPTY_OBJ) return ImgEmptyObject();
    ImgRequire(polygon->HasKnownType(), IMG_ERR_OBJECT_TYPE);

    const std::vector<ImgIVertex2> pixels = ImgOutlinePixels(*polygon, wrap > 0);
    // For a closed outline the second term is 0, as its last pixel is its first. For an open one
    // it only enlarges the room by the way back; no such pixels are added.
    const std::int64_t closedSteps = std::ssize(pixels) - 1 + StepsBetween(pixels.back(), pixels.front());
    return ImgShapeObject(IMG_2D_POLYGON,
                          ImgWrappedPolygon(pixels, wrap, closedSteps + wrap + kSpareVertices).Get());
  });
}
