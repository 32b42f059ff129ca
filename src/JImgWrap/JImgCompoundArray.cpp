#include "jni/JImgCompoundArray.h"

#include <algorithm>
#include <string>

#include "ImageLib/Img/Model/ImgObject.h"
#include "JWrap/JNative.h"

namespace {

constexpr JSourceUnit kUnit{"JImgWrap/JImgCompoundArray"};

/// Far more planes than an analysis can use; a larger count is a slip that would take seconds to undo.
constexpr int kMaxElements = 1 << 16;

ImgCompoundArrayPtr& GetArray(JNIEnv* env, jlong peer) { return kUnit.Peer<ImgCompoundArrayPtr>(env, peer); }

ImgCompoundArrayPtr& GetNativeCompoundArray(JNIEnv* env, jobject wrapper) {
  return kUnit.PeerOf<ImgCompoundArrayPtr>(env, wrapper, {"peerPtr"});
}

}  // namespace

jlong KARYO_NATIVE(JImgCompoundArray_Create__II)(JNIEnv* env, jclass, jint count, jint objectType) {
  return ImageGuarded(env, "JWCArray_CreII", [&] {
    kUnit.Assert(env, count <= kMaxElements, "count <= kMaxElements");
    // An array for elements that cannot exist would refuse each one only when it is put in.
    if (std::ranges::count(kImgObjectTypes, objectType) == 0)
      throw "No image object has the type " + std::to_string(objectType);
    return ToPeer(new ImgCompoundArrayPtr(count, ImgObjectType{objectType}));
  });
}

jlong KARYO_NATIVE(JImgCompoundArray_Create__J)(JNIEnv* env, jclass, jlong handle) {
  return ImageGuarded(env, "JWCArray_CreJ",
                      [&] { return ToPeer(new ImgCompoundArrayPtr(GetArray(env, handle))); });
}

jint KARYO_NATIVE(JImgCompoundArray_Size)(JNIEnv* env, jclass, jlong peer) {
  return ImageGuarded(env, "JWCArray_Sz", [&] { return GetArray(env, peer).Size(); });
}

jlong KARYO_NATIVE(JImgCompoundArray_Elem)(JNIEnv* env, jclass, jlong peer, jint index) {
  return ImageGuarded(env, "JWCArray_Elem",
                      [&] { return ToPeer(new ImgObjectPtr(GetArray(env, peer).Elem(index))); });
}

void KARYO_NATIVE(JImgCompoundArray_SetElem)(JNIEnv* env, jclass, jlong peer, jint index, jlong objectPeer) {
  ImageGuarded(env, "JWCArray_SetElem",
               [&] { GetArray(env, peer).SetElem(index, kUnit.Peer<ImgObjectPtr>(env, objectPeer)); });
}

jint KARYO_NATIVE(JImgCompoundArray_nativeHashCode)(JNIEnv* env, jobject self) {
  return ImageGuarded(env, "JWCArray_hc", [&] { return HashOf(GetNativeCompoundArray(env, self).Get()); });
}

jboolean KARYO_NATIVE(JImgCompoundArray_nativeEquals)(JNIEnv* env, jobject self, jobject other) {
  return ImageGuarded(env, "JWCArray=", [&] {
    const ImgCompoundArrayPtr& array = GetNativeCompoundArray(env, self);
    return array.Get() == GetNativeCompoundArray(env, other).Get();
  });
}

void KARYO_NATIVE(JImgCompoundArray_destroy)(JNIEnv* env, jclass, jlong peer) {
  DestroyPeer<ImgCompoundArrayPtr>(env, "JWCA~", peer, "JWCA~ peerobj==NULL");
}
