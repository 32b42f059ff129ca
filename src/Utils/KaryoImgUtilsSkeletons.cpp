// Thinning works on whole sets of pixels, never on single ones.

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "Utils/KaryoImgUtils.h"

namespace {

using Pixels = ImgDomainObjectPtr;
using Utils = KaryoImgUtils;

constexpr int kNumDirections = 8;
constexpr ImgIVertex2 kSteps[kNumDirections] = {
    Utils::MakeIVertex2(1, 0),   Utils::MakeIVertex2(1, -1), Utils::MakeIVertex2(0, -1),
    Utils::MakeIVertex2(-1, -1), Utils::MakeIVertex2(-1, 0), Utils::MakeIVertex2(-1, 1),
    Utils::MakeIVertex2(0, 1),   Utils::MakeIVertex2(1, 1),
};

/// A face is the direction in which the peeling advances; the other directions are seen from it.
constexpr int kFaces[] = {0, 2, 4, 6};
constexpr int kAhead = 0, kLeft = 2, kBack = 4, kRight = 6;

/// No skeleton is pruned that has this many pixels or fewer.
constexpr int kUnprunedArea = 2;

ImgIVertex2 transDir2D(int face, int direction) {
  if (std::ranges::count(kFaces, face) == 0) Utils::Fail("transDir: Unknown face direction");
  return dir2Coord2D((direction + face) % kNumDirections);
}

Pixels Moved(const Pixels& pixels, int face, int direction) {
  return Utils::Shift(pixels, transDir2D(face, direction));
}

/// The pixels that the face would peel although a diagonal neighbour hangs on them by its corner alone.
/// `advanced` is `pixels` moved one step ahead.
Pixels gaps2D(const Pixels& pixels, const Pixels& advanced, int face) {
  const Pixels shadow = Utils::Difference(advanced, pixels);
  const Pixels besideShadow = Utils::Union(Moved(shadow, face, kRight), Moved(shadow, face, kLeft));
  return Utils::Intersect(Utils::Difference(pixels, advanced), besideShadow);
}

/// `pixels` less the layer that the face exposes. What must not go, being one pixel thick or a bridge to a
/// corner, joins `kept` and stays.
Pixels Peeled(const Pixels& pixels, int face, Pixels& kept) {
  const Pixels advanced = Moved(pixels, face, kAhead);
  const Pixels covered = Utils::Intersect(pixels, advanced);
  const Pixels thin = Utils::Difference(pixels, Utils::Union(covered, Moved(covered, face, kBack)));
  kept = Utils::Union(Utils::Union(kept, thin), gaps2D(pixels, advanced, face));
  return Utils::Union(covered, kept);
}

}  // namespace

ImgIVertex2 dir2Coord2D(int direction) {
  if (direction < 0 || direction >= kNumDirections) Utils::Fail("dir2Coord2D: Unknown direction");
  return kSteps[direction];
}

ImgDomainObjectPtr KaryoImgUtils::ParallelSkeleton(const ImgDomainObjectPtr& domain) {
  const auto none = ImgCall<Pixels>(ImgMakeEmpty);
  // What one round keeps is pending through the next, so that its neighbours are still peeled against it.
  Pixels skeleton = none, pending = none;
  for (Pixels rest = domain; !ImgCall(ImgIsEmpty, rest);) {
    Pixels kept = none;
    for (const int face : kFaces) rest = Peeled(rest, face, kept);
    rest = Difference(rest, pending);
    skeleton = Union(skeleton, pending);
    pending = Difference(kept, pending);
  }
  return skeleton;
}

ImgDomainObjectPtr KaryoImgUtils::ExoSkeleton(const ImgDomainObjectPtr& domain) {
  return ParallelSkeleton(Difference(Pixels(ImgCall(ImgBoundingBox2I, domain)), domain));
}

ImgDomainObjectPtr KaryoImgUtils::PruneSkeleton(const ImgDomainObjectPtr& skeleton, int rounds) {
  Pixels pruned = skeleton;
  for (int round = 0; round < rounds && pruned.Area() > kUnprunedArea; ++round) {
    ImgDomainBuilder ends;
    for (const auto& [position, nConnected] : GetSkeletonNodes(pruned))
      if (nConnected == 1) ends.Merge(position.vtY, position.vtX, position.vtX);
    if (ends.Runs().empty()) break;
    pruned = Difference(pruned, ImgChecked([&] { return ends.Object(); }).Get());
  }
  return pruned;
}

std::vector<KaryoImgUtils::SkeletonNode> KaryoImgUtils::GetSkeletonNodes(const ImgDomainObjectPtr& skeleton) {
  std::vector<SkeletonNode> nodes;
  if (ImgIsEmptyObject(skeleton)) return nodes;
  for (auto [line, left, right] : ImgChecked([&] { return ImgRuns(ImgRequireDomain(skeleton)); }))
    for (int x = left; x <= right; ++x)
      if (const int runs = NConnectedNeighbours(skeleton, x, line); runs != 2)
        nodes.emplace_back(MakeIVertex2(x, line), runs);
  return nodes;
}

int KaryoImgUtils::NConnectedNeighbours(const ImgDomainObjectPtr& domain, int x, int y) {
  const double line = y, column = x;
  bool ring[kNumDirections];
  for (int i = 0; i < kNumDirections; ++i)
    ring[i] = ImgCall(ImgInsideDomain, domain, 0.0, line + kSteps[i].vtY, column + kSteps[i].vtX);

  int runs = 0;
  for (int i = 0; i < kNumDirections; ++i) runs += ring[i] && !ring[(i + 1) % kNumDirections];
  return runs;
}

int KaryoImgUtils::EulerNumberFromSkeletonNodes(const std::vector<SkeletonNode>& nodes) {
  int number = 3;
  for (const auto& [position, nConnected] : nodes) {
    if (nConnected != 1 && nConnected != 3 && nConnected != 4)
      Fail("Bad case in KaryoTransCutOverlap::EulerNumber");
    number += nConnected - 2;
  }
  return number;
}
