#include "jni/JImgBoundList.h"

#include <string>

#include "ImageLib/Img/Model/ImgCopy.h"
#include "JWrap/JNative.h"

namespace {

constexpr JSourceUnit kUnit{"JImgWrap/JImgBoundList"};

/// A hole of fewer vertices than a triangle is a point or a line, which encloses no area.
constexpr int kMinHoleVertices = 3;

ImgBoundListObjectPtr& GetNativeBoundList(JNIEnv* env, jobject wrapper) {
  return kUnit.PeerOf<ImgBoundListObjectPtr>(env, wrapper, {"bound"});
}

}  // namespace

jlong KARYO_NATIVE(JImgBoundList_Create__J)(JNIEnv* env, jclass, jlong record) {
  return ImageGuarded(env, "JWBL_Create__J", [&] {
    return ToPeer(new ImgBoundListObjectPtr(&kUnit.Peer<ImgObject>(env, record, "bound")));
  });
}

// The name of this overload spells out its argument's class, and so the package once more.
jlong KARYO_NATIVE(KARYO_JOIN(KARYO_JOIN(JImgBoundList_Create__L, KARYO_ENGINE_SYMBOL),
                              _JImgPolygon_2))(JNIEnv* env, jclass, jobject joutline) {
  return ImageGuarded(env, "JWBL_Create__JWP", [&] {
    return ToPeer(new ImgBoundListObjectPtr(*JKaryoConv::GetImgPolgonPtr(env, joutline)));
  });
}

jint KARYO_NATIVE(JImgBoundList_NumPolygons)(JNIEnv* env, jobject self) {
  return ImageGuarded(env, "JWBL_NumPoly", [&] { return GetNativeBoundList(env, self).NumPolygons(); });
}

jobject KARYO_NATIVE(JImgBoundList_GetPolygon)(JNIEnv* env, jobject self, jint index) {
  return ImageGuarded(env, "JWBL_GetPoly", [&] {
    return JKaryoConv::CreateJImgPolygon(env, GetNativeBoundList(env, self).GetPolygon(index));
  });
}

void KARYO_NATIVE(JImgBoundList_AddHole)(JNIEnv* env, jobject self, jobject jhole) {
  ImageGuarded(env, "JWBL_AddHole", [&] {
    ImgBoundListObjectPtr& boundary = GetNativeBoundList(env, self);
    const ImgPolygonPtr& hole = *JKaryoConv::GetImgPolgonPtr(env, jhole);
    if (hole.NumPoints() < kMinHoleVertices)
      throw "A hole needs at least " + std::to_string(kMinHoleVertices) + " vertices, and this one has " +
          std::to_string(hole.NumPoints());
    // An analysis stands its objects upright by the very boundaries that it hands out.
    if (boundary->linkcount > 1) boundary = ImgCall<ImgBoundListObjectPtr>(ImgCopyObject, boundary);
    boundary.AddHole(hole);
  });
}

jint KARYO_NATIVE(JImgBoundList_nativeHashCode)(JNIEnv* env, jobject self) {
  return ImageGuarded(env, "JWBL_hc", [&] { return HashOf(GetNativeBoundList(env, self).Get()); });
}

jboolean KARYO_NATIVE(JImgBoundList_nativeEquals)(JNIEnv* env, jobject self, jobject other) {
  return ImageGuarded(env, "JWBL=", [&] {
    const ImgBoundListObjectPtr& boundary = GetNativeBoundList(env, self);
    return boundary.Get() == GetNativeBoundList(env, other).Get();
  });
}

void KARYO_NATIVE(JImgBoundList_destroy)(JNIEnv* env, jclass, jlong peer) {
  DestroyPeer<ImgBoundListObjectPtr>(env, "JWBL~", peer, "JWBL~ peerobj==NULL");
}
