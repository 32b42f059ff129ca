// What the natives of JKaryoState share. They stand in one file to a family.
#pragma once

#include <string>

#include "JWrap/JNative.h"
#include "State/KaryoState.h"
#include "jni/JKaryoState.h"

/// The symbol of JKaryoState.native_<name>.
#define STATE_NATIVE(name) KARYO_NATIVE(JKaryoState_native_1##name)

inline constexpr JSourceUnit kStateUnit{"JWrap/JKaryoState"};

/// The handle that a JKaryoState holds; null when it is closed or a Java exception is pending.
KaryoStatePtr* GetPeerPtr(JNIEnv* env, jobject self);

/// The first state of an analysis, on one of the built-in layouts. An array of no slot or of empty slots
/// alone, and planes of which one differs in size from plane 0 (naming it), fail before anything is made or
/// changed.
KaryoStatePtr NewAnalysis(const ImgCompoundArrayPtr& planes, KaryoMetaphase::ImageSenseTag sense, int layout,
                          const std::string* table);

/// The state of a JKaryoState; a null or closed one fails. Empty while a Java exception is pending.
KaryoStatePtr GetNativeKaryoState(JNIEnv* env, jobject self);

/// Object `n` in metaphase order; any other index fails.
KaryoSegObjectPtr GetNthSegObject(JNIEnv* env, jobject self, int n);

/// A new JKaryoState with a handle of its own, or null with a Java exception pending.
jobject ToJKaryoState(JNIEnv* env, const KaryoStatePtr& state);

/// Raises MarkerException with the bare message, unless a Java exception is already pending.
void ThrowMarkerBoxesErrorToJava(JNIEnv* env, const char* message);

/// The characters of a Java string; a null one fails with the assertion given.
std::string GetText(JNIEnv* env, jstring string, const char* expression,
                    JSourceUnit::Where where = JSourceUnit::Where::current());

/// The two objects that a drop onto a class and rank would exchange. Either handle can be empty.
struct JSwapPartners {
  JSwapPartners(const KaryoStatePtr& state, int karyClass, int rank);

  KaryoSegObjectPtr fSelected;  ///< The last selected object.
  KaryoSegObjectPtr fTarget;    ///< The last object of that class and rank.
};

/// The state after the selected chromosomes take a class, which the layout must hold, at a rank of it; or,
/// with `swap` and at most one selected, after that one is exchanged with the chromosome at that place, which
/// takes its class and rank, whatever they are.
KaryoStatePtr JManualClassify(const KaryoStatePtr& state, int karyClass, int rank, bool swap);

/// Guards a query: `answer` is given the state.
template <class Answer>
auto Query(JNIEnv* env, jobject self, const char* tag, std::invoke_result_t<Answer, KaryoStatePtr> failure,
           Answer&& answer) noexcept {
  return Guarded(env, tag, failure, [&] { return answer(GetNativeKaryoState(env, self)); });
}

/// Guards an edit: `change` is given the state and returns the next. A failure answers `self`.
template <class Change>
jobject Edit(JNIEnv* env, jobject self, const char* tag, Change&& change) noexcept {
  return Query(env, self, tag, self,
               [&](const KaryoStatePtr& state) { return ToJKaryoState(env, change(state)); });
}

/// The state after each of the transformers in turn.
template <class... Transformers>
KaryoStatePtr Apply(KaryoStatePtr state, const Transformers&... transformers) {
  ((state = transformers.Transform(state)), ...);
  return state;
}
