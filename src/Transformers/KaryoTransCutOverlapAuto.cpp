// The click cut. Where two chromosomes cross, the outline has four inward corners around the crossing, and
// each chromosome is the outline with two opposite arms cut off between them.
#include <algorithm>
#include <utility>

#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "Transformers/KaryoTransCutOverlap.h"

namespace {

// The skeleton.
constexpr int kPruningPasses = 7;
// With fewer nodes than this, or a larger Euler number than the next limit, GetReferencePoint
// falls back on the click.
constexpr int kMinNodes = 4;
constexpr int kMaxEulerNumber = 1;
constexpr int kForkBranches = 3;
constexpr int kCrossingBranches = 4;
constexpr double kMaxForkDistance = 20;  ///< Closer forks are one crossing.

// The outline.
constexpr double kOutlineSpacing = 1;
constexpr int kCurvatureSmoothing = 10;
constexpr int kDistanceSmoothing = 5;
constexpr int kNumCorners = 4;
constexpr double kMaxCornerDistance = 30;

// A vertex scores its outer angle times its distance plus a bias, so corners near the crossing score lowest.
constexpr double kStraightAngle = 3.14159;
// Without the bias a vertex at distance 0 would score 0 whatever its angle. With it, an angle of
// 1.64 scores 41 at distance 5 and about 74 at distance 25, while a straight stretch at distance 5
// scores about 79.
constexpr double kDistanceBias = 20;

// The score must fall below a peak and rise above a valley by these factors before either counts.
constexpr double kFall = 0.8;
constexpr double kRise = 1.2;

/// The places of the pronounced minima of a circular list, from its lowest on.
std::vector<int> Valleys(const std::vector<double>& scores) {
  if (scores.empty()) return {};
  const int count = static_cast<int>(scores.size());
  // Starting at the lowest score makes the first valley certain, with no peak needed before it.
  // Among equal scores the first one is taken.
  const int start = static_cast<int>(std::ranges::min_element(scores) - scores.begin());

  std::vector<int> valleys{start};
  int peak = start, valley = start;
  bool rising = true;
  // The scores 10, 30, 20, 14, 18, 28 give the places 0 and 3. The 20 lies below 0.8 * 30 = 24 and
  // starts a fall, 14 becomes its valley, and 18 exceeds 1.2 * 14 = 16.8 and confirms it. A fall
  // still open at the end adds nothing, as it leads back to the start.
  for (int step = 1; step < count; ++step) {
    const int k = (start + step) % count;
    if (rising && scores[k] > scores[peak]) {
      peak = k;
    } else if (!rising && scores[k] < scores[valley]) {
      valley = k;
    } else if (rising && scores[peak] > kRise * scores[valley] && scores[k] < kFall * scores[peak]) {
      rising = false;
      valley = k;
    } else if (!rising && scores[valley] < kFall * scores[peak] && scores[k] > kRise * scores[valley]) {
      valleys.push_back(valley);
      rising = true;
      peak = k;
    }
  }
  return valleys;
}

}  // namespace

KaryoPieces KaryoTransCutOverlap::AutoCutOverlap(const KaryoSegObjectPtr& object,
                                                 const ImgPolygonPtr& click) {
  const ImgFVertex2 reference = GetReferencePoint(object, click);
  // Even spacing makes a step in the index a step in length, so the smoothing covers a like
  // stretch everywhere.
  const auto outline =
      ImgCall<ImgPolygonPtr>(ImgPolyEquispace, object->MetaBoundary().GetPolygon(0), 1, kOutlineSpacing, 0);
  std::vector<double> curvature = KaryoImgUtils::PolyCurvature(outline);
  KaryoImgUtils::smoothCircularList(curvature, kCurvatureSmoothing);
  std::vector<double> distance = DistGuidePointToContour(reference, outline);
  KaryoImgUtils::smoothCircularList(distance, kDistanceSmoothing);

  const std::vector<ImgFVertex2> corners = CutPointsFromDistanceAndCurvature(outline, curvature, distance);
  // CutByClick takes a single domain as a failed cut.
  if (std::ssize(corners) < kNumCorners) return {object->MetaDomain()};
  const auto arm = [&](int i) { return std::pair(corners[i], corners[(i + 1) % kNumCorners]); };
  const auto withoutArms = [&](int first, int second) {
    return KaryoPixelsOf(RemoveContourSegment(RemoveContourSegment(outline, arm(first)), arm(second)),
                         IMG_POLYFILL_SIMPLE);
  };
  // The corners come in outline order, so arms 0 and 2 lie opposite each other, as do 1 and 3. The
  // area between the four corners stays in both results. Arm 3 runs from the last corner round to
  // the first.
  return {withoutArms(0, 2), withoutArms(1, 3)};
}

