// Histograms of grey values, and the choice of a threshold from one.
#pragma once

#include "ImageLib/Img/Model/ImgHistogramDomain.h"

/// A new histogram with int bins of a 2-D object's numeric values; those outside the bins are not counted.
/// With `nBins` 0 it starts at the least value and has a bin for each grey level up to the greatest, and for
/// unsigned bytes the bin size is then 1. A bin size of 0, and more than 256 bins for unsigned bytes, are
/// refused with IMG_ERR_PARAM_DATA. An empty object gives an empty object. `err` is written only on failure.
ImgObject* ImgHistogramObj(const ImgObject* object, int nBins, double origin, double binSize,
                           ImgErrorNum* err);

/// The sum of the bins, and the index of the first largest one; both 0 for what is no histogram.
double ImgHistogramBinSum(const ImgHistogramDomain* histogram);
int ImgHistogramBinMax(const ImgHistogramDomain* histogram);

enum ImgCompThresholdMethod : int {
  IMG_COMPTHRESHOLD_FOOT = 0,
  IMG_COMPTHRESHOLD_DEPTH = 1,  ///< The deepest point of the histogram's flank from its peak to its last bin.
  IMG_COMPTHRESHOLD_GRADIENT = 2,
  IMG_COMPTHRESHOLD_FRACMIN = 3,
  IMG_COMPTHRESHOLD_SMOOTHSPLIT = 4,
  IMG_COMPTHRESHOLD_OTSU = 5,
};

/// Writes the grey level that the method finds, raised by `extraFraction` of itself. Any method but
/// IMG_COMPTHRESHOLD_DEPTH is refused with IMG_ERR_COMPTHRESH_TYPE.
ImgErrorNum ImgCompThreshold(double* threshold, const ImgObject* histogram, ImgCompThresholdMethod method,
                             double extraFraction);
