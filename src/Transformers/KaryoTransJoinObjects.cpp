/*
 * Merges the polygon's filled area with the selected objects that share pixels with it, and
 * rebuilds the object list with the result at its end.
 */
#include "Transformers/KaryoTransJoinObjects.h"

#include "ImageLib/Img/Ops/ImgClip.h"
#include "Transformers/KaryoPieces.h"
#include "Utils/KaryoImgUtils.h"

KaryoMetaphasePtr KaryoTransJoinObjects::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                     const KaryoStatePtr& state) const {
  KaryoImgUtils::Assert(!KaryoHasTooManyVertices(fPolygon));
  // A polygon that cannot be filled gives no object, which the clipping reports.
  const ImgDomainObjectPtr fill(ImgPolyToObj(fPolygon, IMG_POLYFILL_SIMPLE, nullptr));
  const auto clipped = ImgCall<ImgDomainObjectPtr>(ImgClipObjToBox2D, fill, metaphase->MetaphaseBBox());
  // Clipping removes what lies outside the image, so a smaller area means that the polygon leaves
  // it.
  KaryoImgUtils::Assert(clipped.Area() == fill.Area());
  if (fill.IsEmpty()) return metaphase;

  Objects kept, joined;
  ImgDomainObjectPtr domain = fill;
  for (const KaryoSegObjectPtr& object : metaphase->SegObjects()) {
    // The test uses the polygon and not the growing union, so an object that meets only another
    // joined object stays separate.
    if (object->IsSelected() && fill.HasIntersection(object->MetaDomain())) {
      joined.push_back(object);
      domain = KaryoImgUtils::Union(domain, object->MetaDomain());
    } else {
      kept.push_back(object);
    }
  }
  KaryoImgUtils::Assert(!KaryoIsSliver(domain));
  const KaryoSegObjectPtr result =
      joined.size() == 1 ? joined.front()->RepMetaDomain(domain) : state->Metaphase()->NewObject(domain);
  kept.push_back(result->RepIsSelected(true));
  return metaphase->RepSegObjects(std::move(kept));
}
