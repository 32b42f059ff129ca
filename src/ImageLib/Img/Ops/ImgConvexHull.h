// Convex hulls of int or double vertices, their pixels, and the direction in which they are narrowest.
//
// A hull's vertices come in chain order: clockwise on the screen from the leftmost (the uppermost of those),
// without repeats and without a vertex in the middle of an edge.
#pragma once

#include "ImageLib/Img/Model/ImgConvexHullDomain.h"
#include "ImageLib/Img/Model/ImgIntervalDomain.h"
#include "ImageLib/Math/MathSort.h"

/// Double coordinates that differ by less than this count as equal.
inline constexpr double kImgHullTolerance = 1e-6;

/// A new hull object around a 2-D object, a polygon or a boundary list. A hull of fewer than three vertices
/// comes back beside IMG_ERR_DEGENERATE, and the caller releases it.
ImgObject* ImgObjToConvexHull(const ImgObject* object, ImgErrorNum* err);

/// The same for an array of `n` vertices, as a new domain. Its centroid is the mean of the hull's vertices.
ImgConvexHullDomain2* ImgConvexHullFromVtx2(ImgVertexType vtxType, int n, const void* vertices,
                                            ImgErrorNum* err);

/// Andrew's monotone chain. Returns the number of hull vertices, or 0 on failure; `*indices` receives their
/// places in `vertices`, in an array that the caller frees with MemFree.
int ImgConvHullMonotone2I(const ImgIVertex2* vertices, int n, int** indices, ImgErrorNum* err);
int ImgConvHullMonotone2D(const ImgDVertex2* vertices, int n, int** indices, ImgErrorNum* err);

// The pieces of the chain. An entry points at a vertex; a comparison takes the addresses of two entries.

/// Sorts the entries and moves the half of the hull that runs from the first to the last to the front.
/// Returns its number of edges.
int ImgConvHullMonotoneMakeChain2I(const ImgIVertex2** entries, int count, MathCompare compare);
int ImgConvHullMonotoneMakeChain2D(const ImgDVertex2** entries, int count, MathCompare compare);

/// 1 when entry `top` is no corner of the hull on the way from entry `below` to entry `candidate`.
int ImgConvHullMonotoneCCWI(const ImgIVertex2* const* entries, int candidate, int top, int below);
int ImgConvHullMonotoneCCWD(const ImgDVertex2* const* entries, int candidate, int top, int below);

/// By column and then by line: ascending (L) or descending (H).
int ImgConvHullMonotoneCmpIL(const void* first, const void* second);
int ImgConvHullMonotoneCmpDL(const void* first, const void* second);
int ImgConvHullMonotoneCmpIH(const void* first, const void* second);
int ImgConvHullMonotoneCmpDH(const void* first, const void* second);

/// The filled hull as a new object without values. `type` must be IMG_2D_DOMAINOBJ.
ImgObject* ImgConvexHullToObj(const ImgObject* hull, ImgObjectType type, ImgErrorNum* err);
ImgObject* ImgConvexHullToPixDomObj(const ImgConvexHullDomain2* hull, ImgErrorNum* err);

/// The vertex rounded away from the centroid, so that the int hull encloses the double one.
ImgIVertex2 ImgConvexHullVtxD2ToI2(ImgDVertex2 vertex, ImgDVertex2 centroid);

/// A new interval-coded domain with one run on each line, between the polygon's Bresenham edges.
ImgIntervalDomain* ImgConvexVtxPolyToItvDom(int n, const ImgIVertex2* vertices, ImgErrorNum* err);

/// The direction, in radians from the x axis towards the y axis, of the edge across which the hull is
/// narrowest (the first of equals): the long side of its minimum-width rectangle. 0 on failure.
double ImgMwrAngle(const ImgObject* hull, ImgErrorNum* err);
double ImgMwrAngleConvHull2I(const ImgConvexHullDomain2* hull, ImgErrorNum* err);
double ImgMwrAngleConvHull2D(const ImgConvexHullDomain2* hull, ImgErrorNum* err);
