// Edits of the selection.
#include "JWrap/JKaryoState.h"
#include "Transformers/KaryoTransSelect.h"

namespace {

using enum KaryoTransSelect::Mode;

// Designators have to follow the order in which the members are declared, so y comes first
// although the parameters start with x: ToVertex(3, 7) sets vtY to 7 and vtX to 3.
ImgFVertex2 ToVertex(int x, int y) { return {.vtY = static_cast<float>(y), .vtX = static_cast<float>(x)}; }

/// A gesture that extends the selection toggles what it meets; any other starts afresh.
KaryoStatePtr StartOfGesture(const KaryoStatePtr& state, bool extend) {
  return extend ? state : Apply(state, KaryoTransSelect(kDeselect));
}

// Has to be used with StartOfGesture and the same `extend`: kSelect on a cleared state leaves just
// the new objects selected, while kToggle on the untouched state also drops those already
// selected.
KaryoTransSelect::Mode ModeOfGesture(bool extend) { return extend ? kToggle : kSelect; }

/// `hit` is empty for a click on the background, which answers `self` when nothing is selected.
jobject repSelectByClick(JNIEnv* env, jobject self, const KaryoStatePtr& state, const KaryoSegObjectPtr& hit,
                         bool extend) {
  if (!hit && state->NumSelectedObjects() == 0) return self;
  const KaryoStatePtr start = StartOfGesture(state, extend);
  // The hit was found in `state` but the edit runs on `start`, so the object is named by its
  // token. A background click gives `start` itself: cleared without `extend`, with the selection
  // kept otherwise.
  return ToJKaryoState(env,
                       !hit ? start : Apply(start, KaryoTransSelect(hit->Token(), ModeOfGesture(extend))));
}

jobject repSelectByRect(JNIEnv* env, jobject self, jobject jrectangle, bool extend,
                        KaryoSegObject::MetaOrKaryTag frame) {
  const KaryoStatePtr state = GetNativeKaryoState(env, self);
  // Any frame other than kMetaCoords is taken as the karyogram's.
  const auto action =
      frame == KaryoSegObject::kMetaCoords ? KaryoTransformer::kMetaBox : KaryoTransformer::kKaryBox;
  const KaryoTransSelect select(JKaryoConv::JRectangleToImgIBox2(env, jrectangle), action,
                                ModeOfGesture(extend));
  return ToJKaryoState(env, Apply(StartOfGesture(state, extend), select));
}

}  // namespace

jobject STATE_NATIVE(repSelectByMetaPoint)(JNIEnv* env, jobject self, jint x, jint y, jboolean extend) {
  return Query(env, self, "repSelectByMetaPoint", self, [&](const KaryoStatePtr& state) {
    const KaryoSegObjectPtr hit = state->Metaphase()->FindObject(ToVertex(x, y));
    // A plain click on a selected object keeps the whole selection: with three selected, clicking
    // one of them leaves all three. With `extend` the click goes on and toggles the object.
    if (hit && hit->IsSelected() && !extend) return self;
    return repSelectByClick(env, self, state, hit, extend);
  });
}

jobject STATE_NATIVE(repSelectByKaryPoint)(JNIEnv* env, jobject self, jint x, jint y, jboolean precise,
                                           jboolean extend) {
  return Query(env, self, "repSelectByKaryPoint", self, [&](const KaryoStatePtr& state) {
    const KaryoSegObjectPtr hit = state->FindKaryObject(ToVertex(x, y), precise);
    // Here a plain click on one of three selected objects reduces the selection to that one.
    // Nothing changes when the hit is the sole selected object, and as `extend` is not consulted,
    // this holds for an extending click too.
    if (hit && hit->IsSelected() && state->NumSelectedObjects() == 1) return self;
    return repSelectByClick(env, self, state, hit, extend);
  });
}

jobject STATE_NATIVE(repSelectByMetaRect)(JNIEnv* env, jobject self, jobject jrectangle, jboolean extend) {
  return Guarded(env, "repSelectByMetaRect", self,
                 [&] { return repSelectByRect(env, self, jrectangle, extend, KaryoSegObject::kMetaCoords); });
}

jobject STATE_NATIVE(repSelectByKaryRect)(JNIEnv* env, jobject self, jobject jrectangle, jboolean extend) {
  return Guarded(env, "repSelectByKaryRect", self,
                 [&] { return repSelectByRect(env, self, jrectangle, extend, KaryoSegObject::kKaryCoords); });
}

// Without a token or a box the transformer covers the whole state, as it does in repSelectNone and
// repToggleSelection.
jobject STATE_NATIVE(repSelectAll)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repSelectAll",
              [&](const KaryoStatePtr& state) { return Apply(state, KaryoTransSelect(kSelect)); });
}

jobject STATE_NATIVE(repSelectNone)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repSelectNone",
              [&](const KaryoStatePtr& state) { return Apply(state, KaryoTransSelect(kDeselect)); });
}

// Unlike the other edits, these two answer null when they fail.

jobject STATE_NATIVE(repSelectAllChromosomes)(JNIEnv* env, jobject self) {
  return Query(env, self, "repSelectAllChromosomes", nullptr, [&](const KaryoStatePtr& state) {
    const KaryoTransSelect select(KaryoTransformer::kChromosomes, kSelect);
    // Deselecting has to come before selecting. The other way round it would clear the chromosomes
    // just selected, and without it other selected objects would stay selected.
    return ToJKaryoState(env, Apply(state, KaryoTransSelect(kDeselect), select));
  });
}

jobject STATE_NATIVE(repToggleSelection)(JNIEnv* env, jobject self) {
  return Query(env, self, "repToggleSelection", nullptr, [&](const KaryoStatePtr& state) {
    // Inverts the selection: with 2 of 46 objects selected, the other 44 are selected afterwards.
    return ToJKaryoState(env, Apply(state, KaryoTransSelect(kToggle)));
  });
}
