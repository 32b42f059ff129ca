// Small dense matrices. A failed check throws through KaryoImgUtils::Assert.
#pragma once

#include <vector>

using KaryoVector = std::vector<double>;

/// Indexed by row, then column.
using KaryoMatrix = std::vector<KaryoVector>;

/// The inverse of a square matrix, by Gauss-Jordan elimination with scaled row pivoting. Fails if it is
/// singular.
KaryoMatrix matrixInverse(KaryoMatrix a);

/// Cholesky's factor L of the matrix whose upper triangle `a` holds: what lies below L's diagonal goes to the
/// same places of `a`, and the diagonal to `diagonal`. Fails unless the matrix is positive definite.
void choldc(KaryoMatrix& a, int n, KaryoVector& diagonal);

/// Crout's LU decomposition in place, with scaled partial pivoting. Step j exchanged row j with `pivots[j]`;
/// `parity` is 1 after an even number of exchanges, else -1. A pivot of 0 is replaced by a tiny number.
void lu_decomp(int n, KaryoMatrix& a, std::vector<int>& pivots, double* parity);

/// Of a square matrix; tiny rather than 0 for most singular ones.
double matrixDeterminant(KaryoMatrix a);

double dotProduct(const KaryoVector& a, const KaryoVector& b);

KaryoMatrix multiply(const KaryoMatrix& a, const KaryoMatrix& b);

/// m x v. `product` has a place for each row already.
void multiply(KaryoVector* product, const KaryoMatrix& m, const KaryoVector& v);
