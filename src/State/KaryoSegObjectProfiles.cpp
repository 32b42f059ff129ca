// The profiles along an upright chromosome and the measures taken from them.
#include <cmath>

#include "State/KaryoSegObject.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// -0.5 at the even integers and 0.5 at the odd ones, from 0 to the highest order.
double TriangleWave(double x) {
  int corner = KaryoSegObject::kMaxWDDOrder - 1;
  while (corner > 0 && !(x > corner)) --corner;
  return (corner % 2 == 0 ? x - corner : corner + 1 - x) - 0.5;
}

/// The length of one half-period, in bins.
double HalfPeriod(int order, const ImgHistogramPtr& profile) {
  KaryoImgUtils::Assert(1 <= order && order <= KaryoSegObject::kMaxWDDOrder);
  return (profile.NumVals() - 1.0) / order;
}

/// Reading a profile backwards negates the odd orders, whose waves are antisymmetric.
double Directed(double value, int order, bool reversed) {
  return reversed && order % 2 == 1 ? -value : value;
}

struct StepSums {
  double steps = 0;  ///< Of `term(i, difference)` over each bin and its successor.
  double bins = 0;
};

/// Fails for a profile without bins.
template <class Term>
StepSums SumSteps(const ImgHistogramPtr& profile, Term&& term) {
  StepSums sums{.bins = profile.GetVal(0)};
  for (int i = 0; i + 1 < profile.NumVals(); ++i) {
    sums.steps += term(i, profile.GetVal(i) - profile.GetVal(i + 1));
    sums.bins += profile.GetVal(i + 1);
  }
  return sums;
}

}  // namespace

ImgHistogramPtr KaryoSegObject::ShapeProfile() const {
  return Cached(fShapeProfile, [&] {
    return ImgCall(KaryoImgUtils::ImgYProfileRelative2ndMomentDom2D, UprightAnalysisImage());
  });
}

ImgHistogramPtr KaryoSegObject::BandingProfile() const {
  return Cached(fBandingProfile,
                [&] { return ImgCall(KaryoImgUtils::ImgYProfileIntensity, UprightAnalysisImage()); });
}

double KaryoSegObject::WDD(int order, bool reversed, const ImgHistogramPtr& profile) {
  const double halfPeriod = HalfPeriod(order, profile);
  double weighted = 0, total = 0;
  for (int i = 0; i < profile.NumVals(); ++i) {
    weighted += TriangleWave(i / halfPeriod) * profile.GetVal(i);
    total += profile.GetVal(i);
  }
  return Directed(weighted / total, order, reversed);
}

double KaryoSegObject::GWDD(int order, bool reversed, const ImgHistogramPtr& profile) {
  const double halfPeriod = HalfPeriod(order, profile);
  const auto [weighted, total] = SumSteps(
      profile, [&](int i, double step) { return TriangleWave((i + 0.5) / halfPeriod) * std::abs(step); });
  return Directed(weighted / total, order, reversed);
}

double KaryoSegObject::NSSD() const {
  const auto [squares, total] = SumSteps(BandingProfile(), [](int, double step) { return step * step; });
  return std::sqrt(squares) / total;
}
