/*
 * Draws synthetic spreads: MaleCell lays the rods out on a grid, and DrawPlane renders them as one
 * plane, whose caller decides how strongly each rod shines. Light is first gathered in doubles for
 * the whole frame; background and noise join it as the pixels are written. The noise depends on
 * the seed and the plane number alone, so a counterstain drawn by itself equals the last M-FISH
 * plane.
 */
#include "support/Spreads.h"

#include <cmath>
#include <numbers>
#include <random>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "ImageLib/Img/Model/ImgRuns.h"

namespace {

struct ClassShape {
  int megabases;
  double centromere;  ///< As a fraction of the length.
  int fluors;         ///< The most significant of the five bits is the first plane.
};

// Indexed by class minus one, so the order must stay; a rod's class has to lie between 1 and 24.
constexpr ClassShape kClasses[] = {
    {248, 0.49, 0b01000}, {238, 0.39, 0b10000}, {198, 0.46, 0b00010}, {190, 0.27, 0b10100},
    {182, 0.27, 0b01001}, {171, 0.36, 0b00100}, {159, 0.38, 0b00001}, {145, 0.31, 0b10001},
    {138, 0.33, 0b11000}, {134, 0.30, 0b01011}, {135, 0.40, 0b10010}, {133, 0.27, 0b01100},
    {114, 0.17, 0b00110}, {107, 0.17, 0b11100}, {102, 0.19, 0b11010}, {90, 0.41, 0b00101},
    {83, 0.30, 0b10101},  {80, 0.23, 0b11001},  {59, 0.45, 0b01101},  {64, 0.44, 0b10011},
    {47, 0.27, 0b01110},  {51, 0.29, 0b10110},  {156, 0.39, 0b00011}, {57, 0.22, 0b01010}};
constexpr int kNumAutosomes = 22;
constexpr int kNumFluors = 5;

constexpr int kGridColumns = 8;
constexpr int kGridRows = 6;

constexpr double kBackground = 14;
constexpr double kBackgroundSlope = 10;
constexpr double kStain = 150;
constexpr double kBandDepth = 0.2;
constexpr double kBleedThrough = 0.08;
constexpr double kConstriction = 0.25;
constexpr double kEdgeWidth = 2;

/// The rod's brightness at a point, around 1 inside and 0 outside.
double Density(const Rod& rod, double x, double y) {
  // The point is turned into the rod's own axes, with its centre as the origin.
  const double along = (x - rod.x) * std::cos(rod.angle) + (y - rod.y) * std::sin(rod.angle);
  const double across = (y - rod.y) * std::cos(rod.angle) - (x - rod.x) * std::sin(rod.angle);
  // Distance from the centromere in units of 3 pixels. A fraction of 0.27 on a rod of length 100
  // puts it 23 pixels before the centre.
  const double fromCentromere =
      (along - (kClasses[rod.karyotypeClass - 1].centromere - 0.5) * rod.length) / 3;
  // The waist fades out as a bell curve; at the centromere itself a width of 13 has the radius
  // 4.875 instead of 6.5.
  const double radius = rod.width / 2 * (1 - kConstriction * std::exp(-fromCentromere * fromCentromere));
  // Measured from a core segment that ends half a width before each tip, which makes the ends
  // round.
  const double distance = std::hypot(std::max(0.0, std::abs(along) - (rod.length - rod.width) / 2), across);
  // The edge is a ramp 2 pixels wide: 1 pixel inside the radius gives 1, on it 0.5, and 1 pixel
  // outside 0.
  const double cover = std::clamp((radius - distance) / kEdgeWidth + 0.5, 0.0, 1.0);
  return cover * (1 + kBandDepth * std::sin(along * (0.45 + 0.01 * rod.karyotypeClass) + rod.karyotypeClass));
}

/// One plane, in which each rod shines with `strength(rod)` of the full stain.
template <class Strength>
ImgOwned<ImgObject> DrawPlane(const std::vector<Rod>& rods, const SpreadOptions& options, unsigned plane,
                              Strength&& strength) {
  const ImgIBox2 frame{0, 0, options.width - 1, options.height - 1};
  std::vector<double> light(static_cast<std::size_t>(options.width) * options.height);
  for (const Rod& rod : rods) {
    const double reach = rod.length / 2 + rod.width;
    const ImgIBox2 box = frame.Intersection(
        {ImgRound(rod.x - reach), ImgRound(rod.y - reach), ImgRound(rod.x + reach), ImgRound(rod.y + reach)});
    for (int y = box.yMin; y <= box.yMax; ++y) {
      for (int x = box.xMin; x <= box.xMax; ++x) {
        double& pixel = light[y * options.width + x];
        // Where rods overlap the brighter one wins; their light does not add up.
        pixel = std::max(pixel, kStain * strength(rod) * Density(rod, x, y));
      }
    }
  }

  // Six numbers are set aside for each seed, so planes of neighbouring seeds do not share a noise
  // sequence: seed 1 uses 6 to 11, seed 2 uses 12 to 17.
  std::mt19937 engine(options.seed * (kNumFluors + 1) + plane);
  ImgOwned image = ImgAllocateImage(frame, options.greyType, ImgPixel(0));
  ImgWithNumericGreyType(options.greyType, [&]<class Grey>() {
    for (auto [y, x, pixels] : ImgGreyRuns<Grey>(*image)) {
      for (Grey& pixel : pixels) {
        // With noise 3 the remainder runs from 0 to 6 and the result from -3 to 3. The option must
        // not be negative.
        const int noise = static_cast<int>(engine() % (2 * options.noise + 1)) - options.noise;
        const double background = kBackground + kBackgroundSlope * (x + y) / (options.width + options.height);
        // Going through a byte keeps every grey type within 0 to 255, so 255 - value stays in that
        // range too.
        const int value = Saturate<ImgUByte>(background + light[y * options.width + x++] + noise);
        pixel = static_cast<Grey>(options.bright ? 255 - value : value);
      }
    }
  });
  return image;
}

}  // namespace

