#include "jni/JImgPolygon.h"

#include <string>

#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "JWrap/JNative.h"

namespace {

constexpr JSourceUnit kUnit{"JImgWrap/JImgPolygon"};
constexpr JConstructor kFloatPoint{"java/awt/geom/Point2D$Float", "(FF)V", "FPoint_clazz != NULL",
                                   "FPoint_constr_method != NULL"};

ImgPolygonPtr& GetNativePoly(JNIEnv* env, jobject wrapper) {
  return kUnit.PeerOf<ImgPolygonPtr>(env, wrapper, {"poly != NULL"});
}

}  // namespace

jlong KARYO_NATIVE(JImgPolygon_Create__I)(JNIEnv* env, jclass, jint numPoints) {
  return ImageGuarded(env, "JWP_Create_I", [&] {
    kUnit.Assert(env, numPoints <= kImgMaxOutlineSteps, "numPoints <= kImgMaxOutlineSteps");
    return ToPeer(new ImgPolygonPtr(numPoints));
  });
}

jlong KARYO_NATIVE(JImgPolygon_Create__FFLjava_lang_String_2)(JNIEnv* env, jclass, jfloat x, jfloat y,
                                                              jstring jchainCode) {
  return ImageGuarded(env, "JWP_Create__FFLS", [&] {
    kUnit.Assert(env, jchainCode, "chainCode != NULL");
    std::string chainCode;
    JKaryoConv::GetString(env, jchainCode, chainCode);
    kUnit.Assert(env, std::ssize(chainCode) < kImgMaxOutlineSteps, "chainCode.size() < kImgMaxOutlineSteps");
    return ToPeer(new ImgPolygonPtr(ImgFVertex2{.vtY = y, .vtX = x}, chainCode));
  });
}

jlong KARYO_NATIVE(JImgPolygon_Create__J)(JNIEnv* env, jclass, jlong record) {
  return ImageGuarded(env, "JWP_Create_J", [&] {
    return ToPeer(new ImgPolygonPtr(&kUnit.Peer<ImgPolygonDomain>(env, record, "poly != NULL")));
  });
}

jint KARYO_NATIVE(JImgPolygon_NumPoints)(JNIEnv* env, jobject self) {
  return ImageGuarded(env, "JWP_NumPoints", [&] { return GetNativePoly(env, self).NumPoints(); });
}

jobject KARYO_NATIVE(JImgPolygon_GetPoint2D)(JNIEnv* env, jobject self, jint index) {
  return ImageGuarded(env, "JWP_GetPoint2D", [&] {
    const auto [y, x] = GetNativePoly(env, self).GetPoint(index);
    return kUnit.New(env, kFloatPoint, {{.f = x}, {.f = y}});
  });
}

void KARYO_NATIVE(JImgPolygon_SetPoint)(JNIEnv* env, jobject self, jint index, jfloat x, jfloat y) {
  ImageGuarded(env, "JWP_SetP", [&] { GetNativePoly(env, self).SetPoint(index, x, y); });
}

jstring KARYO_NATIVE(JImgPolygon_ChainCodeString)(JNIEnv* env, jobject self) {
  return ImageGuarded(env, "JWP_ChainCodeStr",
                      [&] { return env->NewStringUTF(GetNativePoly(env, self).ChainCodeString().c_str()); });
}

void KARYO_NATIVE(JImgPolygon_destroy)(JNIEnv* env, jclass, jlong peer) {
  DestroyPeer<ImgPolygonPtr>(env, "JWP~", peer, "JWP~ peerobj==NULL");
}
