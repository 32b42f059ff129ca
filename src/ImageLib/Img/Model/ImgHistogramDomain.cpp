/*
 * Builds the domain of a histogram object, and the object itself, with bins that start at zero.
 */
#include "ImageLib/Img/Model/ImgHistogramDomain.h"

#include "ImageLib/Img/Model/ImgAllocate.h"

ImgHistogramDomain* ImgMakeHistogramDomain(ImgHistogramType type, int maxBins, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const bool intBins = type == IMG_HISTOGRAMDOMAIN_INT;
    ImgRequire((intBins || type == IMG_HISTOGRAMDOMAIN_FLOAT) && maxBins >= 0, IMG_ERR_PARAM_DATA);
    ImgOwned histogram = ImgAllocateRecord<ImgHistogramDomain>(type);
    histogram->maxBins = maxBins;
    // The byte count follows the bin type: 256 double bins of 8 bytes take 2048. With maxBins 0 no
    // bin block is allocated.
    if (const std::size_t bytes = maxBins * (intBins ? sizeof(int) : sizeof(double)))
      histogram->binValues = ImgAdopt(*histogram, ImgAllocateZeroed<std::byte>(bytes));
    return histogram;
  });
}

ImgObject* ImgMakeHistogram(ImgHistogramType type, int maxBins, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    return ImgShapeObject(IMG_HISTOGRAM, ImgTry(ImgMakeHistogramDomain, type, maxBins).Get());
  });
}
