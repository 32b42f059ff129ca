// The features of a chromosome, each normalised over the spread so that different spreads compare.
#include <algorithm>
#include <cmath>

#include "State/KaryoMetaphase.h"
#include "Utils/KaryoImgUtils.h"

namespace {

using O = KaryoSegObject;

// Scale 1 and offset 0 give a value back as it was, for a spread with too few values to normalise
// by.
constexpr KaryoMetaphase::ScaleAndOffset kUnchanged{1, 0};

template <auto Getter>
double Plain(const KaryoSegObject& object, bool) {
  return (object.*Getter)();
}

// Binds the family and the order at compile time, so that each table entry is a plain function
// pointer.
template <auto Family, int Order>
double Wave(const KaryoSegObject& object, bool reversed) {
  return (object.*Family)(Order, reversed);
}

constexpr auto kMedian = &KaryoMetaphase::MedianValueNormaliser;
constexpr auto kMedianMagnitude = &KaryoMetaphase::MedianAbsValNormaliser;
// GaussianNormaliser takes a const vector, so its address does not fit Feature::normaliser. A
// lambda without captures converts to a pointer of the right signature.
constexpr auto kGaussian = [](std::vector<double>& values) {
  return KaryoMetaphase::GaussianNormaliser(values);
};

struct Feature {
  std::string_view name;
  double (*measure)(const KaryoSegObject& object, bool reversed);
  // May reorder the values, so it is handed a vector that nobody else uses.
  KaryoMetaphase::ScaleAndOffset (*normaliser)(std::vector<double>& values);
};

// The sign of an odd order tells which way up a chromosome is, so those keep their zero.
// clang-format off
constexpr Feature kFeatures[] = {
    {"AREA",   Plain<&O::Area>,                kMedian},
    {"CVHP",   Plain<&O::PerimeterConvexHull>, kMedian},
    {"NSSD",   Plain<&O::NSSD>,                kGaussian},
    {"DPWDD1", Wave<&O::DPWDD, 1>, kMedianMagnitude},  {"DPWDD2", Wave<&O::DPWDD, 2>, kGaussian},
    {"DPWDD3", Wave<&O::DPWDD, 3>, kMedianMagnitude},  {"DPWDD4", Wave<&O::DPWDD, 4>, kGaussian},
    {"DPWDD5", Wave<&O::DPWDD, 5>, kMedianMagnitude},  {"DPWDD6", Wave<&O::DPWDD, 6>, kGaussian},
    {"MPWDD1", Wave<&O::MPWDD, 1>, kMedianMagnitude},  {"MPWDD2", Wave<&O::MPWDD, 2>, kGaussian},
    {"MPWDD3", Wave<&O::MPWDD, 3>, kMedianMagnitude},  {"MPWDD4", Wave<&O::MPWDD, 4>, kGaussian},
    {"MPWDD5", Wave<&O::MPWDD, 5>, kMedianMagnitude},  {"MPWDD6", Wave<&O::MPWDD, 6>, kGaussian},
    {"DDWDD1", Wave<&O::DDWDD, 1>, kMedianMagnitude},  {"DDWDD2", Wave<&O::DDWDD, 2>, kGaussian},
    {"DDWDD3", Wave<&O::DDWDD, 3>, kMedianMagnitude},  {"DDWDD4", Wave<&O::DDWDD, 4>, kGaussian},
    {"DDWDD5", Wave<&O::DDWDD, 5>, kMedianMagnitude},  {"DDWDD6", Wave<&O::DDWDD, 6>, kGaussian}};
// clang-format on
static_assert(std::size(kFeatures) == KaryoMetaphase::kNumFeatures);

// Returns a reference into kFeatures and not a copy, because Normaliser derives a cache slot from
// the address. The name must match exactly, case included.
const Feature& FeatureNamed(std::string_view name) {
  const Feature* feature = std::ranges::find(kFeatures, name, &Feature::name);
  if (feature == std::end(kFeatures)) KaryoImgUtils::Fail("Feature not known");
  return *feature;
}

/// Values that are not numbers, as of a chromosome without stain, count as the largest.
template <class Less>
double UpperMedian(std::vector<double>& values, Less less) {
  // For an even count this is the higher of the two middle values: 2, 3, 4 and a NaN give index 4
  // / 2 = 2, hence 4. An empty vector has no middle, so callers test for that first.
  const auto middle = values.begin() + std::ssize(values) / 2;
  // Puts the middle element in its sorted place and leaves the rest reordered. The NaN tests keep
  // the ordering consistent, which nth_element requires; plain less would make a NaN equivalent to
  // every number.
  std::ranges::nth_element(values, middle,
                           [&](double a, double b) { return std::isnan(b) ? !std::isnan(a) : less(a, b); });
  return *middle;
}

}  // namespace

