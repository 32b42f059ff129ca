// The framework for operations that compute each pixel from its square neighbourhood.
#pragma once

#include "ImageLib/Img/Model/ImgScan.h"
#include "ImageLib/Img/Ops/ImgLineRing.h"

struct ImgSeqParWSpace {
  /// lineAddr[i][j], for i and j from -borderSize to borderSize, is the value i steps of the scan away in
  /// lines and j columns to the right.
  const int* const* lineAddr;
  int colStep, lineStep;
  int borderSize;
};

using ImgSeqParFn = int (*)(const ImgSeqParWSpace* workspace, const void* clientData);

/// Gives each pixel of a 2-D grey object the function's result, saturated. Values are read as ints, and as
/// `background` outside the domain; `borderSize` is at most ImgLineRing::kMaxBorder.
///
/// The function sees the old values only, unless `sequential`: then the scan runs in `direction`, and it sees
/// what it has already computed. The result is a new object as from ImgNewGrey or, without `newObject`, the
/// input itself, overwritten.
ImgObject* ImgSeqPar(ImgObject* object, int newObject, int sequential, ImgRasterDir direction, int borderSize,
                     int background, const void* clientData, ImgSeqParFn function, ImgErrorNum* err);