std::vector<Rod> MaleCell(const SpreadOptions& options) {
  const double cellWidth = static_cast<double>(options.width) / kGridColumns;
  const double cellHeight = static_cast<double>(options.height) / kGridRows;
  const double cell = std::min(cellWidth, cellHeight);
  std::mt19937 engine(options.seed);

  std::vector<Rod> rods;
  for (int karyotypeClass = 1; karyotypeClass <= std::ssize(kClasses); ++karyotypeClass) {
    const double size = static_cast<double>(kClasses[karyotypeClass - 1].megabases) / kClasses[0].megabases;
    for (int copy = 0; copy < (karyotypeClass <= kNumAutosomes ? 2 : 1); ++copy) {
      const int place = static_cast<int>(rods.size());
      // The grid has 48 places for 46 rods, filled line by line: place 9 is column 1 of row 1. The
      // longest rod measures 0.85 of a cell's shorter side, so it stays within its cell at any
      // angle.
      rods.push_back({.x = (place % kGridColumns + 0.5) * cellWidth,
                      .y = (place / kGridColumns + 0.5) * cellHeight,
                      .length = cell * (0.15 + 0.7 * size),
                      .angle = std::numbers::pi * engine() / engine.max(),
                      .karyotypeClass = karyotypeClass,
                      .width = 5 + cell / 16});
    }
  }
  return rods;
}

ImgOwned<ImgObject> DrawCounterstain(const std::vector<Rod>& rods, const SpreadOptions& options) {
  return DrawPlane(rods, options, kNumFluors, [](const Rod&) { return 1.0; });
}

std::vector<ImgOwned<ImgObject>> DrawMFISHPlanes(const std::vector<Rod>& rods, const SpreadOptions& options) {
  std::vector<ImgOwned<ImgObject>> planes;
  for (int fluor = 0; fluor < kNumFluors; ++fluor) {
    planes.push_back(DrawPlane(rods, options, fluor, [&](const Rod& rod) {
      // The first plane tests the highest of the five bits. Class 1, 0b01000, shines fully in the
      // second plane and at 0.08 in the other four.
      return kClasses[rod.karyotypeClass - 1].fluors >> (kNumFluors - 1 - fluor) & 1 ? 1.0 : kBleedThrough;
    }));
  }
  planes.push_back(DrawCounterstain(rods, options));
  return planes;
}
