/*
 * Small dense linear algebra on matrices stored as vectors of rows: inversion, Cholesky and LU
 * decomposition, determinant and products. Inverse and determinant take their matrix by value and
 * work in that copy, whereas the two decompositions overwrite the caller's matrix. The determinant
 * is read off the LU decomposition; the inverse uses neither decomposition but eliminates in
 * place.
 */
#include "Utils/KaryoMatrix.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "Utils/KaryoImgUtils.h"

namespace {

/// Stands in for a 0 that LU decomposition would divide by.
constexpr double kTiny = 2.938736052218037e-39;

int Size(const auto& sequence) { return static_cast<int>(sequence.size()); }

int NumColumns(const KaryoMatrix& m) { return m.empty() ? 0 : Size(m.front()); }

/// The first row from `k` on whose element in column `k` is the greatest share of the rest of that row.
int GaussJordanPivot(const KaryoMatrix& a, int k) {
  int pivot = -1;
  double greatest = 0;
  for (int i = k; i < Size(a); ++i) {
    double sum = 0;
    for (int j = k; j < Size(a); ++j) sum += std::abs(a[i][j]);
    // A row of zeros gives 0 / 0, a NaN that the comparison never picks; if no row qualifies, the
    // matrix is singular and the assertion fails.
    const double share = std::abs(a[i][k]) / sum;
    if (share > greatest) greatest = share, pivot = i;
  }
  KaryoImgUtils::Assert(pivot >= 0, "matrixInverse - sup != 0.0");
  return pivot;
}

/// The exchange step on the element (k, k).
void Exchange(KaryoMatrix& a, int k) {
  const double pivot = a[k][k];
  for (int j = 0; j < Size(a); ++j) {
    if (j == k) continue;
    a[k][j] = -a[k][j] / pivot;
    for (int i = 0; i < Size(a); ++i)
      if (i != k) a[i][j] += a[k][j] * a[i][k];
  }
  // Column k is divided last, because the loop above still needs its old values.
  for (KaryoVector& row : a) row[k] /= pivot;
  a[k][k] = 1 / pivot;
}

/// What brings the greatest magnitude of a row to 1.
double RowScale(const KaryoVector& row) {
  double greatest = 0;
  for (const double value : row) greatest = std::max(greatest, std::abs(value));
  return 1 / (greatest == 0 ? kTiny : greatest);
}

}  // namespace

// Where no rows need exchanging, as in {{2, 1}, {4, 4}}, the steps lead to {{0.5, -0.5}, {2, 2}}
// and then to the inverse {{1, -0.25}, {-1, 0.5}}.
KaryoMatrix matrixInverse(KaryoMatrix a) {
  std::vector<int> pivots(a.size());
  for (int k = 0; k < Size(a); ++k) {
    pivots[k] = GaussJordanPivot(a, k);
    a[k].swap(a[pivots[k]]);
    Exchange(a, k);
  }
  // Rows exchanged in the input are columns exchanged in the inverse, put back from the last
  // exchange to the first.
  for (int k = Size(a) - 1; k >= 0; --k)
    for (KaryoVector& row : a) std::swap(row[k], row[pivots[k]]);
  return a;
}

// Reads the diagonal and upper triangle of `a` and writes the factor below the diagonal, with the
// factor's own diagonal going to `diagonal`. {{4, 2}, {2, 5}} gives 2 and 2 there, and 1 below.
void choldc(KaryoMatrix& a, int n, KaryoVector& diagonal) {
  for (int i = 0; i < n; ++i) {
    const auto remainder = [&](int j) {
      double rest = a[i][j];
      for (int k = i - 1; k >= 0; --k) rest -= a[i][k] * a[j][k];
      return rest;
    };
    const double square = remainder(i);
    KaryoImgUtils::Assert(square > 0, "cholds - matrix is in not positve-definite");
    diagonal[i] = std::sqrt(square);
    for (int j = i + 1; j < n; ++j) a[j][i] = remainder(j) / diagonal[i];
  }
}

void lu_decomp(int n, KaryoMatrix& a, std::vector<int>& pivots, double* parity) {
  KaryoVector scales(n);
  std::transform(a.begin(), a.begin() + n, scales.begin(), RowScale);
  *parity = 1;

  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < std::min(i, j); ++k) a[i][j] -= a[i][k] * a[k][j];

    int pivot = j;
    double greatest = 0;
    for (int i = j; i < n; ++i) {
      const double weight = scales[i] * std::abs(a[i][j]);
      if (weight >= greatest) greatest = weight, pivot = i;
    }
    pivots[j] = pivot;
    if (pivot != j) {
      a[j].swap(a[pivot]);
      // The row moved down takes its scale along; that of the row now at j is not needed again.
      scales[pivot] = scales[j];
      *parity = -*parity;
    }

    if (a[j][j] == 0) a[j][j] = kTiny;
    for (int i = j + 1; i < n; ++i) a[i][j] *= 1 / a[j][j];
  }
}

double matrixDeterminant(KaryoMatrix a) {
  KaryoImgUtils::Assert(Size(a) == NumColumns(a), "matrixDeterminant");
  std::vector<int> pivots(a.size());
  double determinant = 0;
  // Starts the product at 1 or -1 by the parity of the row exchanges. {{1, 2}, {3, 4}} exchanges
  // once, leaves 3 and 2/3 on the diagonal and gives -2.
  lu_decomp(Size(a), a, pivots, &determinant);
  for (int i = 0; i < Size(a); ++i) determinant *= a[i][i];
  return determinant;
}

double dotProduct(const KaryoVector& a, const KaryoVector& b) {
  KaryoImgUtils::Assert(a.size() == b.size(), "dotProduc");
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

KaryoMatrix multiply(const KaryoMatrix& a, const KaryoMatrix& b) {
  KaryoImgUtils::Assert(Size(b) == NumColumns(a), "multiply A");
  KaryoMatrix product(a.size(), KaryoVector(NumColumns(b)));
  for (int i = 0; i < Size(a); ++i) {
    KaryoImgUtils::Assert(Size(a[i]) == Size(b), "multiply B");
    for (int k = 0; k < Size(b); ++k)
      for (int j = 0; j < NumColumns(b); ++j) product[i][j] += a[i][k] * b[k][j];
  }
  return product;
}

// `product` must already have an element for each row of `m`, and must not be `v` itself, which is
// read again for each row.
void multiply(KaryoVector* product, const KaryoMatrix& m, const KaryoVector& v) {
  KaryoImgUtils::Assert(Size(v) == NumColumns(m), "multiply C");
  for (int i = 0; i < Size(m); ++i) {
    KaryoImgUtils::Assert(Size(m[i]) == NumColumns(m), "multiply D");
    (*product)[i] = dotProduct(m[i], v);
  }
}
