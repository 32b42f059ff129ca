#include "jni/JImgCompoundArray.h"

#include <algorithm>
#include <string>

#include "JWrap/JNative.h"

namespace {

constexpr JSourceUnit kUnit{"JImgWrap/JImgCompoundArray"};

/// Far more planes than an analysis can use; a larger count is a slip that would take seconds to undo.
constexpr int kMaxElements = 1 << 16;

/// Every type that an image object can have.
constexpr ImgObjectType kObjectTypes[] = {
    IMG_2D_DOMAINOBJ,  IMG_3D_DOMAINOBJ,   IMG_TRANS_OBJ,      IMG_3D_WARP_TRANS,   IMG_2D_POLYGON,
    IMG_BOUNDLIST,     IMG_CONV_HULL,      IMG_HISTOGRAM,      IMG_3D_POLYGON,      IMG_CONTOUR,
    IMG_CMESH_2D,      IMG_CMESH_3D,       IMG_CMESH_2D5,      IMG_RECTANGLE,       IMG_POINTS,
    IMG_CONVOLVE_INT,  IMG_CONVOLVE_FLOAT, IMG_AFFINE_TRANS,   IMG_WARP_TRANS,      IMG_FMATCHOBJ,
    IMG_TEXT,          IMG_COMPOUND_ARR_1, IMG_COMPOUND_ARR_2, IMG_COMPOUND_LIST_1, IMG_COMPOUND_LIST_2,
    IMG_LUT,           IMG_PROPERTY_OBJ,   IMG_EMPTY_OBJ,      IMG_MESH_TRANS,      IMG_CMESH_TRANS,
    IMG_3D_VIEW_STRUCT};

ImgCompoundArrayPtr& GetArray(JNIEnv* env, jlong peer) { return kUnit.Peer<ImgCompoundArrayPtr>(env, peer); }

ImgCompoundArrayPtr& GetNativeCompoundArray(JNIEnv* env, jobject wrapper) {
  return kUnit.PeerOf<ImgCompoundArrayPtr>(env, wrapper, {"peerPtr"});
}

}  // namespace

jlong KARYO_NATIVE(JImgCompoundArray_Create__II)(JNIEnv* env, jclass, jint count, jint objectType) {
  return ImageGuarded(env, "JWCArray_CreII", [&] {
    kUnit.Assert(env, count <= kMaxElements, "count <= kMaxElements");
    // An array for elements that cannot exist would refuse each one only when it is put in.
    if (std::ranges::count(kObjectTypes, objectType) == 0)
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
