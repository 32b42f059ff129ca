/*
 * Fades an image out from an origin by weights that depend on the distance relative to an ellipse.
 * ImgWindow cuts a rectangular image around the origin and hands it to ImgWindowApplyFn, which
 * checks it, picks a profile and lets Apply weigh the table line by line in place. The object
 * given to ImgWindow is not itself weighted.
 */
#include "ImageLib/Img/Ops/ImgWindow.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Ops/ImgCut.h"
#include "ImageLib/Math/MathVectorised.h"

namespace {

using std::numbers::pi;

/// The weight at a relative distance from 0 to 1.
using Profile = double (*)(double);

// Each profile is 1 at the origin. A null result tells ImgWindowApplyFn to leave the values alone.
Profile ProfileOf(ImgWindowFunction function) {
  switch (function) {
    case IMG_WINDOWFN_BLACKMAN:
      return [](double r) { return 0.42 + 0.5 * std::cos(pi * r) + 0.08 * std::cos(2 * pi * r); };
    case IMG_WINDOWFN_HAMMING: return [](double r) { return 0.54 + 0.46 * std::cos(pi * r); };
    case IMG_WINDOWFN_HANNING: return [](double r) { return 0.5 + 0.5 * std::cos(pi * r); };
    case IMG_WINDOWFN_PARZEN: return [](double r) { return 1 - r; };
    case IMG_WINDOWFN_WELCH: return [](double r) { return 1 - r * r; };
    default: return nullptr;
  }
}

/// The weight `dy` lines and `dx` columns from the origin: the profile at that distance over the ellipse's
/// radius in the same direction.
double Weight(Profile profile, double dy, double dx, ImgIVertex2 radii) {
  const double ry = radii.vtY, rx = radii.vtX;
  if ((dy / ry) * (dy / ry) + (dx / rx) * (dx / rx) >= 1) return 0;
  // On an axis the distance is a plain quotient, and dx = 0 must not reach the slope below.
  // Offsets are expected to be 0 or more, as Apply passes them: a negative one would give the
  // Parzen profile a weight above 1.
  if (dx == 0) return profile(dy / ry);
  if (dy == 0) return profile(dx / rx);
  const double slope2 = (dy / dx) * (dy / dx);
  // With rx = 4, ry = 2, dx = 2 and dy = 1 the distance is 2.236 and the ellipse's radius in that
  // direction 3.162, so the profile is taken at 0.707.
  return profile(std::sqrt(dy * dy + dx * dx) /
                 (rx * ry * std::sqrt((1 + slope2) / (rx * rx * slope2 + ry * ry))));
}

/// No weight exceeds 1, so no product leaves the range of its type.
template <class Grey>
MATH_VECTORISED void Weigh(Grey* values, const double* weights, int count) {
  for (int i = 0; i < count; ++i) values[i] = ImgRoundInRange<Grey>(values[i] * weights[i]);
}

/// One quadrant's weights serve all four.
template <class Grey>
void Apply(Profile profile, const ImgRectValues& table, ImgIVertex2 origin, ImgIVertex2 radii) {
  const ImgIBox2 box = table.Box();
  const int above = origin.vtY - box.yMin, below = box.yMax - origin.vtY;
  const int before = origin.vtX - box.xMin, after = box.xMax - origin.vtX;
  const int reach = std::max(before, after);
  std::vector<double> room(std::size_t{2} * reach + 1);
  // Points at the weight of the origin's column, so that offsets of either sign index it. For
  // columns 2 to 11 and an origin at 5, `reach` is 6 and `room` has 13 elements; a line's weights
  // begin 3 before the middle, at room[3], and end at room[12].
  double* weights = &room[reach];
  const auto weigh = [&](int line) { Weigh(table.At<Grey>(line, box.xMin), weights - before, table.width); };

  for (int dy = 0; dy <= std::max(above, below); ++dy) {
    for (int dx = 0; dx <= reach; ++dx) weights[-dx] = weights[dx] = Weight(profile, dy, dx, radii);
    if (dy <= below) weigh(origin.vtY + dy);
    // The origin's own line is left out here, or it would be weighted twice.
    if (dy <= above && dy > 0) weigh(origin.vtY - dy);
  }
}

}  // namespace

ImgObject* ImgWindow(const ImgObject* object, ImgWindowFunction function, ImgIVertex2 origin,
                     ImgIVertex2 radii, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    const ImgGreyType type = ImgRequireValues(object).GreyType();
    if (radii.vtX < 1 || radii.vtY < 1) return ImgEmptyObject();

    // In 64 bits the sums and differences below cannot overflow before ImgCoordinate gets them.
    const std::int64_t x = origin.vtX, y = origin.vtY;
    const ImgIBox2 box{ImgCoordinate(x - radii.vtX), ImgCoordinate(y - radii.vtY),
                       ImgCoordinate(x + radii.vtX), ImgCoordinate(y + radii.vtY)};
    ImgOwned image = ImgTry(ImgCutObjToBox2D, object, box, type, 0, 0, 0);
    ImgCheck(ImgWindowApplyFn(image.Get(), origin, radii, function));
    return image;
  });
}

ImgErrorNum ImgWindowApplyFn(ImgObject* image, ImgIVertex2 origin, ImgIVertex2 radii,
                             ImgWindowFunction function) {
  return ImgStatusOf([&] {
    const ImgGreyTable& table = ImgRequireValues(image);
    // Apply reads the values as ImgRectValues, so no other kind of table may pass.
    ImgRequire(table.Kind() == IMG_GREY_TAB_RECT, IMG_ERR_VALUES_TYPE);
    ImgRequire(table.Box().Contains(origin.vtX, origin.vtY) && radii.vtX > 0 && radii.vtY > 0,
               IMG_ERR_PARAM_DATA);
    const Profile profile = ProfileOf(function);
    // This follows the checks, so a bad origin or radius is reported even when nothing would be
    // weighted.
    if (!profile || table.GreyType() == IMG_GREY_RGBA) return;
    ImgWithNumericGreyType(table.GreyType(), [&]<class Grey>() {
      Apply<Grey>(profile, *image->values.As<ImgRectValues>(), origin, radii);
    });
  });
}
