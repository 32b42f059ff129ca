/*
 * Makes, fills, combines and applies affine transforms, doing the 2-D algebra on a plain 3 x 3
 * copy of the matrix. MatrixOf takes that copy and Store writes one back; both pass through
 * Require2D, which is where null and 3-D transforms are refused. The functions that build from a
 * scale, rotation or matrix make an identity first and then apply the matching Set function to it.
 * Failures raised inside are turned into error codes by ImgGuarded and its relatives. Product and
 * Inverse use the keeping variant, so a record assigned before a failure still reaches the caller.
 */
#include "ImageLib/Img/Model/ImgAffineTransform.h"

#include <array>
#include <cmath>
#include <optional>

#include "ImageLib/Img/Model/ImgAllocate.h"

namespace {

// Every transform is allocated as 4 x 4, even a 2-D one, which uses just the upper left 3 x 3.
constexpr int kSide = 4;
constexpr int kSide2D = 3;
constexpr double kIdentityTolerance = 1e-6;

using Matrix2D = std::array<std::array<double, kSide2D>, kSide2D>;
constexpr Matrix2D kIdentity2D{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

const ImgAffineTransform& Require2D(const ImgAffineTransform* transform) {
  ImgRequire(transform, IMG_ERR_DOMAIN_NULL);
  ImgRequire(transform->Is2D(), IMG_ERR_TRANSFORM_TYPE);
  return *transform;
}

Matrix2D MatrixOf(const ImgAffineTransform* transform) {
  Matrix2D m;
  for (int row = 0; row < kSide2D; ++row)
    std::copy_n(Require2D(transform).matrix[row], kSide2D, m[row].begin());
  return m;
}

// Leaves the fourth row and column as they are. The transform is checked before the first row is
// written, so a refused one is unchanged. Require2D returns a const reference, but the elements
// behind the double** remain writable through it.
void Store(ImgAffineTransform* transform, const Matrix2D& m) {
  for (int row = 0; row < kSide2D; ++row) std::ranges::copy(m[row], Require2D(transform).matrix[row]);
}

/// A new transform of the type, given its matrix by `set(transform, arguments...)`.
template <class Set, class... Arguments>
ImgAffineTransform* MakeAndSet(ImgTransformType type, ImgErrorNum* err, Set set, Arguments... arguments) {
  return ImgGuarded(err, [&] {
    ImgOwned transform = ImgTry(ImgMakeAffineTransform, type);
    // When `set` refuses, as the scale and rotation setters do for a 3-D type, ImgCheck leaves the
    // lambda and the handle disposes of the new transform.
    ImgCheck(set(transform.Get(), arguments...));
    return transform;
  });
}

/// Gauss-Jordan elimination with partial pivoting; nothing for a singular matrix.
std::optional<Matrix2D> Inverse(Matrix2D m) {
  // Takes every row step that m takes. For {0, 2, 0}, {4, 0, 0}, {0, 0, 1} the first step swaps
  // the top rows, leaving 4, 2, 1 on the diagonal; dividing the swapped identity by these gives
  // {0, 0.25, 0}, {0.5, 0, 0}, {0, 0, 1}.
  Matrix2D inverse = kIdentity2D;
  for (int k = 0; k < kSide2D; ++k) {
    int best = k;
    for (int row = k + 1; row < kSide2D; ++row)
      if (std::abs(m[row][k]) > std::abs(m[best][k])) best = row;
    std::swap(m[k], m[best]);
    std::swap(inverse[k], inverse[best]);

    const double pivot = m[k][k];
    // Rejects zero, subnormal, infinite and NaN pivots alike. The test is absolute, so a tiny but
    // normal pivot still passes.
    if (!std::isnormal(pivot)) return std::nullopt;
    for (int row = 0; row < kSide2D; ++row) {
      if (row == k) continue;
      const double factor = m[row][k] / pivot;
      for (int column = 0; column < kSide2D; ++column) {
        // The cleared element is set to exactly 0, not left to rounding. The factor was computed
        // beforehand, so overwriting it does no harm.
        m[row][column] = column == k ? 0 : m[row][column] - factor * m[k][column];
        inverse[row][column] -= factor * inverse[k][column];
      }
    }
  }
  // The pivots are divided out only now. Later steps subtract rows that hold 0 in the earlier
  // pivot columns, so each diagonal element is still the pivot that passed the test.
  for (int row = 0; row < kSide2D; ++row)
    for (double& element : inverse[row]) element /= m[row][row];
  return inverse;
}

}  // namespace

ImgAffineTransform* ImgMakeAffineTransform(ImgTransformType type, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    // Relies on the eight affine types being numbered consecutively, 1 to 8; the empty, basis
    // function and mesh types fall outside.
    ImgRequire(IMG_TRANSFORM_2D_AFFINE <= type && type <= IMG_TRANSFORM_3D_NOSHEAR, IMG_ERR_TRANSFORM_TYPE);
    ImgOwned transform = ImgAllocateRecord<ImgAffineTransform>(type);
    ImgRequire(MemDouble2Calloc(&transform->matrix, kSide, kSide) == MEM_ERR_NONE, IMG_ERR_MEM_ALLOC);
    for (int i = 0; i < kSide; ++i) transform->matrix[i][i] = 1;
    return transform;
  });
}

