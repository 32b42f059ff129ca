/*
 * Compares the library's skeleton with a slow thinning on sets of pixels, then checks what is
 * derived from a skeleton: its nodes, Euler number, pruning and the exo-skeleton. NaiveSkeleton
 * supplies the expected picture for random shapes, while the other tests use small figures that
 * can be counted by hand. Rectangles are written as width, height, first column and first line.
 */
#include <gmock/gmock.h>

#include "Utils/KaryoImgUtils.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

using testing::UnorderedElementsAre;
using Utils = KaryoImgUtils;

/// The thinning rule, stated for single pixels.
PixelSet NaiveSkeleton(PixelSet rest) {
  PixelSet skeleton, pending;
  while (!rest.empty()) {
    PixelSet kept;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, -1}, {-1, 0}, {0, 1}}) {
      // A copy for each direction, so that every pixel of a pass is judged on the same state,
      // whatever has been erased meanwhile.
      const PixelSet before = rest;
      for (const Pixel pixel : before) {
        const auto has = [&, dx = dx, dy = dy](int ahead, int aside) {
          return before.contains(
              {pixel.line + ahead * dy + aside * dx, pixel.column + ahead * dx + aside * dy});
        };
        if (has(-1, 0)) continue;
        // A border pixel stays if nothing lies ahead of it, or if a neighbour diagonally behind
        // has no pixel beside this one to join it. Once kept, it also survives the later
        // directions of the round.
        if (!has(1, 0) || (has(-1, 1) && !has(0, 1)) || (has(-1, -1) && !has(0, -1))) kept.insert(pixel);
        if (!kept.contains(pixel)) rest.erase(pixel);
      }
    }
    // Pixels kept in the previous round leave only now, so they have supported their neighbours
    // for one more round. Newly kept ones are still in `rest`, so the loop cannot end with any
    // pending.
    for (const Pixel pixel : pending) {
      rest.erase(pixel);
      kept.erase(pixel);
      skeleton.insert(pixel);
    }
    pending = kept;
  }
  return skeleton;
}

std::vector<int> NodeCounts(const ImgDomainObjectPtr& skeleton) {
  std::vector<int> counts;
  for (const auto& node : Utils::GetSkeletonNodes(skeleton)) counts.push_back(node.nConnected);
  return counts;
}

TEST(Skeletons, AgreeWithThinningPixelByPixel) {
  Random random(6);
  for (int round = 0; round < 100; ++round) {
    const Object shape = round % 5 ? random.Shape() : Rectangle(random.Box());
    ASSERT_EQ(Picture(Utils::ParallelSkeleton(shape.Get()).Get()),
              Picture(ShapeOf(NaiveSkeleton(PixelsOf(shape.Get())))))
        << Picture(shape);
  }
  EXPECT_EQ(Utils::ParallelSkeleton(ImgEmptyObject().Get())->type, IMG_EMPTY_OBJ);
  // The first pass erases column 0; the next finds nothing above columns 1 and 2 and keeps both.
  // In the upright line below, nothing lies ahead in the first pass, so all three stay.
  EXPECT_EQ(PixelsOf(Utils::ParallelSkeleton({3, 1, 0, 0})), (PixelSet{{0, 1}, {0, 2}}));
  EXPECT_EQ(Utils::ParallelSkeleton({1, 3, 0, 0}).Area(), 3);
}

TEST(Skeletons, ACrossHasFourEndsAndItsCrossing) {
  const ImgDomainObjectPtr skeleton =
      Utils::ParallelSkeleton(Utils::Union({61, 7, -30, -3}, {7, 61, -3, -30}));
  EXPECT_THAT(NodeCounts(skeleton), UnorderedElementsAre(1, 1, 1, 1, 4));
  const std::vector nodes = Utils::GetSkeletonNodes(skeleton);
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes[2].position, (ImgIVertex2{0, 0}));
  EXPECT_EQ(Utils::EulerNumberFromSkeletonNodes(nodes), 1);
}

TEST(Skeletons, TheExoSkeletonRunsBetweenTheParts) {
  const ImgDomainObjectPtr skeleton = Utils::ExoSkeleton(Utils::Union({2, 9, 0, 0}, {2, 9, 5, 0}));
  EXPECT_THAT(PixelsOf(skeleton), testing::AllOf(testing::SizeIs(testing::Ge(7u)),
                                                 testing::Each(testing::Field(&Pixel::column, 3))));
  EXPECT_TRUE(Utils::ExoSkeleton({4, 4, 0, 0}).IsEmpty());
}

TEST(Skeletons, EachRoundOfPruningShortensEveryBranchByOnePixel) {
  // Both ends go in each round, 10 - 2 * 3 = 4, but the line does not vanish: 10 stops at 2 and 3
  // at 1.
  const struct { int length, rounds, left; } cases[] = {{10, 0, 10}, {10, 3, 4}, {10, INT_MAX, 2}, {3, 5, 1}};
  for (const auto [length, rounds, left] : cases)
    EXPECT_EQ(Utils::PruneSkeleton({length, 1, 0, 0}, rounds).Area(), left) << length << ", " << rounds;

  const ImgDomainObjectPtr lasso = Shape({".#....", "#.####", ".#...."}).Get();
  EXPECT_EQ(Utils::EulerNumberFromSkeletonNodes(Utils::GetSkeletonNodes(lasso)), 3);
  EXPECT_EQ(Picture(Utils::PruneSkeleton(lasso, INT_MAX).Get()), Picture({".#.", "#.#", ".#."}));
}

TEST(Skeletons, NeighboursCountAsRunsAroundTheRing) {
  // Diagonal contact does not join a run: the pixels above and to the right of the centre count as
  // 2 while the corner between them is empty. A full ring has no gap and counts as 0.
  const std::pair<Object, int> cases[] = {{Shape({"###", "#.#", "###"}), 0},
                                          {Shape({"##.", "#..", "#.."}), 1},
                                          {Shape({"..#", "..#", "..#"}), 1},
                                          {Shape({".#.", "..#", "..."}), 2},
                                          {Shape({".#.", "###", ".#."}), 4}};
  for (const auto& [shape, runs] : cases)
    EXPECT_EQ(Utils::NConnectedNeighbours(shape.Get(), 1, 1), runs) << Picture(shape);
  EXPECT_FAILS(Utils::EulerNumberFromSkeletonNodes(Utils::GetSkeletonNodes({1, 1, 0, 0})),
               "Bad case in KaryoTransCutOverlap::EulerNumber");
  EXPECT_FAILS(dir2Coord2D(8), "dir2Coord2D: Unknown direction");
}

}  // namespace
