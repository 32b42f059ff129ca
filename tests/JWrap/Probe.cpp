/*
 * Exposes a few conversions and failures to Java so that they can be called directly from there.
 * Except for the printing call, the work runs inside Guarded, which is given the value for a
 * failed call: null for objects, -1 for the int.
 */
#include "jni/Probe.h"

#include <stdexcept>

#include "JWrap/JNative.h"

jobject KARYO_NATIVE(Probe_ToMultiPlane)(JNIEnv* env, jclass, jobject jarray) {
  return Guarded(env, "ToMultiPlane", nullptr, [&] {
    return JKaryoConv::CreateMultiPlaneFromImgCompoundArrayPtr(
        env, *JKaryoConv::GetImgCompoundArrayPtr(env, jarray));
  });
}

jobject KARYO_NATIVE(Probe_ThroughBox)(JNIEnv* env, jclass, jobject jrectangle) {
  return Guarded(env, "ThroughBox", nullptr, [&] {
    return JKaryoConv::ImgBoxToJRectangle(env, JKaryoConv::JRectangleToImgIBox2(env, jrectangle));
  });
}

void KARYO_NATIVE(Probe_Printf)(JNIEnv* env, jclass, jint width) {
  // The width is consumed by the asterisk: 5 prints four spaces, then x=7.
  JKaryoConv::JPrintf(env, "%*s=%d", width, "x", 7);
}

jint KARYO_NATIVE(Probe_ThrowSomethingElse)(JNIEnv* env, jclass) {
  return Guarded(env, "ThrowSomethingElse", -1, []() -> int { throw std::length_error("unseen"); });
}
