// Window functions with elliptical support, which fade an image out before a Fourier transform.
#pragma once

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgObject.h"

/// The rectangle, and any code that names no function, leave the values alone, outside the ellipse too.
enum ImgWindowFunction : int {
  IMG_WINDOWFN_UNSPECIFIED = 0,
  IMG_WINDOWFN_BLACKMAN = 1,
  IMG_WINDOWFN_HAMMING = 2,
  IMG_WINDOWFN_HANNING = 3,
  IMG_WINDOWFN_PARZEN = 4,
  IMG_WINDOWFN_RECTANGLE = 5,
  IMG_WINDOWFN_WELCH = 6,
  IMG_WINDOWFN_UNRECOGNISED = 7,
};

inline constexpr char imgWinFnNameUnspecified[] = "unspecified";
inline constexpr char imgWinFnNameBlackman[] = "blackman";
inline constexpr char imgWinFnNameHamming[] = "hamming";
inline constexpr char imgWinFnNameHanning[] = "hanning";
inline constexpr char imgWinFnNameParzen[] = "parzen";
inline constexpr char imgWinFnNameRectangle[] = "rectangle";
inline constexpr char imgWinFnNameWelch[] = "welch";

/// A new rectangular image of the object's grey type over origin +/- radii, weighted by the function of the
/// distance from the origin; 0 on and outside the ellipse. A radius below 1 gives an empty object.
ImgObject* ImgWindow(const ImgObject* object, ImgWindowFunction function, ImgIVertex2 origin,
                     ImgIVertex2 radii, ImgErrorNum* err);

/// Weights, in place, the whole table of a rectangular image, which must hold the origin. Integers are
/// rounded, and colours left alone.
ImgErrorNum ImgWindowApplyFn(ImgObject* image, ImgIVertex2 origin, ImgIVertex2 radii,
                             ImgWindowFunction function);