int ImgAffineTransformDimension(const ImgAffineTransform* transform, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&] {
    ImgRequire(transform, IMG_ERR_PARAM_NULL);
    if (transform->Is2D()) return 2;
    ImgRequire(IMG_TRANSFORM_3D_AFFINE <= transform->type && transform->type <= IMG_TRANSFORM_3D_NOSHEAR,
               IMG_ERR_TRANSFORM_TYPE);
    return 3;
  });
}

ImgErrorNum ImgAffineTransformScaleSet(ImgAffineTransform* transform, double sx, double sy, double) {
  return ImgStatusOf([&] { Store(transform, {{{sx, 0, 0}, {0, sy, 0}, {0, 0, 1}}}); });
}

ImgAffineTransform* ImgAffineTransformFromScale(ImgTransformType type, double sx, double sy, double sz,
                                                ImgErrorNum* err) {
  return MakeAndSet(type, err, ImgAffineTransformScaleSet, sx, sy, sz);
}

ImgErrorNum ImgAffineTransformRotationSet(ImgAffineTransform* transform, double, double, double rz) {
  // With rz at a quarter turn c is 0 and s is 1, up to rounding, so the point x = 1, y = 0 goes to
  // x = 0, y = 1.
  const double c = std::cos(rz), s = std::sin(rz);
  return ImgStatusOf([&] { Store(transform, {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}}); });
}

ImgAffineTransform* ImgAffineTransformFromRotation(ImgTransformType type, double rx, double ry, double rz,
                                                   ImgErrorNum* err) {
  return MakeAndSet(type, err, ImgAffineTransformRotationSet, rx, ry, rz);
}

ImgErrorNum ImgAffineTransformMatrixSet(ImgAffineTransform* transform, const double* const* matrix) {
  return ImgStatusOf([&] {
    ImgRequire(transform, IMG_ERR_DOMAIN_NULL);
    ImgRequire(matrix, IMG_ERR_PARAM_DATA);
    // The dimension plus one is the side to copy, 3 or 4. Require2D is not used here, which is
    // what lets 3-D transforms be filled and copied.
    const int side = ImgTry(ImgAffineTransformDimension, transform) + 1;
    for (int row = 0; row < side; ++row) std::copy_n(matrix[row], side, transform->matrix[row]);
  });
}

ImgAffineTransform* ImgAffineTransformFromMatrix(ImgTransformType type, const double* const* matrix,
                                                 ImgErrorNum* err) {
  // Checked before anything is allocated; the setter repeats the check for those who call it
  // directly.
  if (matrix) return MakeAndSet(type, err, ImgAffineTransformMatrixSet, matrix);
  ImgReport(err, IMG_ERR_PARAM_DATA);
  return nullptr;
}

