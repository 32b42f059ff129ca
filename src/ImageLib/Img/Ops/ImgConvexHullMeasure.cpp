// What is taken from a finished hull: its pixels and its narrowest direction.
#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "ImageLib/Img/Ops/ImgPolygon.h"

namespace {

// The null check has to come first, because the next check reads the type tag through the pointer.
const ImgConvexHullDomain2& RequireHull(const ImgConvexHullDomain2* hull) {
  ImgRequire(hull, IMG_ERR_DOMAIN_NULL);
  ImgRequire(hull->type == IMG_CONVHULL_DOMAIN_2D, IMG_ERR_DOMAIN_TYPE);
  return *hull;
}

const ImgConvexHullDomain2& RequireHull(const ImgObject* object) {
  return RequireHull(&ImgRequireRecord<ImgConvexHullDomain2>(object, IMG_CONV_HULL));
}

/// Bresenham's line, with both its ends.
template <class Visit>
void ForEachPixelOfEdge(ImgIVertex2 pixel, ImgIVertex2 end, Visit&& visit) {
  // Vertices are written {y, x}. From {0, 0} to {1, 3} the error starts at 1 and the visits are
  // {0, 0}, {0, 1}, {1, 2} and {1, 3}. A step moves at most one pixel along each axis, so no line
  // between the ends is skipped.
  const int dx = std::abs(end.vtX - pixel.vtX), stepX = end.vtX > pixel.vtX ? 1 : -1;
  const int dy = std::abs(end.vtY - pixel.vtY), stepY = end.vtY > pixel.vtY ? 1 : -1;
  visit(pixel);
  for (int error = dy < dx ? dx / 2 : -(dy / 2); pixel != end; visit(pixel)) {
    const bool movesX = error > -dx, movesY = error < dy;
    pixel = {pixel.vtY + movesY * stepY, pixel.vtX + movesX * stepX};
    error += movesY * dx - movesX * dy;
  }
}

// Needs at least one vertex. Only the outermost pixels of each line are kept, so a dent in the
// side of an outline would be filled across; for a convex one that is exactly the interior with
// its border.
ImgOwned<ImgIntervalDomain> ScanConverted(std::span<const ImgIVertex2> vertices) {
  ImgIBox2 box = kImgEmptyBox;
  for (auto [y, x] : vertices) box = box.Union({x, y, x, y});
  std::vector<ImgRun> runs(ImgExtent(box.yMin, box.yMax), {0, INT_MAX, INT_MIN});

  // Starting from the last vertex makes the first edge the one that closes the outline.
  ImgIVertex2 previous = vertices.back();
  for (const ImgIVertex2 vertex : vertices) {
    ForEachPixelOfEdge(std::exchange(previous, vertex), vertex, [&](ImgIVertex2 pixel) {
      ImgRun& run = runs[pixel.vtY - box.yMin];
      run = {pixel.vtY, std::min(run.left, pixel.vtX), std::max(run.right, pixel.vtX)};
    });
  }
  return ImgDomainOfRuns(runs, box);
}

// Takes each edge in turn as a base and measures how far the farthest vertex lies from it; the
// edge with the least such width gives the angle. For {0, 0}, {0, 4}, {2, 4}, {2, 0} the widths
// are 2, 4, 2, 4, and the strict comparison keeps the first edge, so the angle is 0.
template <class Vertex>
double NarrowestAngle(std::span<Vertex> vertices) {
  double narrowest = INFINITY;
  ImgDVertex2 direction{0, 0};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // As `start` holds doubles, the differences below are taken in double and cannot overflow for
    // integer vertices.
    const ImgDVertex2 start = ImgConvertVertex<double>(vertices[i]);
    const Vertex end = vertices[(i + 1) % vertices.size()];
    const double dy = end.vtY - start.vtY, dx = end.vtX - start.vtX;
    // A repeated vertex gives an edge without a direction.
    if (std::abs(dy) <= kImgHullTolerance && std::abs(dx) <= kImgHullTolerance) continue;

    // The cross product is base times height, so dividing the largest one by the edge's length
    // leaves the width.
    double area = 0;
    for (auto [y, x] : vertices) area = std::max(area, std::abs(dx * (y - start.vtY) - dy * (x - start.vtX)));
    if (const double width = area / std::sqrt(dx * dx + dy * dy); width < narrowest) {
      narrowest = width;
      direction = {dy, dx};
    }
  }
  // Still infinite when no edge was long enough, as when all vertices coincide.
  ImgRequire(narrowest < INFINITY, IMG_ERR_DOMAIN_DATA);
  return std::atan2(direction.vtY, direction.vtX);
}

