// One complex transform does all the work, on four signals at once, one to each lane of a vector. Along the
// lines a signal is two real lines, as its real and its imaginary part; down the columns it is one column of
// their spectra. The inverse is the same transform of the mirrored spectrum, Z(-k).
#include "ImageLib/Math/MathFourier.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <numbers>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "ImageLib/Math/MathVectorised.h"

namespace {

constexpr int kNumLanes = 4;
using Lanes = double __attribute__((vector_size(kNumLanes * sizeof(double))));

/// The real lines that are transformed together.
constexpr int kLinesPerBand = 2 * kNumLanes;
static_assert(kLinesPerBand <= kMathFourMinSide);

/// The elements of a line that hold four complex columns.
constexpr int kStripWidth = 2 * kNumLanes;

/// The strips that are fetched together, since lines lie far apart and a visit to one is dear.
constexpr int kStripsPerVisit = 8;

/// The index of frequency -k.
constexpr int Mirror(int k, int length) { return -k & (length - 1); }

template <class Real>
struct alignas(sizeof(Real)) Complex {
  Real re, im;

  Complex operator+(const Complex& z) const { return {re + z.re, im + z.im}; }
  Complex operator-(const Complex& z) const { return {re - z.re, im - z.im}; }
  Complex operator*(const Complex<double>& z) const { return {re * z.re - im * z.im, re * z.im + im * z.re}; }
  Complex Halved() const { return {re * 0.5, im * 0.5}; }
  Complex Conjugate() const { return {re, -im}; }
  Complex TimesI() const { return {-im, re}; }
};

using Number = Complex<double>;
using Sample = Complex<Lanes>;

template <class Real>
using ComplexPair = std::pair<Complex<Real>, Complex<Real>>;

/// P(k) and Q(k) of two real signals p and q, from Z(k) and Z(-k) of the signal p + iq.
template <class Real>
ComplexPair<Real> Separated(const Complex<Real>& z, const Complex<Real>& mirror) {
  return {(z + mirror.Conjugate()).Halved(), (mirror.Conjugate() - z).TimesI().Halved()};
}

/// The way back: Z(k) and Z(-k) from P(k) and Q(k).
template <class Real>
ComplexPair<Real> Combined(const Complex<Real>& p, const Complex<Real>& q) {
  return {p + q.TimesI(), p.Conjugate() + q.Conjugate().TimesI()};
}

/// The forward complex transform of one length, a power of two: decimation in frequency, radix 4.
class Transform {
 public:
  explicit Transform(int length) : fLength(length), fRoots(length), fPlaces(length) {
    for (int k = 0; k < length; ++k) {
      const double angle = -2 * std::numbers::pi * k / length;
      fRoots[k] = {std::cos(angle), std::sin(angle)};
      fPlaces[k] = fPlaces[k / 2] / 2 + k % 2 * (length / 2);
    }
  }

  int Length() const { return fLength; }

  /// Where Run leaves element `k` of its result: at k with its bits reversed.
  int Place(int k) const { return fPlaces[k]; }

  void Run(Sample* signal) const {
    int size = fLength;
    for (; size >= 4; size /= 4)
      for (int start = 0; start < fLength; start += size) SplitInFour(signal + start, size);
    if (size == 2)
      for (int start = 0; start < fLength; start += 2) SplitInTwo(signal + start);
  }

 private:
  /// Reduces the transform of a block to those of its quarters.
  void SplitInFour(Sample* block, int size) const {
    const int quarter = size / 4, rootStep = fLength >> std::countr_zero<unsigned>(size);
    const auto butterfly = [&](int k, auto&& turned) {
      Sample &a = block[k], &b = block[k + quarter], &c = block[k + 2 * quarter], &d = block[k + 3 * quarter];
      const Sample evenSum = a + c, evenDifference = a - c, oddSum = b + d, oddDifference = (b - d).TimesI();
      a = evenSum + oddSum;
      b = turned(evenSum - oddSum, 2 * k);
      c = turned(evenDifference - oddDifference, k);
      d = turned(evenDifference + oddDifference, 3 * k);
    };
    butterfly(0, [](const Sample& z, int) { return z; });
    for (int k = 1; k < quarter; ++k)
      butterfly(k, [&](const Sample& z, int power) { return z * fRoots[power * rootStep]; });
  }