ImgAffineTransform* ImgAffineTransformCopy(const ImgAffineTransform* transform, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(transform, IMG_ERR_DOMAIN_NULL);
    return ImgTry(ImgAffineTransformFromMatrix, ImgTransformType{transform->type}, transform->matrix);
  });
}

ImgAffineTransform* ImgAffineTransformProduct(const ImgAffineTransform* first,
                                              const ImgAffineTransform* second, ImgErrorNum* err) {
  return ImgGuardedKeeping<ImgAffineTransform>(err, [&](auto& product) {
    ImgRequire(first && second, IMG_ERR_DOMAIN_NULL);
    ImgRequire(first->type == second->type, IMG_ERR_TRANSFORM_TYPE);
    product = ImgTry(ImgMakeAffineTransform, ImgTransformType{first->type});
    // Must follow the assignment to `product`: a shared type other than the general 2-D one is
    // meant to return the identity beside the error. Differing types fail earlier, before there is
    // a record.
    ImgRequire(first->type == IMG_TRANSFORM_2D_AFFINE, IMG_ERR_TRANSFORM_TYPE);

    // Vectors are columns, so `first`, then `second` is the matrix product second * first.
    // Doubling followed by a shift of 3 along x has the top row {2, 0, 3} and takes x = 1 to 5;
    // the other order would give 8.
    Matrix2D m{};
    for (int row = 0; row < kSide2D; ++row)
      for (int column = 0; column < kSide2D; ++column)
        for (int k = 0; k < kSide2D; ++k) m[row][column] += first->matrix[k][column] * second->matrix[row][k];
    Store(product.Get(), m);
  });
}

ImgAffineTransform* ImgAffineTransformInverse(const ImgAffineTransform* transform, ImgErrorNum* err) {
  return ImgGuardedKeeping<ImgAffineTransform>(err, [&](auto& result) {
    // Null and 3-D transforms fail here, before a record exists. A singular one gets past this
    // line with an empty optional, so the copy made next is what accompanies the error.
    const std::optional inverse = Inverse(MatrixOf(transform));
    result = ImgTry(ImgAffineTransformCopy, transform);
    ImgRequire(inverse.has_value(), IMG_ERR_TRANSFORM_DATA);
    Store(result.Get(), *inverse);
  });
}

int ImgAffineTransformIsIdentityTol(const ImgAffineTransform* transform, double linearTolerance,
                                    double translationTolerance, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&] {
    const Matrix2D m = MatrixOf(transform);
    for (int row = 0; row < kSide2D; ++row) {
      for (int column = 0; column < kSide2D; ++column) {
        // The first two elements of the last column are the shifts in x and y; the corner element
        // below them is held to the linear tolerance.
        const double tolerance = column == 2 && row < 2 ? translationTolerance : linearTolerance;
        // Phrased as a negated <= so that a NaN, for which every comparison is false, counts as
        // not the identity.
        if (!(std::abs(m[row][column] - kIdentity2D[row][column]) <= tolerance)) return 0;
      }
    }
    return 1;
  });
}

int ImgAffineTransformIsIdentity(const ImgAffineTransform* transform, ImgErrorNum* err) {
  return ImgAffineTransformIsIdentityTol(transform, kIdentityTolerance, kIdentityTolerance, err);
}

ImgDVertex2 ImgAffineTransformVertexD2(const ImgAffineTransform* transform, ImgDVertex2 vertex,
                                       ImgErrorNum* err) {
  return ImgGuarded(err, ImgDVertex2{}, [&] { return Require2D(transform).Map(vertex); });
}

ImgFVertex2 ImgAffineTransformVertexF2(const ImgAffineTransform* transform, ImgFVertex2 vertex,
                                       ImgErrorNum* err) {
  // The sums are done in doubles and rounded to float once, at the end. A failure arrives here as
  // (0, 0) with `err` already set.
  const ImgDVertex2 image = ImgAffineTransformVertexD2(transform, {vertex.vtY, vertex.vtX}, err);
  return {static_cast<float>(image.vtY), static_cast<float>(image.vtX)};
}
