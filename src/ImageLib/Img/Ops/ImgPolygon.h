// Measuring and resampling polygons.
//
// A closed polygon with a wrap w > 0 repeats its first w vertices at its end; with wrap 0 it is an open line.
#pragma once

#include <cstdint>
#include <vector>

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgPolygonDomain.h"

/// The longest outline, in steps from pixel to pixel, that is stepped, resampled, filled or transformed.
inline constexpr std::int64_t kImgMaxOutlineSteps = 1 << 24;

/// Inside a guard: fails with IMG_ERR_PARAM_DATA unless the polygon has vertices, every coordinate rounds to
/// an int, and the outline, with the way back to its start if `closed`, is within kImgMaxOutlineSteps.
/// Returns the number of steps.
std::int64_t ImgRequireSoundPolygon(const ImgPolygonDomain& polygon, bool closed);

/// The length along the vertices, less the repeats beyond the first; no closing segment is added. It is 0 for
/// an unknown vertex type and -1 on failure.
double ImgPolyLength(const ImgPolygonDomain* polygon, int wrap, ImgErrorNum* err);

/// A new polygon of the same vertex type and wrap, with a vertex after every `spacing` of length, and at the
/// end if more than half a spacing is left. The spacing is at least 0.5, and at least 1 for an int polygon.
/// `keepVertices` is not used.
ImgPolygonDomain* ImgPolyEquispace(const ImgPolygonDomain* polygon, int wrap, double spacing,
                                   int keepVertices, ImgErrorNum* err);

/// A new int polygon object that passes through all the rounded vertices in steps to an 8-neighbour. With a
/// wrap it returns to its start and then repeats what the wrap asks for.
ImgObject* ImgPolyTo8Polygon(const ImgPolygonDomain* polygon, int wrap, ImgErrorNum* err);

/// Inside a guard: the vertices of that polygon, for wrap 1 if `closed` and wrap 0 otherwise.
std::vector<ImgIVertex2> ImgOutlinePixels(const ImgPolygonDomain& polygon, bool closed);

/// Inside a guard: a new polygon of the given vertices, followed by a repeat of vertices 1 to `wrap` - 1,
/// with room for at least `room`.
template <class Coordinate>
ImgOwned<ImgPolygonDomain> ImgWrappedPolygon(const std::vector<ImgVertex2<Coordinate>>& vertices, int wrap,
                                             std::int64_t room) {
  const int proper = ImgCoordinate(std::ssize(vertices));
  const int count = ImgCoordinate(std::int64_t{proper} + std::max(wrap - 1, 0));
  ImgOwned polygon = ImgTry(ImgMakePolygonDomain, kImgPolygonTypeOf<Coordinate>, proper, vertices.data(),
                            std::max(count, ImgCoordinate(room)), 1);
  polygon->nVertices = count;
  const std::span all = polygon->template Vertices<Coordinate>();
  const int period = std::max(proper - 1, 1);
  for (int i = proper; i < count; ++i) all[i] = all[i - period];
  return polygon;
}
