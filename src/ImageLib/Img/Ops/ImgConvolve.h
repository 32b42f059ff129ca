// Integer kernels, applied as a correlation: the top row weighs the lines above, and nothing is flipped.
#pragma once

#include "ImageLib/Img/Ops/ImgSeqPar.h"

/// A result is the weighted sum in 32 bits, divided and truncated, plus the offset; its magnitude with
/// `absFlag`. A divisor of 0 makes every result 0.
struct ImgConvolution {
  int type;  ///< IMG_CONVOLVE_INT.
  int linkcount;
  int cols, rows;     ///< Odd, and at most 15.
  const int* coeffs;  ///< Row by row from the top left.
  int divisor;
  int offset;
  int absFlag;
};

/// Filters an object of int, short or unsigned-byte values, saturating in its own grey type; outside the
/// domain it reads the background. The result is a new object as from ImgNewGrey or, without `newObject`, the
/// input itself, overwritten.
ImgObject* ImgConvolveObj(ImgObject* object, const ImgConvolution* kernel, int newObject, ImgErrorNum* err);

/// The same for one pixel under ImgSeqPar; the client data is the kernel.
int ImgConvolveSeqParFn(const ImgSeqParWSpace* workspace, const void* kernel);
