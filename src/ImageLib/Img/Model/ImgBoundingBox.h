// Bounding boxes of 2-D objects (their declared bounds), polygons, boundary lists and compound arrays.
// Every z is 0, and on failure so is the whole box. An empty object has no box: IMG_ERR_OBJECT_TYPE.
#pragma once

#include "ImageLib/Img/Model/ImgCompoundArray.h"
#include "ImageLib/Img/Model/ImgGeometry.h"

ImgIBox2 ImgBoundingBox2I(const ImgObject* object, ImgErrorNum* err);
ImgIBox3 ImgBoundingBox3I(const ImgObject* object, ImgErrorNum* err);
ImgDBox3 ImgBoundingBox3D(const ImgObject* object, ImgErrorNum* err);

/// Around the vertices rounded to whole pixels; all 0 for a polygon without vertices.
ImgDBox3 ImgBoundingBoxPoly3D(const ImgPolygonDomain* polygon, ImgErrorNum* err);

/// Around the node and its later siblings, which enclose all that hangs below them.
ImgDBox3 ImgBoundingBoxBound3D(const ImgBoundList* node, ImgErrorNum* err);

/// Around the elements that are neither null nor empty objects.
ImgDBox3 ImgBoundingBoxCompound3D(const ImgCompoundArray* array, ImgErrorNum* err);

/// Rounds outwards.
ImgIBox3 ImgBoundingBox3DTo3I(const ImgDBox3& box);

ImgDBox3 ImgBoundingBoxUnion3D(const ImgDBox3& a, const ImgDBox3& b);
