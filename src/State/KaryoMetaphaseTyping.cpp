// Telling chromosomes from clusters and from everything else, by size and shape.
#include <algorithm>

#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "State/KaryoMetaphase.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr int kChromosomesPerCell = 46;

// An object's size is its area over the expected area of a chromosome, and its solidity is its area over its
// hull's. Debris is small, a nucleus is large and solid, and a cluster leaves much of its hull empty.
constexpr double kMinSizeBySolidity = 0.2;
constexpr double kMaxSizeBySolidity2 = 4.0;
constexpr double kMaxClusterSolidity = 0.8;
constexpr double kMinClusterSizeByHollowness = 0.4;

/// A long chord of the hull, as a part of its perimeter, and a large bay, as a part of a chromosome's area.
constexpr double kLongChordFraction = 0.1;
constexpr double kLargeBayFraction = 0.15;

constexpr double kOutlineSpacing = 1.0;
constexpr int kCurvatureSmoothingPasses = 20;
constexpr double kMinClusterCurvature = 1.15 * 3.14159;

/// The sum of the positive curvature along the outline.
double PositiveCurvature(const KaryoSegObject& object) {
  const ImgPolygonPtr outline = object.MetaBoundary().GetPolygon(0);
  const auto even = ImgCall<ImgPolygonPtr>(ImgPolyEquispace, outline, 1, kOutlineSpacing, 0);
  std::vector<double> curvature = KaryoImgUtils::PolyCurvature(even);
  KaryoImgUtils::smoothCircularList(curvature, kCurvatureSmoothingPasses);

  double sum = 0;
  for (double value : curvature) sum += std::max(value, 0.0);
  return sum;
}

/// Whether the outline has more arms and bays than one bent chromosome. The cheapest test comes first.
bool IsBranched(const KaryoSegObject& object, double expectedArea) {
  const ImgObjectPtr hull = object.ConvexHull();
  return ImgCall(KaryoImgUtils::ImgNumCVHChordsByRelativeLength, hull, kLongChordFraction) > 1 &&
         ImgCall(KaryoImgUtils::ImgAnalyzeCVHBaysByRelativeArea, object.MetaDomain(), hull, expectedArea,
                 kLargeBayFraction) &&
         PositiveCurvature(object) > kMinClusterCurvature;
}

}  // namespace

int KaryoMetaphase::MedianAutoObjectArea() const {
  if (!fMedianAutoObjectArea.IsValid() && !AutoUntypedObjects().empty()) {
    std::vector<int> areas;
    for (const auto& object : AutoUntypedObjects()) areas.push_back(object->Area());
    std::ranges::sort(areas, std::greater());
    fMedianAutoObjectArea = areas[std::min<std::size_t>(areas.size(), kChromosomesPerCell) / 2];
  }
  return fMedianAutoObjectArea.Value();
}

KaryoSegObject::TypeTag KaryoMetaphase::ObjectType(const KaryoSegObjectPtr& object) const {
  const double area = object->Area();
  const double solidity = area / object->AreaConvexHull();
  const double meanArea = static_cast<double>(ThresholdDomainArea()) / kChromosomesPerCell;
  const double expectedArea = (meanArea + MedianAutoObjectArea()) / 2;
  const double size = area / expectedArea;

  if (area > KaryoSegObject::kMaxChromosomeArea || size * solidity < kMinSizeBySolidity ||
      size * solidity * solidity > kMaxSizeBySolidity2)
    return KaryoSegObject::kOther;
  const bool hollow = solidity < kMaxClusterSolidity && (1 - solidity) * size > kMinClusterSizeByHollowness;
  return hollow && IsBranched(*object, expectedArea) ? KaryoSegObject::kCluster : KaryoSegObject::kChromosome;
}
