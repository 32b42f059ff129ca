// Affine transforms and their algebra. Every function that returns a transform returns a new one at link
// count 0. A 3-D transform can be made, copied and given a matrix; the rest refuse it with
// IMG_ERR_TRANSFORM_TYPE.
#pragma once

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgObject.h"

enum ImgTransformType : int {
  IMG_TRANSFORM_EMPTY = 0,
  IMG_TRANSFORM_2D_AFFINE = 1,
  IMG_TRANSFORM_2D_REG = 2,
  IMG_TRANSFORM_2D_TRANS = 3,
  IMG_TRANSFORM_2D_NOSHEAR = 4,
  IMG_TRANSFORM_3D_AFFINE = 5,
  IMG_TRANSFORM_3D_REG = 6,
  IMG_TRANSFORM_3D_TRANS = 7,
  IMG_TRANSFORM_3D_NOSHEAR = 8,
  IMG_TRANSFORM_2D_BASISFN = 9,
  IMG_TRANSFORM_2D5_BASISFN = 10,
  IMG_TRANSFORM_3D_BASISFN = 11,
  IMG_TRANSFORM_2D_MESH = 12,
  IMG_TRANSFORM_2D5_MESH = 13,
  IMG_TRANSFORM_3D_MESH = 14,
  IMG_TRANSFORM_2D_CMESH = 16,
  IMG_TRANSFORM_3D_CMESH = 17,
};

/// A 2-D transform is the upper left 3 x 3 block of the 4 x 4 matrix, applied to the column vector (x, y, 1).
struct ImgAffineTransform : ImgCoreDomain {
  double** matrix;

  bool Is2D() const { return IMG_TRANSFORM_2D_AFFINE <= type && type <= IMG_TRANSFORM_2D_NOSHEAR; }

  /// The image of a point under a 2-D transform.
  ImgDVertex2 Map(ImgDVertex2 point) const {
    const auto row = [&](const double* m) { return m[0] * point.vtX + m[1] * point.vtY + m[2]; };
    return {.vtY = row(matrix[1]), .vtX = row(matrix[0])};
  }
};

/// The identity of one of the eight affine types.
ImgAffineTransform* ImgMakeAffineTransform(ImgTransformType type, ImgErrorNum* err);

/// 2 or 3; 0 on failure.
int ImgAffineTransformDimension(const ImgAffineTransform* transform, ImgErrorNum* err);

/// A scaling about the origin; `sz` is not used.
ImgErrorNum ImgAffineTransformScaleSet(ImgAffineTransform* transform, double sx, double sy, double sz);
ImgAffineTransform* ImgAffineTransformFromScale(ImgTransformType type, double sx, double sy, double sz,
                                                ImgErrorNum* err);

/// A rotation about the origin by `rz` radians, from the x axis towards the y axis; `rx` and `ry` are not
/// used.
ImgErrorNum ImgAffineTransformRotationSet(ImgAffineTransform* transform, double rx, double ry, double rz);
ImgAffineTransform* ImgAffineTransformFromRotation(ImgTransformType type, double rx, double ry, double rz,
                                                   ImgErrorNum* err);

/// Reads 3 rows of 3 for a 2-D type and 4 rows of 4 for a 3-D one.
ImgErrorNum ImgAffineTransformMatrixSet(ImgAffineTransform* transform, const double* const* matrix);
ImgAffineTransform* ImgAffineTransformFromMatrix(ImgTransformType type, const double* const* matrix,
                                                 ImgErrorNum* err);

ImgAffineTransform* ImgAffineTransformCopy(const ImgAffineTransform* transform, ImgErrorNum* err);

/// `first`, then `second`. Two transforms of one type other than IMG_TRANSFORM_2D_AFFINE give an identity,
/// which the caller releases, beside IMG_ERR_TRANSFORM_TYPE.
ImgAffineTransform* ImgAffineTransformProduct(const ImgAffineTransform* first,
                                              const ImgAffineTransform* second, ImgErrorNum* err);

/// A singular transform gives a useless record, which the caller releases, beside IMG_ERR_TRANSFORM_DATA.
ImgAffineTransform* ImgAffineTransformInverse(const ImgAffineTransform* transform, ImgErrorNum* err);

/// 1 when no element is further from the identity's than its tolerance; the short form allows 1e-6.
int ImgAffineTransformIsIdentityTol(const ImgAffineTransform* transform, double linearTolerance,
                                    double translationTolerance, ImgErrorNum* err);
int ImgAffineTransformIsIdentity(const ImgAffineTransform* transform, ImgErrorNum* err);

/// The image of a vertex, computed in double precision; (0, 0) on failure.
ImgDVertex2 ImgAffineTransformVertexD2(const ImgAffineTransform* transform, ImgDVertex2 vertex,
                                       ImgErrorNum* err);
ImgFVertex2 ImgAffineTransformVertexF2(const ImgAffineTransform* transform, ImgFVertex2 vertex,
                                       ImgErrorNum* err);
