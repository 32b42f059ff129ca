/*
 * Reduces a grey object to a profile with one bin per line, and reads positions and shares out of
 * profiles and histograms. Each line profile passes a measure to a common loop, which checks the
 * object, resolves its pixel type once and hands the measure the runs of a line with access to
 * their pixels. Minimum and centroid are given in bins counted from 0, whereas the percentile adds
 * the histogram's origin.
 */
#include <numeric>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Ops/ImgHistogram.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// What the counts and sums of a line start from, so that a line without pixels divides to 0.
constexpr float kSmallDivisor = 1e-4f;

/// No bin this high is a minimum.
constexpr double kHighestMinimum = 1e10;

/// The profile of `measure(runs, pixelsOf)` over the lines of a grey object; `pixelsOf(run)` gives a span.
template <class Measure>
ImgHistogramPtr LineProfile(const ImgObject& object, ImgErrorNum* err, Measure&& measure) {
  std::vector<float> bins;
  const ImgErrorNum status = ImgStatusOf([&] {
    // The order matters: the domain's type can be read only once the domain is known to exist.
    ImgRequire(object.domain.core, IMG_ERR_DOMAIN_NULL);
    ImgRequire(
        object.domain->type == IMG_INTERVALDOMAIN_INTVL || object.domain->type == IMG_INTERVALDOMAIN_RECT,
        IMG_ERR_DOMAIN_TYPE);
    ImgRequire(object.values && object.values->type != IMG_EMPTY_OBJ, IMG_ERR_VALUES_NULL);
    const ImgGreyTable& table = ImgRequireValues(&object);
    const ImgIntervalDomain& domain = ImgDomainOf(object);
    ImgWithNumericGreyType(table.GreyType(), [&]<class Grey>() {
      for (int line = domain.line1; line <= domain.lastln; ++line) {
        const auto pixelsOf = [&](ImgInterval run) {
          return ImgRunValues<const Grey>(table, {line, run.left, run.right});
        };
        bins.push_back(measure(ImgLineRuns(domain, line), pixelsOf));
      }
    });
  });
  ImgReport(err, status);
  if (status != IMG_ERR_NONE) return {};

  // Bin 0 belongs to line1, whatever the number of that line.
  const ImgHistogramPtr profile(static_cast<int>(bins.size()));
  std::ranges::copy(bins, profile.Domain().Bins<double>().begin());
  return profile;
}

/// Sums are doubles within a run and floats from one run to the next.
template <class Grey>
float PlusRun(float sum, std::span<Grey> pixels) {
  return static_cast<float>(std::accumulate(pixels.begin(), pixels.end(), double{sum}));
}

/// The mean column of the runs, plus one.
float CentreOf(ImgLineRuns runs) {
  float count = kSmallDivisor, sum = 0;
  for (auto [left, right] : runs) {
    const std::int64_t width = right - left + 1;
    count = static_cast<float>(count + static_cast<double>(width));
    // Adds up x + 1 over the run: columns 3 to 5 give 3 * 3 + 3 * 4 / 2 = 15, and 15 / 3 is 5, one
    // more than their mean of 4.
    sum = static_cast<float>(sum + static_cast<double>(left * width + width * (width + 1) / 2));
  }
  return sum / count;
}

bool IsProfile(const ImgHistogramPtr& histogram, ImgErrorNum* err) {
  if (histogram->type == IMG_HISTOGRAM) ImgReport(err, IMG_ERR_OBJECT_TYPE);
  return histogram->type != IMG_HISTOGRAM;
}

}  // namespace

ImgHistogramPtr KaryoImgUtils::ImgYProfileIntensity(const ImgObjectPtr& object, ImgErrorNum* err) {
  return LineProfile(*object, err, [](ImgLineRuns runs, auto pixelsOf) {
    float sum = 0;
    for (const ImgInterval run : runs) sum = PlusRun(sum, pixelsOf(run));
    return sum;
  });
}

ImgHistogramPtr KaryoImgUtils::ImgYProfileRelative2ndMomentDom2D(const ImgObjectPtr& object,
                                                                 ImgErrorNum* err) {
  return LineProfile(*object, err, [](ImgLineRuns runs, auto pixelsOf) {
    // The centre comes from the positions of the runs alone; grey values weight just the squared
    // distances from it.
    const double centre = CentreOf(runs);
    float sum = kSmallDivisor, moment = 0;
    for (const ImgInterval run : runs) {
      const std::span pixels = pixelsOf(run);
      double runningMoment = moment;
      for (int x = run.left; x <= run.right; ++x)
        runningMoment += (x - centre) * ((x - centre) * pixels[x - run.left]);
      moment = static_cast<float>(runningMoment);
      sum = PlusRun(sum, pixels);
    }
    return moment / sum;
  });
}

// Searches the bins from fraction * count up to, but not including, (1 - fraction) * count: 8 bins
// and 0.25 leave bins 2 to 5. The first of equal minima wins. From 0.5 on no bin is left to
// search, and the middle, count / 2, is returned.
double KaryoImgUtils::ImgHistogramMinimum(const ImgHistogramPtr& profile, double fraction, ImgErrorNum* err) {
  if (!IsProfile(profile, err)) return 0;
  const int count = profile.NumVals();
  double position = count / 2.0, lowest = kHighestMinimum;
  if (fraction >= 0.5) return position;
  for (int i = ImgTruncate(count * fraction); i < (1 - fraction) * count; ++i) {
    if (profile.GetVal(i) < lowest) {
      lowest = profile.GetVal(i);
      position = i;
    }
  }
  return position;
}

double KaryoImgUtils::ImgHistogramCentroid(const ImgHistogramPtr& profile, ImgErrorNum* err) {
  if (!IsProfile(profile, err)) return 0;
  double moment = 0, sum = 0;
  for (int i = 0; i < profile.NumVals(); ++i) {
    const double bin = profile.GetVal(i);
    moment += i * bin;
    sum += bin;
  }
  return moment / sum;
}

ImgHistogramPtr KaryoImgUtils::GreyHistogram(const ImgObjectPtr& object) {
  return ImgCall<ImgHistogramPtr>(ImgHistogramObj, object, 0, 0.0, 1.0);
}

// Takes bins off the wanted share of the total until it drops below 0. Bins 2, 3, 5 at 50 percent
// go from 5 to 3, 0 and -5 and give bin 2, since a share used up exactly still moves on. At 100
// percent the last bin is the answer.
double KaryoImgUtils::ImgHistogramPercentile(const ImgHistogramPtr& histogram, double percent) {
  const ImgHistogramDomain& domain = histogram.Domain();
  double remaining = ImgHistogramBinSum(&domain) * percent / 100;
  for (int i = 0; i < domain.nBins; ++i) {
    remaining -= histogram.GetVal(i);
    if (remaining < 0) return i + domain.origin;
  }
  return (domain.nBins - 1) + domain.origin;
}

// The percentage of the counts that lie in bins before that of `level`, whose own bin is left out:
// with bins 2, 3, 5 from origin 0, level 2 gives 100 * 5 / 10 = 50.
double KaryoImgUtils::ImgHistogramReversePercentile(const ImgHistogramPtr& histogram, int level) {
  Assert(histogram->type == IMG_HISTOGRAM);
  const ImgHistogramDomain& domain = histogram.Domain();
  const int bin = ImgTruncate(level - domain.origin);
  if (bin < 0) return 0;
  if (bin >= domain.nBins) return 100;
  double below = 0;
  for (int i = 0; i < bin; ++i) below += histogram.GetVal(i);
  return 100 * below / ImgHistogramBinSum(&domain);
}