ImgFVertex2 KaryoTransCutOverlap::GetReferencePoint(const KaryoSegObjectPtr& object,
                                                    const ImgPolygonPtr& click) {
  const ImgFVertex2 point = click.GetPoint(0);
  const ImgDomainObjectPtr skeleton = KaryoImgUtils::ParallelSkeleton(object->MetaDomain());
  const Nodes nodes = KaryoImgUtils::GetSkeletonNodes(KaryoImgUtils::PruneSkeleton(skeleton, kPruningPasses));
  if (std::ssize(nodes) < kMinNodes || KaryoImgUtils::EulerNumberFromSkeletonNodes(nodes) > kMaxEulerNumber)
    return point;

  const Nodes crossings = FindCon4Points(nodes);
  if (crossings.empty()) return point;
  const auto distance = [&](const KaryoImgUtils::SkeletonNode& node) {
    return KaryoImgUtils::EuclideanDistance(node.position, point);
  };
  // Both vertex types hold vtY before vtX, so the binding must name y first. At equal distances
  // the first entry wins, which puts a true four-branch node before a midpoint.
  const auto [y, x] = std::ranges::min(crossings, {}, distance).position;
  return {.vtY = static_cast<float>(y), .vtX = static_cast<float>(x)};
}

// A crossing may show in the skeleton as two forks a short way apart. Forks at (10, 10) and (10,
// 20) are 10 apart, below the limit of 20, and give a crossing at (10, 15). Neighbours are sought
// in the full list, since the copy has already lost its forks.
KaryoTransCutOverlap::Nodes KaryoTransCutOverlap::FindCon4Points(const Nodes& nodes) {
  Nodes crossings = nodes;
  std::erase_if(crossings, [](const auto& node) { return node.nConnected != kCrossingBranches; });
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    if (nodes[i - 1].nConnected != kForkBranches || nodes[i].nConnected != kForkBranches) continue;
    const ImgIVertex2 a = nodes[i - 1].position, b = nodes[i].position;
    if (KaryoImgUtils::EuclideanDistance(a, b) < kMaxForkDistance)
      crossings.push_back({{.vtY = (a.vtY + b.vtY) / 2, .vtX = (a.vtX + b.vtX) / 2}, kCrossingBranches});
  }
  return crossings;
}

// The closing vertex gets an entry too, so that place k in the list belongs to vertex k of the
// outline.
std::vector<double> KaryoTransCutOverlap::DistGuidePointToContour(ImgFVertex2 point,
                                                                  const ImgPolygonPtr& outline) {
  std::vector<double> distances;
  for (int i = 0; i < outline.NumPoints(); ++i)
    distances.push_back(KaryoImgUtils::EuclideanDistance(point, outline.GetPoint(i)));
  return distances;
}

std::vector<ImgFVertex2> KaryoTransCutOverlap::CutPointsFromDistanceAndCurvature(
    const ImgPolygonPtr& outline, const std::vector<double>& curvature, const std::vector<double>& distance) {
  std::vector<double> scores;
  // The last entry belongs to the closing vertex, which would count the first one twice in a
  // circular list. Writing k + 1 on the left keeps an empty list from wrapping around.
  for (std::size_t k = 0; k + 1 < curvature.size(); ++k)
    scores.push_back((kStraightAngle - 2 * curvature[k]) * (kDistanceBias + distance[k]));

  std::vector<ImgFVertex2> corners;
  // Distance is tested only after the search, because Valleys needs the unbroken circle of scores
  // to tell peaks from valleys.
  for (const int k : Valleys(scores))
    if (distance[k] < kMaxCornerDistance) corners.push_back(outline.GetPoint(k));
  return corners;
}

ImgPolygonPtr KaryoTransCutOverlap::RemoveContourSegment(const ImgPolygonPtr& outline,
                                                         std::pair<ImgFVertex2, ImgFVertex2> ends) {
  const int count = outline.NumPoints() - 1;  // The last vertex only closes the outline.
  const auto vertex = [&](int k) { return outline.GetPoint(k % count); };
  // Counts the steps from origin to the target, past the end of the outline if need be; 0 also
  // stands for no match. Exact comparison works because the ends are copies of outline vertices.
  const auto stepsTo = [&](ImgFVertex2 target, int origin, int fewest) {
    for (int steps = fewest; steps < count; ++steps)
      if (vertex(origin + steps) == target) return steps;
    return 0;
  };
  const int start = stepsTo(ends.first, 0, 0);
  // Starting one step on keeps the search from matching the start vertex itself.
  const int skipped = stepsTo(ends.second, start, 1);

  // The closing vertex takes the place of the one just before the start.
  const int last = count - skipped;
  // With 8 distinct vertices, a start at 2 and an end at 5, skipped is 3 and last is 5, so the
  // result is 2, 5, 6, 7, 0, 2.
  ImgPolygonPtr result(last + 1);
  for (int i = 0; i <= last; ++i) {
    const ImgFVertex2 point = i == 0 || i == last ? ends.first : vertex(start + skipped + i - 1);
    result.SetPoint(i, point.vtX, point.vtY);
  }
  return result;
}
