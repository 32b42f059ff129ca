// The discrete Fourier transform of real 2-D arrays, in place. An array is nY line pointers to nX doubles
// each.
//
// A real array's spectrum F(v, u) is Hermitian, so the half of it with u <= nX / 2 is all of it, and fits the
// array: line v holds F(v, 0) to F(v, nX / 2 - 1), each as its real and then its imaginary part. The two
// columns u = 0 and u = nX / 2, each Hermitian in itself, share the first place as F(v, 0) + i F(v, nX / 2).
#pragma once

enum MathStatus : int {
  MATH_ERR_NONE = 0,
  MATH_ERR_ALLOC = 1,  ///< There is no memory for the transform's tables and scratch lines.
  MATH_ERR_PARAM = 3,  ///< A null array or a side that MathFourTakesSide refuses; nothing was changed.
};

inline constexpr int kMathFourMinSide = 8;
inline constexpr int kMathFourMaxSide = 1 << 20;

/// The largest power of two that an int holds.
inline constexpr unsigned kMathMaxPowerOfTwo = 1u << 30;

/// The exponent of the smallest power of two that is not below `n`. The power itself goes to `power`, which
/// may be null. An `n` above kMathMaxPowerOfTwo has no such power in an int: the result is -1, and `power` is
/// left as it was.
int MathBitNextPowerOfTwo(int* power, unsigned n);

/// Whether `side` is a power of two from kMathFourMinSide to kMathFourMaxSide.
bool MathFourTakesSide(int side);

/// Replaces an array by its spectrum, unnormalised.
MathStatus MathFourReal2D(double** data, int nX, int nY);

/// Replaces a spectrum by its array, unnormalised: there and back multiplies by nX x nY.
MathStatus MathFourRealInv2D(double** data, int nX, int nY);

/// Multiplies the spectrum `a` by the complex conjugate of the spectrum `b`, frequency by frequency.
MathStatus MathFourCrossPower2D(double** a, const double* const* b, int nX, int nY);