  static void SplitInTwo(Sample* block) {
    const Sample sum = block[0] + block[1], difference = block[0] - block[1];
    block[0] = sum;
    block[1] = difference;
  }

  int fLength;
  std::vector<Number> fRoots;
  std::vector<int> fPlaces;
};

/// A sample from four lines side by side, one to a lane, and the way back.
Sample Gather(double* const* reLines, int re, double* const* imLines, int im) {
  return {Lanes{reLines[0][re], reLines[1][re], reLines[2][re], reLines[3][re]},
          Lanes{imLines[0][im], imLines[1][im], imLines[2][im], imLines[3][im]}};
}

void Scatter(const Sample& sample, double* const* reLines, int re, double* const* imLines, int im) {
  for (int lane = 0; lane < kNumLanes; ++lane) {
    reLines[lane][re] = sample.re[lane];
    imLines[lane][im] = sample.im[lane];
  }
}

/// Replaces each line of a band by its spectrum, whose two real terms share the first place.
MATH_VECTORISED void TransformBand(double* const* band, const Transform& transform, Sample* signal) {
  const int length = transform.Length(), half = length / 2;
  double *const *upper = band, *const *lower = band + kNumLanes;
  const auto store = [&](int u, const ComplexPair<Lanes>& terms) {
    Scatter(terms.first, upper, 2 * u, upper, 2 * u + 1);
    Scatter(terms.second, lower, 2 * u, lower, 2 * u + 1);
  };

  for (int x = 0; x < length; ++x) signal[x] = Gather(upper, x, lower, x);
  transform.Run(signal);
  const Sample &first = signal[0], &middle = signal[transform.Place(half)];
  store(0, {{first.re, middle.re}, {first.im, middle.im}});
  for (int u = 1; u < half; ++u)
    store(u, Separated(signal[transform.Place(u)], signal[transform.Place(length - u)]));
}

/// The inverse of TransformBand: Z(u) goes to the place of Z(-u), and the other way round.
MATH_VECTORISED void RestoreBand(double* const* band, const Transform& transform, Sample* signal) {
  const int length = transform.Length(), half = length / 2;
  double *const *upper = band, *const *lower = band + kNumLanes;

  signal[0] = Gather(upper, 0, lower, 0);
  signal[half] = Gather(upper, 1, lower, 1);
  for (int u = 1; u < half; ++u)
    std::tie(signal[length - u], signal[u]) =
        Combined(Gather(upper, 2 * u, upper, 2 * u + 1), Gather(lower, 2 * u, lower, 2 * u + 1));
  transform.Run(signal);
  for (int x = 0; x < length; ++x) Scatter(signal[transform.Place(x)], upper, x, lower, x);
}

/// Turns four neighbouring terms of a line into their real parts and their imaginary parts, and those back.
void Unzip(const void* from, void* to) {
  Lanes low, high;
  std::memcpy(&low, from, sizeof(Lanes));
  std::memcpy(&high, static_cast<const std::byte*>(from) + sizeof(Lanes), sizeof(Lanes));
  const Lanes even{low[0], high[0], low[2], high[2]}, odd{low[1], high[1], low[3], high[3]};
  std::memcpy(to, &even, sizeof(Lanes));
  std::memcpy(static_cast<std::byte*>(to) + sizeof(Lanes), &odd, sizeof(Lanes));
}

/// Transforms `nStrips` strips of four complex columns, the first of which begins at element `left`.
MATH_VECTORISED void TransformStrips(double* const* lines, int left, int nStrips, bool inverse,
                                     const Transform& transform, Sample* signals) {
  const int length = transform.Length();
  for (int y = 0; y < length; ++y) {
    const double* terms = lines[inverse ? Mirror(y, length) : y] + left;
    for (int strip = 0; strip < nStrips; ++strip)
      Unzip(terms + strip * kStripWidth, signals + strip * length + y);
  }
  for (int strip = 0; strip < nStrips; ++strip) transform.Run(signals + strip * length);
  for (int y = 0; y < length; ++y) {
    double* terms = lines[y] + left;
    const Sample* samples = signals + transform.Place(y);
    for (int strip = 0; strip < nStrips; ++strip)
      Unzip(samples + strip * length, terms + strip * kStripWidth);
  }
}

/// One array with the tables and the scratch that its transforms need.
class Transform2D {
 public:
  Transform2D(double** lines, int nX, int nY)
      : fLines(lines),
        fAlong(nX),
        fDown(nY),
        fNumStrips(std::min(kStripsPerVisit, nX / kStripWidth)),
        fScratch(std::make_unique_for_overwrite<Sample[]>(std::max(nX, fNumStrips * nY))) {}

