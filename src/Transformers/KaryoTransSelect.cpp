/*
 * Replaces each chosen object by one whose selection flag follows from the mode and the flag it
 * had.
 */
#include "Transformers/KaryoTransSelect.h"

#include "Utils/KaryoImgUtils.h"

KaryoTransSelect::KaryoTransSelect(ObjectAction action, Mode mode) : KaryoTransformer(action), fMode(mode) {
  // This constructor sets no point, box or token, so an action that compares with one is refused.
  KaryoImgUtils::Assert(action == kAll || action == kChromosomes);
}

bool KaryoTransSelect::Enabled(const KaryoStatePtr& state) const { return state->NumSegObjects() > 0; }

void KaryoTransSelect::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                   const KaryoStatePtr&) const {
  out->push_back(object->RepIsSelected(NewSelection(object->IsSelected())));
}

bool KaryoTransSelect::NewSelection(bool selected) const {
  switch (fMode) {
    case kSelect: return true;
    case kDeselect: return false;
    case kToggle: return !selected;
    default: KaryoImgUtils::Fail("Unknown selection mode");
  }
}
