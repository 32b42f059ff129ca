// The domain of an IMG_HISTOGRAM object.
#pragma once

#include <span>

#include "ImageLib/Img/Model/ImgObject.h"

enum ImgHistogramType : int {
  IMG_HISTOGRAMDOMAIN_INT = 3,    ///< Bins are ints.
  IMG_HISTOGRAMDOMAIN_FLOAT = 4,  ///< Bins are doubles.
};

/// Bin i stands for the grey values from origin + i x binSize up to those of the next bin.
struct ImgHistogramDomain : ImgCoreDomain {
  int maxBins;
  int nBins;
  double origin;
  double binSize;
  void* binValues;

  bool HasKnownType() const { return type == IMG_HISTOGRAMDOMAIN_INT || type == IMG_HISTOGRAMDOMAIN_FLOAT; }

  /// The bins in use, for the count type that `type` names.
  template <class Count>
  std::span<Count> Bins() const {
    return {static_cast<Count*>(binValues), static_cast<std::size_t>(nBins)};
  }

  /// One bin of either type.
  double Bin(int i) const { return type == IMG_HISTOGRAMDOMAIN_INT ? Bins<int>()[i] : Bins<double>()[i]; }
};

/// Room for `maxBins` zeroed bins, none of them in use yet; origin and bin size are 0.
ImgHistogramDomain* ImgMakeHistogramDomain(ImgHistogramType type, int maxBins, ImgErrorNum* err);

/// An IMG_HISTOGRAM object over such a domain.
ImgObject* ImgMakeHistogram(ImgHistogramType type, int maxBins, ImgErrorNum* err);