// The vertex type is checked before the vertices are read as `Coordinate`. Failure returns 0.0,
// which is also a valid angle, so only `err` tells them apart.
template <class Coordinate>
double MwrAngle(const ImgConvexHullDomain2* hull, ImgVertexType vtxType, ImgErrorNum* err) {
  return ImgGuarded(err, 0.0, [&] {
    ImgRequire(RequireHull(hull).vtxType == vtxType, IMG_ERR_DOMAIN_DATA);
    return NarrowestAngle(hull->Vertices<Coordinate>());
  });
}

}  // namespace

ImgObject* ImgConvexHullToObj(const ImgObject* hull, ImgObjectType type, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const ImgConvexHullDomain2& domain = RequireHull(hull);
    ImgRequire(domain.HasKnownVertexType(), IMG_ERR_PARAM_TYPE);
    ImgRequire(type == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    return ImgTry(ImgConvexHullToPixDomObj, &domain);
  });
}

ImgObject* ImgConvexHullToPixDomObj(const ImgConvexHullDomain2* hull, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(RequireHull(hull).HasKnownVertexType(), IMG_ERR_PARAM_TYPE);
    const ImgIVertex2* vertices = static_cast<const ImgIVertex2*>(hull->vertices);
    // Declared outside the branch because `vertices` may point into it until the conversion below
    // is done.
    std::vector<ImgIVertex2> rounded;
    if (hull->vtxType == IMG_VERTEX_D2) {
      for (const ImgDVertex2 vertex : hull->Vertices<double>())
        rounded.push_back(ImgConvexHullVtxD2ToI2(vertex, hull->centroid));
      vertices = rounded.data();
    }
    return ImgDomainObject(ImgTry(ImgConvexVtxPolyToItvDom, hull->nVertices, vertices).Get());
  });
}

// Rounds each coordinate away from the centroid, so that none moves inwards: with the centre at 5,
// 2.3 becomes 2 and 7.3 becomes 8.
ImgIVertex2 ImgConvexHullVtxD2ToI2(ImgDVertex2 vertex, ImgDVertex2 centroid) {
  const auto awayFrom = [](double centre, double value) {
    return ImgTruncate(value < centre ? std::floor(value) : std::ceil(value));
  };
  return {awayFrom(centroid.vtY, vertex.vtY), awayFrom(centroid.vtX, vertex.vtX)};
}

ImgIntervalDomain* ImgConvexVtxPolyToItvDom(int n, const ImgIVertex2* vertices, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const ImgOwned polygon = ImgTry(ImgMakePolygonDomain, IMG_POLYGON_INT, n, vertices, n, 0);
    ImgRequireSoundPolygon(*polygon, true);
    return ScanConverted(polygon->Vertices<int>());
  });
}

double ImgMwrAngle(const ImgObject* hull, ImgErrorNum* err) {
  return ImgGuarded(err, 0.0, [&] {
    const ImgConvexHullDomain2& domain = RequireHull(hull);
    // Any type other than IMG_VERTEX_I2 goes to the double variant, whose own check refuses it
    // unless it is IMG_VERTEX_D2.
    return ImgTry(domain.vtxType == IMG_VERTEX_I2 ? ImgMwrAngleConvHull2I : ImgMwrAngleConvHull2D, &domain);
  });
}

double ImgMwrAngleConvHull2I(const ImgConvexHullDomain2* hull, ImgErrorNum* err) {
  return MwrAngle<int>(hull, IMG_VERTEX_I2, err);
}

double ImgMwrAngleConvHull2D(const ImgConvexHullDomain2* hull, ImgErrorNum* err) {
  return MwrAngle<double>(hull, IMG_VERTEX_D2, err);
}
