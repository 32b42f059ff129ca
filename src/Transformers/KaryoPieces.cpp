/*
 * Measures drawings, turns polygons into pixels and makes objects of a cut's pieces. Slivers are
 * dropped before the heir of a chromosome is chosen, so it is found among pieces that can become
 * objects.
 */
#include "Transformers/KaryoPieces.h"

#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr double kMaxClickLength = 2.0;

}  // namespace

bool KaryoHasTooManyVertices(const ImgPolygonPtr& drawing) {
  return drawing.Get() && drawing.NumPoints() > kKaryoMaxDrawingVertices;
}

bool KaryoIsClick(const ImgPolygonPtr& drawing) {
  return ImgCall(ImgPolyLength, drawing, 0) <= kMaxClickLength;
}

ImgDomainObjectPtr KaryoPixelsOf(const ImgPolygonPtr& polygon, ImgPolygonFillMode mode) {
  return ImgCall<ImgDomainObjectPtr>(ImgPolyToObj, polygon, mode);
}

bool KaryoIsSliver(const ImgDomainObjectPtr& piece) {
  if (piece.IsEmpty()) return true;
  ImgErrorNum err = IMG_ERR_NONE;
  const ImgObjectPtr hull(ImgObjToConvexHull(piece, &err));
  // A degenerate hull is the answer looked for, so only other results go to CheckImgErr.
  if (err != IMG_ERR_DEGENERATE) KaryoImgUtils::CheckImgErr(err);
  return err == IMG_ERR_DEGENERATE;
}

void KaryoAppendPieces(const KaryoSegObjectPtr& source, KaryoPieces pieces, KaryoTransformer::Objects* out,
                       const KaryoStatePtr& state) {
  std::erase_if(pieces, KaryoIsSliver);
  const bool hasHeir = source->Type() == KaryoSegObject::kChromosome && !pieces.empty();
  // The index counts within the filtered pieces; -1 matches none, so the pieces of any other type
  // of object all become new.
  const int heir = hasHeir ? KaryoImgUtils::FindBiggestObject(pieces) : -1;
  for (int i = 0; i < std::ssize(pieces); ++i) {
    out->push_back(i == heir ? source->RepMetaDomain(pieces[i])
                             : state->Metaphase()->NewObject(pieces[i])->RepIsSelected(source->IsSelected()));
  }
}
