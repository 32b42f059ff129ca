// What the edits that cut have in common: reading the user's drawing, and turning pieces into objects.
#pragma once

#include <vector>

#include "ImageLib/Img/Ops/ImgPolygonFill.h"
#include "Transformers/KaryoTransformer.h"

/// Domains in metaphase coordinates.
using KaryoPieces = std::vector<ImgDomainObjectPtr>;

/// A cut into more pieces fails.
inline constexpr int kKaryoMaxPieces = 100;

/// A drawing of more vertices is refused before any work: far beyond what a hand draws, and an edit may visit
/// each vertex once for each object.
inline constexpr int kKaryoMaxDrawingVertices = 1 << 18;

/// Whether the drawing has more than kKaryoMaxDrawingVertices vertices; false for an empty handle.
bool KaryoHasTooManyVertices(const ImgPolygonPtr& drawing);

/// Whether the drawing is too short for anything but a click at its first vertex.
bool KaryoIsClick(const ImgPolygonPtr& drawing);

/// The pixels that a polygon encloses or draws.
ImgDomainObjectPtr KaryoPixelsOf(const ImgPolygonPtr& polygon, ImgPolygonFillMode mode);

/// Whether the piece is empty or lies on one straight line. Such a piece has no hull, so it could be neither
/// typed nor turned upright, and never becomes an object.
bool KaryoIsSliver(const ImgDomainObjectPtr& piece);

/// Appends an object for each piece of `source` that is no sliver, in order. The largest piece of a
/// chromosome, the later of equals, remains that chromosome. Every other is a new object, typed afresh and
/// selected if the source is.
void KaryoAppendPieces(const KaryoSegObjectPtr& source, KaryoPieces pieces, KaryoTransformer::Objects* out,
                       const KaryoStatePtr& state);