bool compare_abs_double(double a, double b) { return std::abs(a) < std::abs(b); }

// The index n counts all of fSegObjects, whatever their type, while the normaliser is derived from
// ChromsInOrder.
double KaryoMetaphase::NthChromNormalisedFeature(std::string_view name, int n, bool reversed) const {
  if (n < 0 || n >= NumSegObjects()) KaryoImgUtils::Fail("Object index out of range");
  const double value = FeatureNamed(name).measure(*fSegObjects[n], reversed);
  const auto [scale, offset] = Normaliser(name);
  // The offset goes first, because GaussianNormaliser returns it in unscaled units.
  return (value + offset) * scale;
}

// The caller provides room for one number per name. They are written in the order of the names,
// and a repeated name repeats its number.
void KaryoMetaphase::NthChromNormalisedFeatures(const std::vector<std::string>& names, double* values, int n,
                                                bool reversed) const {
  for (const std::string& name : names) *values++ = NthChromNormalisedFeature(name, n, reversed);
}

KaryoMetaphase::ScaleAndOffset KaryoMetaphase::Normaliser(std::string_view name) const {
  const Feature& feature = FeatureNamed(name);
  // The position in the table is the cache slot, for example 2 for NSSD.
  return Cached(fNormalisers[&feature - kFeatures], [&] {
    std::vector<double> values = AllRawFeatureValues(name);
    return feature.normaliser(values);
  });
}

std::vector<double> KaryoMetaphase::AllRawFeatureValues(std::string_view name) const {
  std::vector<double> values;
  // Measured with reversed false whatever the caller asked for, so one cached normaliser serves
  // both directions.
  for (const auto& chromosome : ChromsInOrder())
    values.push_back(FeatureNamed(name).measure(*chromosome, false));
  return values;
}

KaryoMetaphase::ScaleAndOffset KaryoMetaphase::MedianValueNormaliser(std::vector<double>& values) {
  if (values.empty()) return kUnchanged;
  return {1 / UpperMedian(values, std::less()), 0};
}

// The scale is not negative, so signs survive: -4, 1 and 2 have the median magnitude 2, and the
// scale 0.5 makes them -2, 0.5 and 1.
KaryoMetaphase::ScaleAndOffset KaryoMetaphase::MedianAbsValNormaliser(std::vector<double>& values) {
  if (values.empty()) return kUnchanged;
  return {1 / std::abs(UpperMedian(values, compare_abs_double)), 0};
}

KaryoMetaphase::ScaleAndOffset KaryoMetaphase::GaussianNormaliser(const std::vector<double>& values) {
  // A single value has no spread, and count - 1 would be zero below.
  if (values.size() < 2) return kUnchanged;
  double sum = 0, squares = 0;
  for (double value : values) {
    sum += value;
    squares += value * value;
  }
  const auto count = static_cast<double>(values.size());
  const double mean = sum / count;
  // Gives standard scores, with the sample variance taken from the two sums. For 2, 4 and 6 the
  // mean is 4 and the variance (56 - 3 * 16) / 2 = 4, so scale 0.5 and offset -4 take 6 to 1.
  return {1 / std::sqrt((squares - count * mean * mean) / (count - 1)), -mean};
}
