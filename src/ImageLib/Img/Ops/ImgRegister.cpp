/*
 * Finds the translation between two objects by correlating them through Fourier transforms. Each
 * object becomes a Frame, its windowed copy; a Correlator lays two frames into arrays with a
 * common origin, multiplies their spectra, transforms back and looks for the peak within the
 * permitted shifts. The correlator keeps the last moving spectrum between calls, so the order of
 * the pairs decides how much work is saved.
 */
#include "ImageLib/Img/Ops/ImgRegister.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Ops/ImgCut.h"
#include "ImageLib/Img/Ops/ImgGreyStats.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "ImageLib/Img/Ops/ImgWindow.h"
#include "ImageLib/Math/MathCrossCorrelate.h"

namespace {

void Check(MathStatus status) {
  // Tested first, because the next line would report a failed allocation as bad data.
  ImgRequire(status != MATH_ERR_ALLOC, IMG_ERR_MEM_ALLOC);
  ImgRequire(status == MATH_ERR_NONE, IMG_ERR_PARAM_DATA);
}

/// An object under its window.
struct Frame {
  explicit Frame(const ImgObject* object) : box(ImgTry(ImgBoundingBox2I, object)) {
    // The sum is taken in 64 bits, as two large int coordinates could overflow.
    const auto middle = [](std::int64_t low, std::int64_t high) {
      return static_cast<int>((low + high) / 2);
    };
    const ImgIVertex2 centre{middle(box.yMin, box.yMax), middle(box.xMin, box.xMax)};
    const ImgIVertex2 radii{(box.Height() - 1) / 2, (box.Width() - 1) / 2};
    windowed = ImgTry(ImgWindow, object, IMG_WINDOWFN_HAMMING, centre, radii);
  }

  double SumOfSquares() const {
    double sum = 0;
    ImgTry(ImgGreyStats, windowed.Get(), nullptr, nullptr, nullptr, nullptr, &sum, nullptr, nullptr);
    return sum;
  }

  ImgIBox2 box;
  ImgOwned<ImgObject> windowed;
};

/// One axis of the array in which two frames are correlated: wide enough that no shift wraps around.
struct Axis {
  /// For frames that together cover `low` to `high`. They cannot meet at a shift greater than that extent.
  Axis(std::int64_t low, std::int64_t high, double maxShift) {
    const int extent = ImgExtent(low, high);
    // A negative limit becomes 0. For a box from 10 to 109 and a limit of 20.7, the extent is 100,
    // the reach 20, the needed length 140 and the origin -9, which leaves 19 free elements before
    // the box.
    reach = std::clamp(ImgTruncate(maxShift), 0, extent);
    const std::int64_t needed = extent + std::int64_t{2} * reach;
    ImgRequire(needed <= kMathFourMaxSide, IMG_ERR_PARAM_DATA);
    MathBitNextPowerOfTwo(&size, std::max<unsigned>(needed, kMathFourMinSide));
    origin = ImgCoordinate(low - reach + 1);
  }

  bool operator==(const Axis&) const = default;

  int origin, size, reach;
};

struct SearchArea {
  SearchArea(const ImgIBox2& box, ImgDVertex2 maxShift)
      : x(box.xMin, box.xMax, maxShift.vtX), y(box.yMin, box.yMax, maxShift.vtY) {}

  // Includes the origins: a spectrum depends on where its frame lies in the array, so equal sizes
  // alone do not permit reuse.
  bool operator==(const SearchArea&) const = default;

  Axis x, y;
};

struct Peak {
  ImgDVertex2 shift;
  double value;
};

/// Correlates pairs of frames. Where one pair's moving frame is the next one's reference, its spectrum and
/// both arrays are used again.
class Correlator {
 public:
  explicit Correlator(ImgDVertex2 maxShift) : fMaxShift(maxShift) {}

