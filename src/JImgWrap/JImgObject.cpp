#include "jni/JImgObject.h"

#include "JWrap/JNative.h"

namespace {

constexpr JSourceUnit kUnit{"JImgWrap/JImgObject"};

}  // namespace

jint KARYO_NATIVE(JImgObject_Type)(JNIEnv* env, jclass, jlong peer) {
  return ImageGuarded(env, "JWObj_Type", [&] { return int{kUnit.Peer<ImgObjectPtr>(env, peer)->type}; });
}

void KARYO_NATIVE(JImgObject_destroy)(JNIEnv* env, jclass, jlong peer) {
  DestroyPeer<ImgObjectPtr>(env, "JWObj~", peer, "JWObj~ perrobj==NULL");
}
