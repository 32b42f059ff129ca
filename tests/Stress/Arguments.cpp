/*
 * Draws random arguments for the stress test, mostly plausible and now and then extreme. Whole and
 * Number mix in values from the wild tables, and Point, Region, Stroke and TableText build on
 * them. Analysis puts the parts together: it draws rods, keeps some of the planes, spoils a few
 * and makes a state from them.
 */
#include "Stress/Arguments.h"

#include <cfloat>
#include <numbers>

#include "ImageLib/Img/Ops/ImgClip.h"
#include "ImageLib/Img/Ops/ImgCut.h"
#include "support/engine/Analyses.h"

namespace {

constexpr int kWildOneIn = 12;
constexpr int kWildWholes[] = {INT_MIN, INT_MIN + 1, -70000, -7,      -1,          0,      25,
                               99,      256,         40000,  1 << 24, INT_MAX - 1, INT_MAX};
constexpr double kWildNumbers[] = {NAN,  INFINITY,     -INFINITY, DBL_MAX, FLT_MAX,
                                   -3e9, 2147483520.0, 1e9,       -2e4,    1e-40};
constexpr const char* kWildWords[] = {"",           " ", "\n",   "-1",  "%s%n", "99999999999",
                                      "2147483647", "x", "\r\n", "\xff"};

}  // namespace

int Arguments::Whole(int low, int high) { return OneIn(kWildOneIn) ? OneOf(kWildWholes) : Int(low, high); }

double Arguments::Number(double low, double high) {
  // Wild numbers come once in 36 draws. A point needs two numbers, so about one point in 18 has a
  // wild coordinate.
  return OneIn(3 * kWildOneIn) ? OneOf(kWildNumbers) : Real(low, high);
}

ImgFVertex2 Arguments::Point(const ImgIBox2& around) {
  const double margin = OneIn(kWildOneIn) ? 200 : 3;
  return {static_cast<float>(Number(around.yMin - margin, around.yMax + margin)),
          static_cast<float>(Number(around.xMin - margin, around.xMax + margin))};
}

ImgIBox2 Arguments::Region(const ImgIBox2& around) {
  const int x = Int(around.xMin, around.xMax), y = Int(around.yMin, around.yMax);
  // Without a wild value the box contains (x, y). A wild one may put a lower bound above its upper
  // bound, so callers must expect inverted boxes.
  return {Whole(x - 40, x), Whole(y - 40, y), Whole(x, x + 40), Whole(y, y + 40)};
}

ImgPolygonPtr Arguments::Stroke(const ImgIBox2& around) {
  const int count = OneIn(50) ? 0 : OneOf(std::array{1, 1, 2, 2, 3, 5, 9});
  ImgPolygonPtr stroke(count);
  const bool closed = count > 2 && Flag();
  for (int i = 0; i < count; ++i) {
    // A closed stroke repeats its first point at the end, which needs at least three points.
    const ImgFVertex2 point = closed && i == count - 1 ? stroke.GetPoint(0) : Point(around);
    stroke.SetPoint(i, point.vtX, point.vtY);
  }
  return stroke;
}

std::string Arguments::TableText(int numFluors) {
  const int numProbes = Int(0, 8);
  const auto field = [](int value) { return std::to_string(value) + ' '; };
  std::string text =
      field(OneIn(4) ? Whole(0, 6) : numFluors) + field(numProbes) + "30 Set " + field(Whole(0, 12));
  // There is one row more than numProbes, and row 0 has only zeros. For two fluors and one probe
  // the lines may read 2 1 30 Set 5, then 0 Probe 00 7, then 1 Probe 10 12.
  for (int probe = 0; probe <= numProbes; ++probe) {
    text += '\n' + field(probe) + "Probe ";
    for (int fluor = 0; fluor < numFluors; ++fluor) text += probe > 0 && Flag() ? '1' : '0';
    text += ' ' + field(Int(0, 30));
  }
  // About two texts in three stay as they are. The position may equal the size, which appends, and
  // replace cuts a length that runs past the end.
  while (OneIn(3)) {
    const int at = Int(0, static_cast<int>(text.size())), length = Int(0, 4);
    text.replace(at, length, OneIn(8) ? std::string(300, '1') : OneOf(kWildWords));
  }
  return text;
}

Object Arguments::Spoilt(Object plane, ImgGreyType greyType) {
  const ImgIBox2 box = ImgDomainOf(*plane).Box();
  // Six of the 41 outcomes spoil the plane. Planes are drawn one by one, so those of a single
  // analysis may differ in size.
  switch (Int(0, 40)) {
    case 0: return Image(box, greyType, 0, 0);
    case 1: return Image(box, greyType, 255, 255);
    case 2: return Image({0, 0, 40, 40}, greyType, SHRT_MIN, SHRT_MAX);
    case 3: return Image(Box(4), greyType);
    case 4: return ImgTry(ImgCutObjToBox2D, plane.Get(), Box(200), greyType, 0, 0, 0);
    case 5: return ImgTry(ImgClipObjToBox2D, plane.Get(), ImgIBox2{9, 5, 70, 60});
    default: return plane;
  }
}

KaryoStatePtr Arguments::Analysis() {
  const SpreadOptions options{.width = Int(60, 128),
                              .height = Int(60, 128),
                              .seed = static_cast<unsigned>(Int(0, 1000)),
                              .noise = Int(0, 12),
                              .bright = OneIn(4),
                              .greyType = OneIn(4) ? IMG_GREY_UBYTE : IMG_GREY_SHORT};
  std::vector<Rod> rods(Int(0, 9));
  for (Rod& rod : rods) {
    rod = {Real(0, options.width),
           Real(0, options.height),
           Real(12, 60),
           Real(0, std::numbers::pi),
           Int(1, 24),
           Real(4, 12)};
  }

  if (!rods.empty() && Flag()) {
    Rod across = rods.front();
    // The copy keeps the centre and turns by 0.6 to 2.5, which stays clear of 0 and pi, where it
    // would lie along the first rod.
    across.angle += Real(0.6, 2.5);
    rods.push_back(across);
  }

  std::vector<Object> planes = DrawMFISHPlanes(rods, options);
  // Keeps the last one to six planes, so DrawMFISHPlanes has to return at least six.
  planes.erase(planes.begin(), planes.end() - OneOf(std::array{1, 1, 1, 2, 3, 4, 6, 6}));
  for (Object& plane : planes) plane = Spoilt(std::move(plane), options.greyType);

  const auto darkSense = OneIn(6) ? KaryoMetaphase::kDarkBackgroundNoMFISH : KaryoMetaphase::kDarkBackground;
  const KaryoLayoutConfigPtr config(new KaryoLayoutConfig(Flag() ? 0 : 2 * Int(0, 8)));
  const std::string table = TableText(static_cast<int>(planes.size()) - 1);
  // The table is a local string, so the constructor must finish with the pointer before this
  // function returns.
  return new KaryoState(PlanesOf(planes), options.bright ? KaryoMetaphase::kBrightBackground : darkSense,
                        config, OneIn(3) ? &table : nullptr);
}
