// The life of a JKaryoState.
#include "JWrap/JKaryoState.h"

#include <algorithm>
#include <cstdio>
#include <ranges>
#include <string>

#include "Utils/ImgOops.h"

namespace {

// Creates, reads and frees the native state behind a JKaryoState. The Java wrapper holds a number
// that stands for a handle on the heap: newFromImage checks its arguments, builds the state and
// wraps it, GetPeerPtr turns the number back into the handle, and destroy deletes it. Other
// natives fetch their state through GetNativeKaryoState, which copies the handle, and wrap a new
// state with ToJKaryoState. A handle must be destroyed only once and not used afterwards.
constexpr JConstructor kState{KARYO_ENGINE_PATH "JKaryoState", "(J)V", "JKaryoState_clazz != NULL"};

// The null test comes first, because an empty slot has no object whose type could be read.
bool IsEmpty(const ImgRectangularImagePtr& plane) { return !plane.Get() || plane->type == IMG_EMPTY_OBJ; }

/// "W x H pixels", or "empty" for an empty slot or object.
std::string SizeOf(const ImgRectangularImagePtr& plane) {
  if (IsEmpty(plane)) return "empty";
  const ImgIBox2 box = plane.Box();
  return std::to_string(box.Width()) + " x " + std::to_string(box.Height()) + " pixels";
}

/// An analysis needs a plane to segment, and registration and coding compare planes pixel by pixel, so
/// planes of another size give nonsense. Both are told here, before anything is made of the planes.
void RequirePlanes(const ImgCompoundArrayPtr& planes) {
  if (planes.Size() == 0) ThrowText("The array holds no plane");
  // Empty slots all measure "empty" and would agree with each other in the loop below, so an array
  // of nothing else has to be refused here.
  if (std::ranges::all_of(std::views::iota(0, planes.Size()), [&](int i) { return IsEmpty(planes.Elem(i)); }))
    ThrowText("The array's slots are empty: it holds no plane");
  const std::string first = SizeOf(planes.Elem(0));
  for (int i = 1; i < planes.Size(); ++i) {
    // Sizes are compared as text, so an empty slot among filled ones differs too. With planes of
    // 512 x 512, 512 x 512 and 256 x 512 the failure names plane 2; later planes are not looked
    // at.
    if (const std::string size = SizeOf(planes.Elem(i)); size != first)
      ThrowText("Plane " + std::to_string(i) + " is " + size + ", and plane 0 " + first +
                ": the planes of an analysis must be of one size");
  }
}

}  // namespace

KaryoStatePtr* GetPeerPtr(JNIEnv* env, jobject self) {
  return FromPeer<KaryoStatePtr>(ReadPeerField(env, self));
}

KaryoStatePtr GetNativeKaryoState(JNIEnv* env, jobject self) {
  // With an exception pending the peer would read as null, and the assertion below would blame a
  // closed wrapper.
  if (env->ExceptionCheck()) return {};
  kStateUnit.Assert(env, self, "obj");
  const KaryoStatePtr* peer = GetPeerPtr(env, self);
  kStateUnit.Assert(env, peer, "peerPtr");
  return *peer;
}

KaryoSegObjectPtr GetNthSegObject(JNIEnv* env, jobject self, int n) {
  const KaryoStatePtr state = GetNativeKaryoState(env, self);
  kStateUnit.Assert(env, n >= 0 && n < state->NumSegObjects(),
                    "index >= 0 && index < state->NumSegObjects()");
  const KaryoSegObjectPtr& object = state->SegObjects()[n];
  kStateUnit.Assert(env, object.Get(), "segob.Get() != NULL");
  return object;
}

jobject ToJKaryoState(JNIEnv* env, const KaryoStatePtr& state) {
  return kStateUnit.NewOwner(env, kState, state);
}

void ThrowMarkerBoxesErrorToJava(JNIEnv* env, const char* message) {
  if (env->ExceptionCheck()) return;
  const JLocal clazz(env, env->FindClass(KARYO_ENGINE_PATH "MarkerException"));
  if (clazz) env->ThrowNew(clazz, message);
}

std::string GetText(JNIEnv* env, jstring string, const char* expression, JSourceUnit::Where where) {
  kStateUnit.Assert(env, string, expression, where);
  std::string text;
  JKaryoConv::GetString(env, string, text);
  return text;
}

// The search runs to the end, so the last match wins. One object can fill both fields, when the
// selected one already stands at that class and rank.
JSwapPartners::JSwapPartners(const KaryoStatePtr& state, int karyClass, int rank) {
  for (const KaryoSegObjectPtr& object : state->SegObjects()) {
    if (object->IsSelected()) fSelected = object;
    if (object->KaryClass() == karyClass && object->KaryRank() == rank) fTarget = object;
  }
}

KaryoStatePtr NewAnalysis(const ImgCompoundArrayPtr& planes, KaryoMetaphase::ImageSenseTag sense, int layout,
                          const std::string* table) {
  RequirePlanes(planes);
  const KaryoLayoutConfigPtr config(new KaryoLayoutConfig(layout));
  return KaryoStatePtr(new KaryoState(planes, sense, config, table));
}

jobject STATE_NATIVE(newFromImage)(JNIEnv* env, jclass, jobject jplanes, jint sense, jint layout,
                                   jstring jtable) {
  return Guarded(env, "newFromImage", nullptr, [&] {
    kStateUnit.Assert(env, jplanes, "jMetaImage != NULL");
    kStateUnit.Assert(env, sense >= 0 && sense < KaryoMetaphase::kNumImageSenseTags,
                      "analysisImageSense >= 0 && analysisImageSense < KaryoMetaphase::kNumImageSenseTags");
    kStateUnit.Assert(env, layout >= 0 && layout < KaryoLayoutConfig::kNumDefaultLayouts,
                      "speciesLayout >= 0 && speciesLayout < KaryoLayoutConfig::kNumDefaultLayouts");
    const ImgCompoundArrayPtr& planes = *JKaryoConv::GetImgCompoundArrayPtr(env, jplanes);
    std::string table;
    if (jtable) JKaryoConv::GetString(env, jtable, table);

    // A null table is legal and reaches the analysis as a null pointer.
    const KaryoStatePtr state =
        NewAnalysis(planes, KaryoMetaphase::ImageSenseTag{sense}, layout, jtable ? &table : nullptr);
    const jobject wrapper = ToJKaryoState(env, state);
    // ToJKaryoState answers null when a Java exception is pending; this makes that a failure of
    // the native as well.
    kStateUnit.Assert(env, wrapper, "JKaryoState_obj");
    return wrapper;
  });
}

jint STATE_NATIVE(destroy)(JNIEnv* env, jclass, jlong peer) {
  return Guarded(env, "destroy", -1, [&] {
    // Zero is only reported: deleting a null pointer does nothing, and the count is still
    // returned. What is deleted is the wrapper's handle, so the Java side must not use this number
    // again.
    if (!peer) {
      std::fputs("KaryoState_native_1destroy peerobj==NULL", stdout);
      std::fflush(stdout);
    }
    delete FromPeer<KaryoStatePtr>(peer);
    return ImgOops::getOopsCount();
  });
}

jboolean KARYO_NATIVE(JKaryoState_nativeEquals)(JNIEnv* env, jobject self, jobject other) {
  // A null or closed `other` fails; it does not simply count as unequal.
  return Query(env, self, "nativeEquals", false,
               [&](const KaryoStatePtr& state) { return state == GetNativeKaryoState(env, other); });
}
