/*
 * Correlates two real arrays through their spectra, and searches a correlation for its peak among
 * shifts of either sign.
 */
#include "ImageLib/Math/MathCrossCorrelate.h"

#include <initializer_list>

MathStatus MathCrossCorrelate2D(double** a, double** b, int nX, int nY) {
  if (!b) return MATH_ERR_PARAM;
  if (const MathStatus status = MathFourReal2D(a, nX, nY)) return status;
  if (const MathStatus status = MathFourReal2D(b, nX, nY)) return status;
  // The status can be dropped: both transforms have already accepted the sizes and the arrays.
  MathFourCrossPower2D(a, b, nX, nY);
  return MathFourRealInv2D(a, nX, nY);
}

void MathCrossCorrPeakXY(int* peakX, int* peakY, double* peakValue, const double* const* correlation, int nX,
                         int nY, int sX, int sY) {
  int bestX = 0, bestY = 0;
  double best = correlation[0][0];
  const auto searchLine = [&](int y) {
    const double* line = correlation[y < 0 ? y + nY : y];
    for (int distance = 0; distance < sX; ++distance) {
      for (const int x : {distance, -distance - 1}) {
        const double value = line[x < 0 ? x + nX : x];
        // The strict comparison keeps the first of equal values.
        if (value > best) best = value, bestX = x, bestY = y;
      }
    }
  };
  for (int y = 0; y < sY; ++y) searchLine(y);
  for (int y = -1; y >= -sY; --y) searchLine(y);

  if (peakX) *peakX = bestX;
  if (peakY) *peakY = bestY;
  if (peakValue) *peakValue = best;
}
