/*
 * Measures outlines: distances between vertices, edge lengths and bays of a convex hull, and the
 * curvature along a closed polygon. Perimeter and chord count both rest on one list of edge
 * lengths, which is empty for an unsuitable hull, so that they return 0 then. A list of values
 * such as the curvatures can be smoothed in place as a ring.
 */
#include <cmath>
#include <numeric>

#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// Five decimals only: stored features and classifiers rely on these very values.
constexpr double kHalfTurn = 3.14159, kFullTurn = 6.28318;

/// Curvature is taken between the vertices this many steps before and after.
constexpr int kCurvatureReach = 2;

/// A bay no more than `kIgnoredBaySpan` wide or high is a ripple of the outline.
constexpr int kMaxBays = 1000, kIgnoredBaySpan = 2;

double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

float Direction(ImgFVertex2 from, ImgFVertex2 to) { return std::atan2(to.vtY - from.vtY, to.vtX - from.vtX); }

/// The lengths of a hull's edges, the closing one last; none of an unsuitable object.
std::vector<double> EdgeLengths(const ImgObject& hull, ImgErrorNum* err) {
  std::span<const ImgIVertex2> corners;
  const ImgErrorNum status = ImgStatusOf([&] {
    const auto& domain = ImgRequireRecord<ImgConvexHullDomain2>(&hull, IMG_CONV_HULL);
    ImgRequire(domain.vtxType == IMG_VERTEX_I2, IMG_ERR_VALUES_TYPE);
    corners = domain.Vertices<int>();
  });
  // Success leaves `err` as it was, so a caller that wants it reset must do so first, as the chord
  // count does.
  if (status != IMG_ERR_NONE) ImgReport(err, status);

  std::vector<double> lengths(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i)
    lengths[i] = KaryoImgUtils::EuclideanDistance(corners[i], corners[(i + 1) % corners.size()]);
  return lengths;
}

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

}  // namespace

double KaryoImgUtils::EuclideanDistance(const ImgFVertex2& a, const ImgFVertex2& b) {
  return Length(a.vtX - b.vtX, a.vtY - b.vtY);
}

double KaryoImgUtils::EuclideanDistance(const ImgIVertex2& a, const ImgIVertex2& b) {
  // Widened before subtracting, as the difference of two distant ints can overflow.
  return Length(static_cast<double>(a.vtX) - b.vtX, static_cast<double>(a.vtY) - b.vtY);
}

double KaryoImgUtils::EuclideanDistance(const ImgIVertex2& a, const ImgFVertex2& b) {
  return EuclideanDistance(ImgConvertVertex<float>(a), b);
}

double KaryoImgUtils::ImgCVHPerimeter(const ImgObjectPtr& hull, ImgErrorNum* err) {
  return Sum(EdgeLengths(*hull, err));
}

int KaryoImgUtils::ImgNumCVHChordsByRelativeLength(const ImgObjectPtr& hull, double fraction,
                                                   ImgErrorNum* err) {
  ImgReport(err, IMG_ERR_NONE);
  const std::vector<double> lengths = EdgeLengths(*hull, err);
  const double limit = fraction * Sum(lengths);
  return static_cast<int>(std::ranges::count_if(lengths, [&](double length) { return length > limit; }));
}

// True when the biggest bay and all the rest together each exceed `large`. With areas of 900 and
// 1100 and a relative area of 0.1, `large` is 100: bays of 250 in all pass if the biggest has 140,
// leaving 110, but not if it has 160, leaving 90.
bool KaryoImgUtils::ImgAnalyzeCVHBaysByRelativeArea(const ImgDomainObjectPtr& domain,
                                                    const ImgObjectPtr& hull, double referenceArea,
                                                    double relativeArea, ImgErrorNum* err) {
  if (hull->type != IMG_CONV_HULL) {
    ImgReport(err, IMG_ERR_OBJECT_TYPE);
    return false;
  }
  const ImgDomainObjectPtr bays =
      Difference(ImgCall<ImgDomainObjectPtr>(ImgConvexHullToObj, hull, IMG_2D_DOMAINOBJ), domain);
  const int total = bays.Area();
  const double large = (domain.Area() + referenceArea) * relativeArea / 2;
  // Two parts cannot both exceed `large` when their total is below twice that, so the labelling is
  // spared.
  if (2 * large > total) return false;

  int biggest = 0;
  for (const ImgDomainObjectPtr& bay : Label(bays, kMaxBays, kIgnoredBaySpan, IMG_CONNECT_8))
    biggest = std::max(biggest, bay.Area());
  return biggest > large && total - biggest > large;
}

std::vector<double> KaryoImgUtils::PolyCurvature(const ImgPolygonPtr& polygon) {
  // The last point is left out, being taken as a repeat of the first that closes the polygon.
  const int count = polygon.NumPoints() - 1;
  const auto vertex = [&](std::int64_t i) { return polygon.GetPoint(static_cast<int>((i + count) % count)); };

  std::vector<double> curvature(std::max(count, 0));
  for (int i = 0; i < count; ++i) {
    const ImgFVertex2 here = vertex(i);
    // The path runs from the later vertex through this one to the earlier. For (0, 0), (2, 0), (2,
    // 2) in x, y the directions are 3.142 and -1.571; their difference of 4.712 is brought to
    // -1.571 and then halved to -0.785.
    double turn = Direction(here, vertex(i - kCurvatureReach)) - Direction(vertex(i + kCurvatureReach), here);
    while (turn < -kHalfTurn) turn += kFullTurn;
    while (turn > kHalfTurn) turn -= kFullTurn;
    curvature[i] = turn / 2;
  }
  return curvature;
}

void KaryoImgUtils::smoothCircularList(std::vector<double>& list, int passes) {
  if (list.size() < 2) return;
  std::vector<double> before(list.size() + 2);
  for (int pass = 0; pass < passes; ++pass) {
    // The padded copy closes the ring and keeps a pass from reading its own results: 6, 0, 0, 0
    // becomes 2, 2, 0, 2.
    before.front() = list.back();
    *std::ranges::copy(list, before.begin() + 1).out = list.front();
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = (before[i] + before[i + 1] + before[i + 2]) / 3.0;
  }
}
