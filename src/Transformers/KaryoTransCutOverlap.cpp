/*
 * Carries out one step of a modal cut, chosen by fMode, on each object that it is given. A start
 * marks the selected object, a cut adds pieces beside a source that keeps its whole domain, and
 * the last step either turns what the pieces leave into objects or throws the pieces away. What a
 * step appends to the output stands in for the object, so a branch that appends nothing removes
 * it. From one step to the next, only the ModalType of the objects tells how far the cut has come.
 */
#include "Transformers/KaryoTransCutOverlap.h"

#include "ImageLib/Img/Model/ImgCopy.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "Utils/KaryoImgUtils.h"

namespace {

using enum KaryoSegObject::ModalTypeTag;

/// What the pieces leave of a source is kept only where it covers more lines and columns.
constexpr int kIgnoredRemainderSpan = 2;

/// The piece with the last part of the rest that touches the chord between the polygon's ends.
ImgDomainObjectPtr ExtendedToChord(const ImgDomainObjectPtr& piece, const ImgDomainObjectPtr& whole,
                                   const ImgPolygonPtr& polygon) {
  const KaryoPieces parts =
      KaryoImgUtils::Label(KaryoImgUtils::Difference(whole, piece), kKaryoMaxPieces, 0, IMG_CONNECT_8);
  const ImgFVertex2 first = polygon.GetPoint(0), last = polygon.GetPoint(polygon.NumPoints() - 1);
  ImgPolygonPtr chord(2);
  chord.SetPoint(0, first.vtX, first.vtY);
  chord.SetPoint(1, last.vtX, last.vtY);
  // The chord is widened by one step, so a part that only lies against it is found as well.
  const auto reach =
      ImgCall<ImgDomainObjectPtr>(ImgDilation, KaryoPixelsOf(chord, IMG_POLYFILL_VERTEX), IMG_CONNECT_8);
  for (auto part = parts.rbegin(); part != parts.rend(); ++part)
    if (part->HasIntersection(reach)) return KaryoImgUtils::Union(piece, *part);
  return piece;
}

// The source itself is not appended, so its remainder replaces it. The pieces are read from the
// state and not from the output, where their role may already be cleared, so the order in which
// objects are visited does not matter.
void AppendRemainder(const KaryoSegObjectPtr& source, KaryoTransformer::Objects* out,
                     const KaryoStatePtr& state) {
  ImgDomainObjectPtr rest = source->MetaDomain();
  for (const KaryoSegObjectPtr& object : state->SegObjects())
    if (object->ModalType() == kModalCutPiece) rest = KaryoImgUtils::Difference(rest, object->MetaDomain());

  const KaryoPieces parts = KaryoImgUtils::Label(rest, kKaryoMaxPieces, kIgnoredRemainderSpan, IMG_CONNECT_8);
  for (auto part = parts.rbegin(); part != parts.rend(); ++part)
    if (!KaryoIsSliver(*part))
      out->push_back(state->Metaphase()->NewObject(*part)->RepType(KaryoSegObject::kOther));
}

/// A copy of the drawing, so that the cut does not change with the caller's polygon.
ImgPolygonPtr CopyOfDrawing(const ImgPolygonPtr& drawing) {
  // The count is checked first, so an oversized drawing is never copied.
  KaryoImgUtils::Assert(!KaryoHasTooManyVertices(drawing));
  return ImgCall(ImgCopyDomain, IMG_2D_POLYGON, drawing).As<ImgPolygonDomain>();
}

KaryoSegObjectPtr NewPiece(const ImgDomainObjectPtr& piece, const KaryoStatePtr& state) {
  return state->Metaphase()->NewObject(piece)->RepModalType(kModalCutPiece);
}

}  // namespace

// fPolygon is declared before fMode, so the copy exists when KaryoIsClick reads it. A click takes
// precedence over polygonOnly.
KaryoTransCutOverlap::KaryoTransCutOverlap(const ImgPolygonPtr& polygon, bool polygonOnly)
    : KaryoTransformer(kAll),
      fPolygon(CopyOfDrawing(polygon)),
      fMode(KaryoIsClick(fPolygon) ? kClickCut
            : polygonOnly          ? kPolygonCut
                                   : kPolygonCutToChord) {}

bool KaryoTransCutOverlap::Enabled(const KaryoStatePtr& state) const {
  return state->NumSelectedObjects() == 1;
}

void KaryoTransCutOverlap::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                       const KaryoStatePtr& state) const {
  switch (fMode) {
    case kStartOverlap:
      // Leaving the switch keeps the object as it is.
      if (!Enabled(state)) break;
      return out->push_back(object->RepModalType(object->IsSelected() ? kModalChosen : kModalInactive));
    case kEndOverlap:
      if (object->ModalType() == kModalCutSource) return AppendRemainder(object, out, state);
      return out->push_back(object->RepModalType(kModalNone));
    case kAbandonOverlap:
      if (object->ModalType() == kModalCutPiece) return;
      return out->push_back(object->RepModalType(kModalNone));
    case kPolygonCutToChord:
    case kPolygonCut: return CutByPolygon(object, out, state);
    case kClickCut: return CutByClick(object, out, state);
  }
  out->push_back(object);
}

void KaryoTransCutOverlap::CutByPolygon(const KaryoSegObjectPtr& object, Objects* out,
                                        const KaryoStatePtr& state) const {
  // A source stays eligible after its first cut, and each cut begins with its whole domain, so two
  // pieces can share pixels.
  const bool eligible =
      object->IsSelected() && (object->ModalType() == kModalChosen || object->ModalType() == kModalCutSource);
  if (!eligible) return out->push_back(object);

  ImgDomainObjectPtr piece =
      KaryoImgUtils::Intersect(KaryoPixelsOf(fPolygon, IMG_POLYFILL_SIMPLE), object->MetaDomain());
  if (fMode == kPolygonCutToChord) piece = ExtendedToChord(piece, object->MetaDomain(), fPolygon);
  // A cut that gives only a sliver changes nothing, not even the object's role.
  if (KaryoIsSliver(piece)) return out->push_back(object);
  out->push_back(NewPiece(piece, state));
  out->push_back(object->RepModalType(kModalCutSource));
}

void KaryoTransCutOverlap::CutByClick(const KaryoSegObjectPtr& object, Objects* out,
                                      const KaryoStatePtr& state) const {
  // Without a selection the click itself picks the object; with one, only the chosen object can be
  // cut.
  const bool eligible = state->NumSelectedObjects() == 0
                            ? object->ModalType() != kModalCutSource
                            : object->IsSelected() && object->ModalType() == kModalChosen;
  if (!eligible || !object->Hit(fPolygon)) return out->push_back(object);

  const KaryoPieces pieces = AutoCutOverlap(object, fPolygon);
  // A single domain means that too few corners were found. A selected object marked as failed no
  // longer passes the test above.
  if (pieces.size() < 2) return out->push_back(object->RepModalType(kModalCutFailed));
  out->push_back(object->RepModalType(kModalCutSource));
  for (const ImgDomainObjectPtr& piece : pieces)
    if (!KaryoIsSliver(piece)) out->push_back(NewPiece(piece, state));
}
