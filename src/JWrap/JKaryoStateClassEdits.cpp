// Edits of the types, classes and ranks of objects.
#include "JWrap/JKaryoState.h"
#include "Transformers/KaryoTransClassify.h"
#include "Transformers/KaryoTransClassifyAll.h"
#include "Transformers/KaryoTransClassifyByMFISH.h"
#include "Transformers/KaryoTransRank.h"
#include "Transformers/KaryoTransSelect.h"
#include "Transformers/KaryoTransSetClassLabel.h"
#include "Transformers/KaryoTransSetObjType.h"
#include "Transformers/KaryoTransUnclassify.h"

namespace {

/// Inserts the selected chromosomes at a rank of a class.
KaryoStatePtr MoveSelection(const KaryoStatePtr& state, const KaryoTransClassify& classify, int rank) {
  // Apply runs these from left to right. The class has to be in place before the last step, as the
  // rank counts within it.
  return Apply(state, classify, KaryoTransRank(), KaryoTransRank(rank));
}

// The object can come from an earlier state: only its token is used, to find it again in this one.
// Deselecting without a token clears the selection first.
KaryoStatePtr SelectOnly(const KaryoStatePtr& state, const KaryoSegObjectPtr& object) {
  return Apply(state, KaryoTransSelect(KaryoTransSelect::kDeselect),
               KaryoTransSelect(object->Token(), KaryoTransSelect::kSelect));
}

/// Exchanges the selected chromosome, which stays selected, with the one at a rank of a class. Fails with
/// "Null" when either is missing.
KaryoStatePtr SwapSelection(KaryoStatePtr state, int karyClass, int rank) {
  // Both handles are taken from the state before the swap, and the edits below make new states
  // instead of changing this one. So `selected` still tells its old class and rank when the
  // partner moves there: with the selected one at class 3, rank 1 and the partner at class 5, rank
  // 2, they end at 5, 2 and 3, 1.
  const auto [selected, target] = JSwapPartners(state, karyClass, rank);
  // The chromosome was dropped on its own place, so there is nothing to exchange.
  if (selected->Token() == target->Token()) return state;
  state = MoveSelection(state, KaryoTransClassify(karyClass), rank);
  // The partner takes whatever class the selected chromosome had, also one beyond the layout, which then
  // leaves it off the karyogram as it left the other.
  state = MoveSelection(SelectOnly(state, target), KaryoTransClassify::Unchecked(selected->KaryClass()),
                        selected->KaryRank());
  // The partner was selected only so that it could be moved; this gives the selection back.
  return SelectOnly(state, selected);
}

}  // namespace

KaryoStatePtr JManualClassify(const KaryoStatePtr& state, int karyClass, int rank, bool swap) {
  state->KaryotypeLayoutConfig()->RequireClass(karyClass);  // Before a swap looks for a partner there.
  // With two or more selected, `swap` is ignored and all of them are inserted at the rank. With
  // none selected the swap is still tried, and fails for want of a partner to move.
  return swap && state->NumSelectedObjects() <= 1 ? SwapSelection(state, karyClass, rank)
                                                  : MoveSelection(state, KaryoTransClassify(karyClass), rank);
}

jobject STATE_NATIVE(repObjectTypeSelected)(JNIEnv* env, jobject self, jint type) {
  return Edit(env, self, "repObjectTypeSelected", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransSetObjType(KaryoSegObject::TypeTag{type}), KaryoTransRank());
  });
}

jobject STATE_NATIVE(repClassifyBySize)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repClassifyBySize", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransClassify(), KaryoTransRank());
  });
}

jobject STATE_NATIVE(repClassifyAll)(JNIEnv* env, jobject self, jintArray jclasses) {
  return Guarded(env, "repClassifyAll", self, [&] {
    kStateUnit.Assert(env, jclasses, "jnewClassArray != NULL");
    const int count = env->GetArrayLength(jclasses);
    kStateUnit.Assert(env, count > 0, "len > 0");
    const KaryoStatePtr state = GetNativeKaryoState(env, self);
    // The array holds one class for each object, so 46 objects take exactly 46 entries.
    kStateUnit.Assert(env, count == state->NumSegObjects(), "len == state->NumSegObjects()");
    // The transformer gets a bare pointer into this vector, so the vector has to live until Apply
    // is done.
    const std::vector<int> classes = CopyOfArray(env, jclasses);
    return ToJKaryoState(env, Apply(state, KaryoTransClassifyAll(classes.data(), count), KaryoTransRank()));
  });
}

jobject STATE_NATIVE(repUnClassifyAll)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repUnClassifyAll", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransUnclassify(), KaryoTransRank());
  });
}

jobject STATE_NATIVE(repClassifyByMFISHMajority)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repClassifyByMFISHMajority", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransClassifyByMFISH(), KaryoTransRank());
  });
}

jobject STATE_NATIVE(repManualClassify)(JNIEnv* env, jobject self, jint karyClass, jint rank, jboolean swap) {
  return Edit(env, self, "repManualClassify",
              [&](const KaryoStatePtr& state) { return JManualClassify(state, karyClass, rank, swap); });
}

jobject STATE_NATIVE(repEndDrag)(JNIEnv* env, jobject self, jobject jpoint) {
  return Query(env, self, "repEndDrag", self, [&](const KaryoStatePtr& state) {
    const ImgIVertex2 point = JKaryoConv::JPointToImgIVertex2(env, jpoint);
    const auto [kind, karyClass, rank] = state->KaryotypeLayout()->ClassAndRankForDrop(point);
    // Such a drop changes nothing, so the wrapper itself goes back and no new one is made. An Edit
    // would wrap a state in any case, hence the Query.
    if (kind == KaryoLayout::kDropNone) return self;
    // The native is called as a plain function. It has a guard of its own, so a failure in there
    // comes back as `self`. Only kDropOnto asks for a swap; another kind inserts.
    return STATE_NATIVE(repManualClassify)(env, self, karyClass, rank, kind == KaryoLayout::kDropOnto);
  });
}

jobject STATE_NATIVE(repMarkerSelection)(JNIEnv* env, jobject self, jstring jlabel) {
  return Query(env, self, "repMarkerSelection", self, [&](const KaryoStatePtr& state) {
    const KaryoTransSetClassLabel mark(GetText(env, jlabel, "label != NULL"));
    KaryoStatePtr marked;
    // Only the marking itself is tried here. A refusal thrown as text becomes a MarkerException,
    // while a failure of the label or of the ranking goes the usual way of Query.
    try {
      marked = mark.Transform(state);
    } catch (const char* refusal) {
      ThrowMarkerBoxesErrorToJava(env, refusal);
      // Null, unlike the `self` of other failures, goes with the pending Java exception. The type
      // is spelled out because the returns of the lambda must agree.
      return jobject{nullptr};
    }
    return ToJKaryoState(env, Apply(marked, KaryoTransRank()));
  });
}

jobject STATE_NATIVE(repClassLabel)(JNIEnv* env, jobject self, jint markerClass, jstring jlabel) {
  return Guarded(env, "repClassLabel", self, [&] {
    // Checked before the state or the label is touched: -1 passes, 0 fails.
    if (markerClass >= 0) throw "Can only set marker class labels";
    const KaryoStatePtr state = GetNativeKaryoState(env, self);
    const KaryoTransSetClassLabel name(markerClass, GetText(env, jlabel, "label != NULL"));
    return ToJKaryoState(env, Apply(state, name));
  });
}
