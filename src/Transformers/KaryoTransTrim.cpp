#include "Transformers/KaryoTransTrim.h"

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "Transformers/KaryoPieces.h"
#include "Transformers/KaryoTransCutCluster.h"

namespace {

ImgPolygonPtr Shifted(const ImgPolygonPtr& polygon, int dx, int dy) {
  return ImgCall(ImgShiftDomain, IMG_2D_POLYGON, polygon, dx, dy, 0).As<ImgPolygonDomain>();
}

/// Undoes the object's mirror and rotation.
ImgAffineTransformPtr FromUpright(const KaryoSegObjectPtr& object) {
  const auto rotation = ImgCall<ImgAffineTransformPtr>(
      ImgAffineTransformFromRotation, IMG_TRANSFORM_2D_AFFINE, 0.0, 0.0, -object->RotationAngle());
  if (!object->HorizontalFlip()) return rotation;
  const auto mirror =
      ImgCall<ImgAffineTransformPtr>(ImgAffineTransformFromScale, IMG_TRANSFORM_2D_AFFINE, -1.0, 1.0, 1.0);
  return ImgCall<ImgAffineTransformPtr>(ImgAffineTransformProduct, mirror, rotation);
}

/// A drawing on the karyogram as it falls on the chromosome in the metaphase.
ImgPolygonPtr InMetaphase(const ImgPolygonPtr& drawing, const KaryoSegObjectPtr& chromosome,
                          const KaryoStatePtr& state) {
  const ImgIBox2 place = state->KaryBBox(chromosome);
  const ImgPolygonPtr upright = Shifted(drawing, -place.xMin, -place.yMin);
  const ImgAffineTransformPtr transform = FromUpright(chromosome);
  // Of floats whatever the drawing's vertices are, so that a chain code's whole pixels can turn.
  ImgPolygonPtr polygon(upright.NumPoints());
  for (int i = 0; i < polygon.NumPoints(); ++i) {
    const ImgFVertex2 point = ImgCall(ImgAffineTransformVertexF2, transform, upright.GetPoint(i));
    polygon.SetPoint(i, point.vtX, point.vtY);
  }

  // The upright frame has lost its offset, which the chromosome's own pixels give back.
  const auto turnedBack = ImgCall<ImgObjectPtr>(ImgAffineTransformObj, chromosome->UprightDomain(), transform,
                                                IMG_INTERPOLATION_LINEAR);
  const ImgIBox2 from = ImgCall(ImgBoundingBox2I, turnedBack), to = chromosome->MetaBBox();
  return Shifted(polygon, to.xMin - from.xMin, to.yMin - from.yMin);
}

}  // namespace

void KaryoTransTrim::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                 const KaryoStatePtr& state) const {
  // A chromosome without a place on the karyogram lies under no drawing there, and a drawing of too many
  // vertices is refused as the cut refuses it, but before it is mapped.
  if (!IsChromosome(object) || state->KaryBBox(object).IsEmpty() || KaryoHasTooManyVertices(fPolygon))
    return out->push_back(object);
  KaryoTransCutCluster::StaticDoTransform(InMetaphase(fPolygon, object, state), object, out, state);
}
