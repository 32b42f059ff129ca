/*
 * Counts grey values into bins of equal width and derives a threshold from the result. HistogramOf
 * settles the bins, from the caller or from the object's own range, allocates the histogram and
 * lets Count fill it for the actual grey type. ImgCompThreshold works on a finished histogram: it
 * finds a bin beyond the peak with DeepestBin and turns its index back into a grey value.
 */
#include "ImageLib/Img/Ops/ImgHistogram.h"

#include <cfloat>

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Ops/ImgGreyStats.h"

namespace {

constexpr int kByteLevels = 256;

template <class Grey, class BinOf>
void Count(const ImgObject& object, std::span<int> bins, BinOf binOf) {
  for (auto [line, left, pixels] : ImgGreyRuns<const Grey>(object)) {
    for (Grey value : pixels) {
      const auto bin = binOf(value);
      // Values outside the bins are dropped, so the bins may add up to less than the number of
      // pixels. The test comes before the cast because `bin` may be negative, a huge double or
      // NaN.
      if (bin >= 0 && bin < std::ssize(bins)) ++bins[static_cast<std::size_t>(bin)];
    }
  }
}

template <class Grey>
void Count(const ImgObject& object, const ImgHistogramDomain& histogram) {
  const double origin = histogram.origin, binSize = histogram.binSize;
  if constexpr (std::integral<Grey>) {
    // Bins of width 1 need no division. With origin 2.5 `first` is 2, so an int 3 lands in bin 1,
    // whereas a byte 3 takes the general formula and lands in bin 0.
    const std::int64_t first = ImgTruncate(std::floor(origin + DBL_EPSILON));
    // Bytes find the same bin either way, but only from a whole origin.
    if (std::abs(binSize - 1) <= DBL_EPSILON && (!std::same_as<Grey, ImgUByte> || first == origin))
      return Count<Grey>(object, histogram.Bins<int>(), [=](Grey value) { return value - first; });
  }
  // Rounding down, not towards zero, keeps values just below the origin out of bin 0: with origin
  // 10 and bins of 4, 9 gives -1 and is dropped, and 17 gives 1.
  Count<Grey>(object, histogram.Bins<int>(),
              [=](Grey value) { return std::floor((value - origin) / binSize); });
}

ImgOwned<ImgObject> HistogramOf(const ImgObject* object, int nBins, double origin, double binSize) {
  ImgRequire(nBins >= 0, IMG_ERR_PARAM_DATA);
  if (ImgIsEmptyObject(object)) return ImgEmptyObject();
  const ImgGreyType type = ImgRequireValues(object).GreyType();
  const bool bytes = type == IMG_GREY_UBYTE;
  ImgRequire(ImgIsNumericGreyType(type), IMG_ERR_GREY_TYPE);
  ImgRequire(binSize != 0 && (!bytes || nBins <= kByteLevels), IMG_ERR_PARAM_DATA);

  // Zero bins asks for one bin per grey level from the minimum up: 10 to 20 gives 11. Bytes also
  // get bin size 1, while other types keep the caller's size.
  if (nBins == 0) {
    ImgPixelV min, max;
    ImgCheck(ImgGreyRange(object, &min, &max));
    origin = ImgPixelAs<double>(min);
    const double levels = std::ceil(ImgPixelAs<double>(max) - origin + 1);
    ImgRequire(ImgRoundsToInt(levels), IMG_ERR_PARAM_DATA);
    nBins = ImgRound(levels);
    if (bytes) binSize = 1;
  }

  // Byte histograms have room for 256 bins however few are in use; nBins is set afterwards.
  ImgOwned result = ImgTry(ImgMakeHistogram, IMG_HISTOGRAMDOMAIN_INT, bytes ? kByteLevels : nBins);
  auto& histogram = *result->domain.As<ImgHistogramDomain>();
  histogram.nBins = nBins;
  histogram.origin = origin;
  histogram.binSize = binSize;
  ImgWithNumericGreyType(type, [&]<class Grey>() { Count<Grey>(*object, histogram); });
  return result;
}

/// Stored levels rely on this very formula: each step weighs the bin before it.
int DeepestBin(const ImgHistogramDomain& histogram) {
  const int peak = ImgHistogramBinMax(&histogram), last = histogram.nBins - 1;
  int deepest = 0;
  double greatestDepth = 0;
  for (int i = peak + 1; i <= last; ++i) {
    const double height = histogram.Bin(i - 1);
    const double depth =
        std::abs((histogram.Bin(last) - height) * (i - peak) - (histogram.Bin(peak) - height) * (last - i));
    if (depth > greatestDepth) {
      greatestDepth = depth;
      deepest = i;
    }
  }
  return deepest;
}

// A null histogram or one of unknown type counts as having no bins, so the sum and the peak index
// are both 0 for it.
int NumBins(const ImgHistogramDomain* histogram) {
  return histogram && histogram->HasKnownType() ? histogram->nBins : 0;
}

}  // namespace

ImgObject* ImgHistogramObj(const ImgObject* object, int nBins, double origin, double binSize,
                           ImgErrorNum* err) {
  return ImgGuardedQuietly(err, [&] { return HistogramOf(object, nBins, origin, binSize); });
}

double ImgHistogramBinSum(const ImgHistogramDomain* histogram) {
  double sum = 0;
  for (int i = 0; i < NumBins(histogram); ++i) sum += histogram->Bin(i);
  return sum;
}

// The first of several equally high bins wins.
int ImgHistogramBinMax(const ImgHistogramDomain* histogram) {
  int largest = 0;
  for (int i = 1; i < NumBins(histogram); ++i)
    if (histogram->Bin(i) > histogram->Bin(largest)) largest = i;
  return largest;
}

ImgErrorNum ImgCompThreshold(double* threshold, const ImgObject* histogram, ImgCompThresholdMethod method,
                             double extraFraction) {
  return ImgStatusOf([&] {
    const auto& domain = ImgRequireRecord<ImgHistogramDomain>(histogram, IMG_HISTOGRAM);
    ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE);
    ImgRequire(domain.nBins >= 0 && domain.maxBins >= 0 && domain.binSize > DBL_EPSILON, IMG_ERR_DOMAIN_DATA);
    ImgRequire(threshold, IMG_ERR_PARAM_NULL);
    ImgRequire(method == IMG_COMPTHRESHOLD_DEPTH, IMG_ERR_COMPTHRESH_TYPE);
    // With origin 10, bin size 2 and bin 3 the level is 16, and an extra fraction of 0.1 raises
    // the threshold to 17.6. A histogram without bins yields its origin as the level.
    const double level = domain.origin + domain.binSize * DeepestBin(domain);
    *threshold = extraFraction * level + level;
  });
}
