// The enhancement filters: index 0 is none, and 1 to 9 are sharpening kernels in three sizes and three
// hardnesses. A kernel brightens the image by the sum of its coefficients, so its user maps the range back.
#pragma once

#include <string>

#include "ImageLib/Img/Ops/ImgConvolve.h"

class FilterDef {
 public:
  /// Hardness is 0 for soft, 1 for medium and 2 for hard. Neither the name nor the kernel is copied.
  constexpr FilterDef(int id, const char* name, int size, int hardness, const int* kernel)
      : fID(id), fName(name), fHardness(hardness), fConvolution{IMG_CONVOLVE_INT, 1, size, size,
                                                                kernel,           1, 0,    0} {}

  int GetID() const { return fID; }
  std::string GetName() const { return fName; }
  int GetSize() const { return fConvolution.cols; }
  int GetHardness() const { return fHardness; }
  const int* GetKernel() const { return fConvolution.coeffs; }
  const ImgConvolution& Convolution() const { return fConvolution; }

 private:
  int fID;
  const char* fName;
  int fHardness;
  ImgConvolution fConvolution;
};

/// The table is constant, so any thread may read it. An index outside it fails with an assertion.
class KaryoEnhancementKernels {
 public:
  KaryoEnhancementKernels() = delete;

  static int GetNumberOfFilters();
  static std::string GetFilterName(int filterIndex);
  static int GetFilterID(int filterIndex);
  static int GetFilterSize(int filterIndex);
  static int GetFilterHardness(int filterIndex);

  /// Null for index 0.
  static const ImgConvolution* LumoraStyleConvolutionKernel(int filterIndex);
};
