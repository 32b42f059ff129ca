#include "Transformers/KaryoTransCutCluster.h"

#include <optional>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// A click must split off at least this many pixels beside the largest piece.
constexpr int kMinClickCutArea = 20;

/// Far beyond what a hand draws. A drawing is filled anew for each object, so a wild one could take minutes.
constexpr double kMaxDrawingLength = 1 << 18;

/// The pieces that a click makes of the object; nothing when it stays whole.
std::optional<KaryoPieces> CutByClick(const KaryoSegObjectPtr& object, ImgFVertex2 click) {
  const KaryoPieces pieces =
      KaryoTransCutCluster::AutoCut(object->AnalysisImage(), object->MetaDomain(), click);
  if (pieces.empty()) return std::nullopt;
  int totalArea = 0;
  const int biggest = KaryoImgUtils::FindBiggestObject(pieces, &totalArea);
  if (totalArea - pieces[biggest].Area() < kMinClickCutArea) return std::nullopt;
  return pieces;
}

/// The pieces that a drawing leaves of the object, which may be none; nothing when it misses.
std::optional<KaryoPieces> CutByDrawing(const KaryoSegObjectPtr& object, const ImgPolygonPtr& drawing) {
  KaryoImgUtils::Assert(ImgCall(ImgPolyLength, drawing, 0) <= kMaxDrawingLength);
  const bool closed = drawing.GetPoint(0) == drawing.GetPoint(drawing.NumPoints() - 1);
  const ImgDomainObjectPtr cutter =
      KaryoPixelsOf(drawing, closed ? IMG_POLYFILL_SIMPLE : IMG_POLYFILL_VERTEX);
  const ImgDomainObjectPtr domain = object->MetaDomain();
  if (!domain.HasIntersection(cutter)) return std::nullopt;
  return KaryoImgUtils::Label(KaryoImgUtils::Difference(domain, cutter), kKaryoMaxPieces, 0, IMG_CONNECT_4);
}

}  // namespace

void KaryoTransCutCluster::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                       const KaryoStatePtr& state) const {
  StaticDoTransform(fPolygon, object, out, state);
}

void KaryoTransCutCluster::StaticDoTransform(const ImgPolygonPtr& polygon, const KaryoSegObjectPtr& object,
                                             Objects* out, const KaryoStatePtr& state) {
  const std::size_t sizeBefore = out->size();
  try {
    KaryoImgUtils::Assert(!KaryoHasTooManyVertices(polygon));
    std::optional<KaryoPieces> pieces =
        KaryoIsClick(polygon) ? CutByClick(object, polygon.GetPoint(0)) : CutByDrawing(object, polygon);
    if (pieces) return KaryoAppendPieces(object, std::move(*pieces), out, state);
  } catch (...) {
    KaryoImgUtils::JPrintln("Catch in KaryoTransCutCluster::StaticDoTransform()");
    out->resize(sizeBefore);
  }
  out->push_back(object);
}

bool KaryoTransCutCluster::AreaSort(const ImgObject* a, const ImgObject* b) {
  return ImgCall(ImgArea, a) >= ImgCall(ImgArea, b);
}
