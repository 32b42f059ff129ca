// Shape operations done pixel by pixel, to judge those that work on runs.
#pragma once

#include "ImageLib/Img/Ops/ImgLabel.h"
#include "support/Shapes.h"

inline constexpr ImgConnectType kConnectivities[] = {IMG_CONNECT_8, IMG_CONNECT_4};

inline ImgIBox2 BoundsOf(const PixelSet& pixels) {
  ImgIBox2 box = kImgEmptyBox;
  for (auto [line, column] : pixels) box = box.Union({column, line, column, line});
  return box;
}

inline PixelSet Plus(PixelSet a, const PixelSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline PixelSet Minus(PixelSet a, const PixelSet& b) {
  for (const Pixel pixel : b) a.erase(pixel);
  return a;
}

/// The pixel and its neighbours.
inline PixelSet Around(Pixel pixel, ImgConnectType connectivity) {
  PixelSet around;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (connectivity == IMG_CONNECT_8 || !dy || !dx) around.insert({pixel.line + dy, pixel.column + dx});
  return around;
}

inline PixelSet NaiveDilation(const PixelSet& pixels, ImgConnectType connectivity) {
  PixelSet dilated;
  for (const Pixel pixel : pixels) dilated.merge(Around(pixel, connectivity));
  return dilated;
}

inline PixelSet NaiveErosion(const PixelSet& pixels, ImgConnectType connectivity) {
  PixelSet eroded;
  for (const Pixel pixel : pixels)
    if (Minus(Around(pixel, connectivity), pixels).empty()) eroded.insert(pixel);
  return eroded;
}

/// By flooding, in the order of their first pixels.
inline std::vector<PixelSet> NaiveComponents(PixelSet rest, ImgConnectType connectivity) {
  std::vector<PixelSet> components;
  while (!rest.empty()) {
    std::vector<Pixel> flooded{rest.extract(rest.begin()).value()};
    for (std::size_t i = 0; i < flooded.size(); ++i)
      for (const Pixel neighbour : Around(flooded[i], connectivity))
        if (rest.erase(neighbour)) flooded.push_back(neighbour);
    components.emplace_back(flooded.begin(), flooded.end());
  }
  return components;
}

/// The 4-connected regions that the pixels cut off from the outside.
inline std::vector<PixelSet> NaiveHoles(const PixelSet& pixels) {
  const auto [xMin, yMin, xMax, yMax] = BoundsOf(pixels);
  const PixelSet surround = PixelsOf(Rectangle({xMin - 1, yMin - 1, xMax + 1, yMax + 1}).Get());
  const std::vector<PixelSet> regions = NaiveComponents(Minus(surround, pixels), IMG_CONNECT_4);
  return {regions.begin() + 1, regions.end()};
}

inline PixelSet NaiveFill(PixelSet pixels) {
  for (PixelSet& hole : NaiveHoles(pixels)) pixels.merge(hole);
  return pixels;
}

/// Whether the object is made of just these pixels, in runs that are in order and apart.
inline bool HasExactly(const Object& object, const PixelSet& pixels) {
  if (pixels.empty() || ImgIsEmptyObject(object.Get()))
    return pixels.empty() == ImgIsEmptyObject(object.Get());
  const auto runsOf = [](const Object& shape) {
    std::vector<ImgRun> runs;
    for (const ImgRun run : ImgRuns(*shape)) runs.push_back(run);
    return runs;
  };
  return runsOf(object) == runsOf(ShapeOf(pixels));
}

/// An interval-coded domain that holds no run.
inline Object ShapeWithoutRuns() {
  return ImgDomainObject(ImgTry(ImgMakeIntervalDomain, IMG_INTERVALDOMAIN_INTVL, 0, 2, 0, 2).Get());
}

template <class Coordinate, class Record>
std::vector<ImgVertex2<Coordinate>> VerticesOf(const Record& record) {
  const std::span vertices = record.template Vertices<Coordinate>();
  return {vertices.begin(), vertices.end()};
}