  void Forward() {
    for (int y = 0; y < fDown.Length(); y += kLinesPerBand)
      if (!IsBlankBand(y)) TransformBand(fLines + y, fAlong, fScratch.get());
    TransformColumns(false);
  }

  void Inverse() {
    TransformColumns(true);
    for (int y = 0; y < fDown.Length(); y += kLinesPerBand) RestoreBand(fLines + y, fAlong, fScratch.get());
  }

 private:
  /// Lines of zeros are their own spectra, and padding to a power of two makes many.
  bool IsBlankBand(int y) const {
    return std::ranges::all_of(std::span(fLines + y, kLinesPerBand), [&](const double* line) {
      return std::all_of(line, line + fAlong.Length(), [](double value) { return value == 0; });
    });
  }

  void TransformColumns(bool inverse) {
    for (int left = 0; left < fAlong.Length(); left += fNumStrips * kStripWidth)
      TransformStrips(fLines, left, fNumStrips, inverse, fDown, fScratch.get());
  }

  double** fLines;
  Transform fAlong, fDown;
  int fNumStrips;
  std::unique_ptr<Sample[]> fScratch;
};

bool IsArray(const double* const* lines, int nX, int nY) {
  return lines && MathFourTakesSide(nX) && MathFourTakesSide(nY);
}

MathStatus Run(void (Transform2D::*direction)(), double** lines, int nX, int nY) noexcept {
  if (!IsArray(lines, nX, nY)) return MATH_ERR_PARAM;
  try {
    (Transform2D(lines, nX, nY).*direction)();
    return MATH_ERR_NONE;
  } catch (const std::bad_alloc&) {
    return MATH_ERR_ALLOC;
  }
}

/// The term at place `u` of a spectrum's line, and its replacement.
Number Term(const double* line, int u) { return {line[2 * u], line[2 * u + 1]}; }

void SetTerm(double* line, int u, const Number& term) {
  line[2 * u] = term.re;
  line[2 * u + 1] = term.im;
}

/// The cross power of one line but for its first place.
MATH_VECTORISED void CrossPowerOfLine(double* a, const double* b, int half) {
  for (int u = 1; u < half; ++u) SetTerm(a, u, Term(a, u) * Term(b, u).Conjugate());
}

/// The cross power at the first place of the lines `v` and `mirror` = -v, which two columns share.
void CrossPowerOfSharedPlace(double** a, const double* const* b, int v, int mirror) {
  const auto [aFirst, aMiddle] = Separated(Term(a[v], 0), Term(a[mirror], 0));
  const auto [bFirst, bMiddle] = Separated(Term(b[v], 0), Term(b[mirror], 0));
  const auto [term, mirrorTerm] = Combined(aFirst * bFirst.Conjugate(), aMiddle * bMiddle.Conjugate());
  SetTerm(a[v], 0, term);
  SetTerm(a[mirror], 0, mirrorTerm);
}

}  // namespace

int MathBitNextPowerOfTwo(int* power, unsigned n) {
  if (n > kMathMaxPowerOfTwo) return -1;
  const unsigned next = std::bit_ceil(n);
  if (power) *power = static_cast<int>(next);
  return std::countr_zero(next);
}

bool MathFourTakesSide(int side) {
  return kMathFourMinSide <= side && side <= kMathFourMaxSide && std::has_single_bit<unsigned>(side);
}

MathStatus MathFourReal2D(double** data, int nX, int nY) { return Run(&Transform2D::Forward, data, nX, nY); }

MathStatus MathFourRealInv2D(double** data, int nX, int nY) {
  return Run(&Transform2D::Inverse, data, nX, nY);
}

MathStatus MathFourCrossPower2D(double** a, const double* const* b, int nX, int nY) {
  if (!b || !IsArray(a, nX, nY)) return MATH_ERR_PARAM;
  for (int v = 0; v < nY; ++v) CrossPowerOfLine(a[v], b[v], nX / 2);
  for (int v = 0; v <= nY / 2; ++v) CrossPowerOfSharedPlace(a, b, v, Mirror(v, nY));
  return MATH_ERR_NONE;
}
