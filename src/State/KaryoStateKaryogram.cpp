// The state's queries in karyogram coordinates.
#include "State/KaryoState.h"
#include "Utils/KaryoImgUtils.h"

namespace {

bool IsChromosome(const KaryoSegObjectPtr& object) { return object->Type() == KaryoSegObject::kChromosome; }

/// A chromosome of a class that the layout does not hold has no place there.
bool OnKaryogram(const KaryoState& state, const KaryoSegObjectPtr& object) {
  return IsChromosome(object) && state.KaryotypeLayout()->HasPosition(object->Token());
}

}  // namespace

// The result is relative to the top left corner of the chromosome's place, with the vertical part
// given first. For a place at top 100 and left 40, the point with vtY 110 and vtX 45 becomes 10
// down and 5 across.
ImgFVertex2 KaryoState::ToUpright(const KaryoSegObjectPtr& chromosome, ImgFVertex2 point) const {
  const auto [top, left] = KaryotypeLayout()->Position(chromosome->Token());
  return {point.vtY - static_cast<float>(top), point.vtX - static_cast<float>(left)};
}

bool KaryoState::KaryHitTest(const KaryoSegObjectPtr& object, ImgFVertex2 point, bool precise) const {
  // This must come first, because ToUpright asks the layout for a position without checking that
  // there is one.
  if (!OnKaryogram(*this, object)) return false;
  if (precise) return object->UprightDomain().HasIntersection(NearestPixel(ToUpright(object, point)));

  // The start belongs to the box and the end does not: from 10 to 20, 10.0 and 19.9 are inside and
  // 20.0 is not.
  const auto within = [](float value, int first, int end) {
    return static_cast<float>(first) <= value && value < static_cast<float>(end);
  };
  const ImgIBox2 box = KaryBBox(object);
  return within(point.vtX, box.xMin, box.xMax) && within(point.vtY, box.yMin, box.yMax);
}

bool KaryoState::KaryHitTest(const KaryoSegObjectPtr& object, const ImgIBox2& box) const {
  // Cut down to the chromosome first: the host's box may be too wide to shift.
  const ImgIBox2 place = KaryBBox(object), common = place.Intersection(box);
  // An object without a place has an empty box and ends here too.
  if (common.IsEmpty()) return false;
  return object->UprightDomain().HasIntersection(KaryoImgUtils::ShiftBox(common, {-place.yMin, -place.xMin}));
}

KaryoSegObjectPtr KaryoState::FindKaryObject(ImgFVertex2 point, bool precise) const {
  // Where chromosomes overlap, the first in SegObjects order is found.
  for (const KaryoSegObjectPtr& object : SegObjects())
    if (KaryHitTest(object, point, precise)) return object;
  return {};
}

ImgIBox2 KaryoState::KaryBBox(const KaryoSegObjectPtr& object) const {
  if (!OnKaryogram(*this, object)) return kImgEmptyBox;
  return KaryoImgUtils::ShiftBox(object->UprightBBox(), KaryotypeLayout()->Position(object->Token()));
}

ImgIBox2 KaryoState::KarySelectionBBox() const {
  ImgIBox2 box = kImgEmptyBox;
  for (const KaryoSegObjectPtr& object : SegObjects())
    if (object->IsSelected()) box = box.Union(KaryBBox(object));
  return box;
}

std::vector<int> KaryoState::ImageValuesAtKaryotypeCoord(ImgFVertex2 point) const {
  const KaryoSegObjectPtr chromosome = FindKaryObject(point, true);
  // A miss still gives a full-length result, with kNoValue in each of the MetaphaseImage().Size()
  // entries.
  if (!chromosome) return std::vector<int>(fMetaphase->MetaphaseImage().Size(), kNoValue);
  return ValuesAt(chromosome->UprightImageRect(), ToUpright(chromosome, point));
}

int KaryoState::MFISHProbeAtKaryotypeCoord(ImgFVertex2 point) const {
  // The box is enough here, so a point beside the chromosome's own pixels is looked up as well.
  const KaryoSegObjectPtr chromosome = FindKaryObject(point, false);
  return chromosome ? ValueAt(chromosome->UprightMFISHImageRect(), ToUpright(chromosome, point)) : kNoValue;
}
