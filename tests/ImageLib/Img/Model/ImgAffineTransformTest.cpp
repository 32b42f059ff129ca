/*
 * Checks the affine transform functions on small matrices that can be worked by hand, and on
 * random ones multiplied by their own inverses. Calls that must succeed go through ImgTry, and
 * ErrorOf gives the code of a call that must fail.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "ImageLib/Img/Model/ImgAffineTransform.h"
#include "support/Shapes.h"

namespace {

constexpr ImgTransformType k2D = IMG_TRANSFORM_2D_AFFINE;

// Each argument is a row: two linear factors, then the translation. The last row stays 0, 0, 1, as
// an affine matrix needs.
ImgOwned<ImgAffineTransform> Transform(std::array<double, 3> x, std::array<double, 3> y) {
  const double last[] = {0, 0, 1};
  const double* rows[] = {x.data(), y.data(), last};
  return ImgTry(ImgAffineTransformFromMatrix, k2D, rows);
}

TEST(ImgAffineTransform, AProductAppliesItsFirstArgumentFirst) {
  const ImgOwned turn = ImgTry(ImgAffineTransformFromRotation, k2D, 0, 0, std::numbers::pi / 2);
  const ImgOwned mirror = ImgTry(ImgAffineTransformFromScale, k2D, -1, 1, 1);
  // The turn changes one sign and the mirror changes it back, giving {3, 2}. Mirroring first would
  // give {-3, -2}.
  const ImgOwned both = ImgTry(ImgAffineTransformProduct, turn.Get(), mirror.Get());
  EXPECT_EQ(ImgTry(ImgAffineTransformVertexF2, both.Get(), ImgFVertex2{2, 3}), (ImgFVertex2{3, 2}));
}

TEST(ImgAffineTransform, AnInverseUndoesItsTransform) {
  Random random(8);
  const auto row = [&] { return std::array{random.Real(-2, 2), random.Real(-2, 2), random.Real(-500, 500)}; };
  for (int round = 0; round < 100; ++round) {
    const auto x = row(), y = row();
    // Round 0 has zeros on the diagonal, which an inverse that never exchanges rows can't divide
    // by.
    const ImgOwned transform = round ? Transform(x, y) : Transform({0, 1, 5}, {1, 0, -3});
    const ImgOwned inverse = ImgTry(ImgAffineTransformInverse, transform.Get());
    const ImgOwned product = ImgTry(ImgAffineTransformProduct, transform.Get(), inverse.Get());
    EXPECT_TRUE(ImgTry(ImgAffineTransformIsIdentity, product.Get()));
  }
}

TEST(ImgAffineTransform, TheIdentityTestHasTwoTolerances) {
  EXPECT_TRUE(ImgTry(ImgAffineTransformIsIdentity, Transform({1, 0, 5e-7}, {0, 1, 0}).Get()));
  EXPECT_FALSE(ImgTry(ImgAffineTransformIsIdentity, Transform({1 + 2e-6, 0, 0}, {0, 1, 0}).Get()));
  EXPECT_FALSE(ImgTry(ImgAffineTransformIsIdentity, Transform({1, NAN, 0}, {0, 1, 0}).Get()));
  // The linear part may be off by 0 and the translation by 3, limits included. The next matrix
  // fails because its stray 1 is in the linear part.
  EXPECT_TRUE(ImgTry(ImgAffineTransformIsIdentityTol, Transform({1, 0, 0}, {0, 1, 3}).Get(), 0, 3));
  EXPECT_FALSE(ImgTry(ImgAffineTransformIsIdentityTol, Transform({1, 1, 0}, {0, 1, 0}).Get(), 0, 3));
}

TEST(ImgAffineTransform, RefusesSingularAndMismatchedTransforms) {
  // The second row is twice the first, so the determinant is 1 x 4 - 2 x 2 = 0.
  const ImgOwned flat = Transform({1, 2, 0}, {2, 4, 0});
  const ImgOwned solid = ImgTry(ImgMakeAffineTransform, IMG_TRANSFORM_3D_AFFINE);
  EXPECT_EQ(ErrorOf(ImgAffineTransformInverse, flat.Get()), IMG_ERR_TRANSFORM_DATA);
  EXPECT_EQ(ErrorOf(ImgAffineTransformProduct, flat.Get(), solid.Get()), IMG_ERR_TRANSFORM_TYPE);
  EXPECT_EQ(ErrorOf(ImgAffineTransformVertexD2, solid.Get(), ImgDVertex2{}), IMG_ERR_TRANSFORM_TYPE);
  EXPECT_EQ(ErrorOf(ImgMakeAffineTransform, IMG_TRANSFORM_2D_BASISFN), IMG_ERR_TRANSFORM_TYPE);
  EXPECT_EQ(ErrorOf(ImgAffineTransformCopy, nullptr), IMG_ERR_DOMAIN_NULL);
  EXPECT_EQ(ImgTry(ImgAffineTransformDimension, solid.Get()), 3);
}

}  // namespace
