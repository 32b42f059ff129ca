// Circular cross-correlation of 2-D arrays, laid out and sized as MathFourier.h says.
#pragma once

#include "ImageLib/Math/MathFourier.h"

/// Replaces `a` by C[y][x] = nX x nY x the sum of a[y' + y][x' + x] x b[y'][x'], indices wrapping around, and
/// `b` by its spectrum. A peak at (x, y) means that `a` is `b` moved by x columns and y lines.
MathStatus MathCrossCorrelate2D(double** a, double** b, int nX, int nY);

/// The greatest value of a correlation over the shifts -sX <= x < sX and -sY <= y < sY, where 0 <= sX <= nX
/// and 0 <= sY <= nY. Among equals the first wins: lines in the order 0, 1, ..., -1, -2, ... and within a
/// line columns 0, -1, 1, -2, ... Any of the three results may be null.
void MathCrossCorrPeakXY(int* peakX, int* peakY, double* peakValue, const double* const* correlation, int nX,
                         int nY, int sX, int sY);