  Peak Correlate(const Frame& reference, const Frame& moving) {
    const SearchArea area(reference.box.Union(moving.box), fMaxShift);
    if (area != fArea) {
      fArea = area;
      fReference.reset();
      fMoving.reset();
      fLastMoving = nullptr;
    }

    if (fLastMoving == &reference) {
      // The spectrum kept from the last call becomes the reference, and the other array is free to
      // be overwritten. Frames are recognised by address, so they must stay alive and in place
      // between calls.
      std::swap(fReference, fMoving);
    } else {
      Transform(reference, fReference);
    }
    Transform(moving, fMoving);
    fLastMoving = &moving;

    const auto [x, y] = area;
    // The product, and then the correlation, replace the reference spectrum. The moving one has to
    // survive for the next pair.
    Check(MathFourCrossPower2D(fReference.get(), fMoving.get(), x.size, y.size));
    Check(MathFourRealInv2D(fReference.get(), x.size, y.size));
    ImgIVertex2 shift{};
    double value = 0;
    MathCrossCorrPeakXY(&shift.vtX, &shift.vtY, &value, fReference.get(), x.size, y.size, x.reach, y.reach);
    return {ImgConvertVertex<double>(shift), value};
  }

  /// The peak as a share of the highest that frames of these energies can reach.
  double Normalised(const Peak& peak, const Frame& reference, const Frame& moving) const {
    const double energy = std::sqrt(reference.SumOfSquares() * moving.SumOfSquares());
    // The back transform leaves the peak larger by the number of array elements, which is divided
    // out here. Having the double between the two sizes avoids an int overflow, and the added 1
    // prevents a division by zero for frames without energy. Correlate must have run before, to
    // set the area.
    return peak.value / (fArea->x.size * energy * fArea->y.size + 1);
  }

 private:
  void Transform(const Frame& frame, MemDouble2Array& array) const {
    const auto [x, y] = *fArea;
    double** lines = array.get();
    ImgCheck(ImgToArray2D(&lines, frame.windowed.Get(), {y.size, x.size}, {y.origin, x.origin}, 0,
                          IMG_GREY_DOUBLE));
    // With a null array ImgToArray2D supplies the lines, and ownership is taken here; otherwise
    // the array already owns them.
    if (!array) array.reset(lines);
    Check(MathFourReal2D(lines, x.size, y.size));
  }

  ImgDVertex2 fMaxShift;
  std::optional<SearchArea> fArea;
  MemDouble2Array fReference, fMoving;

  /// The frame whose spectrum fMoving holds.
  const Frame* fLastMoving = nullptr;
};

}  // namespace

ImgDVertex2 ImgRegCCorObjs2DTran(const ImgObject* reference, const ImgObject* moving,
                                 const ImgAffineTransform* transform, ImgDVertex2 maxShift,
                                 double* correlation, ImgErrorNum* err) {
  return ImgGuarded(err, ImgDVertex2{}, [&] {
    ImgOwned<ImgObject> transformed;
    // An identity transform is treated like none, which saves the resampling.
    if (transform && !ImgTry(ImgAffineTransformIsIdentity, transform))
      transformed = ImgTry(ImgAffineTransformObj, moving, transform, IMG_INTERPOLATION_NEAREST);

    const Frame first(reference), second(transformed ? transformed.Get() : moving);
    Correlator correlator(maxShift);
    const Peak peak = correlator.Correlate(first, second);
    if (correlation) *correlation = correlator.Normalised(peak, first, second);
    return peak.shift;
  });
}

ImgErrorNum ImgRegCCorCycle2DTran(std::span<const ImgObject* const> objects, ImgDVertex2 maxShift,
                                  ImgDVertex2* shifts) {
  return ImgStatusOf([&] {
    // Building all frames first windows each object once and fixes the addresses that the
    // correlator compares. Three objects give the pairs (0,1), (1,2), (2,0): four forward
    // transforms instead of six if the search area stays the same.
    const std::vector<Frame> frames(objects.begin(), objects.end());
    Correlator correlator(maxShift);
    for (std::size_t i = 0; i < frames.size(); ++i)
      shifts[i] = correlator.Correlate(frames[i], frames[(i + 1) % frames.size()]).shift;
  });
}
