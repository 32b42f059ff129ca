// The natives that need no analysis.
#include "jni/JKaryoLib.h"

#include "JWrap/JNative.h"
#include "Utils/KaryoImgUtils.h"

namespace {

// Answers two calls of the host: start-up, which logs a line and returns the version text, and the
// registration of one image against another. For the latter, Java objects become native values
// first, and the resulting vertex goes back as a new Java point.
constexpr JSourceUnit kUnit{"JWrap/JKaryoLib"};

ImgRectangularImagePtr GetImage(JNIEnv* env, jobject wrapper) {
  const ImgObjectPtr* handle = JKaryoConv::GetImgObjectImagePtr(env, wrapper);
  // An object without a peer field yields null rather than a failure, so it must be caught before
  // the handle is read.
  kUnit.Assert(env, handle, "peerPtr");
  return ImgRectangularImagePtr(*handle);
}

}  // namespace

jstring KARYO_NATIVE(JKaryoLib_InitialiseKaryoLib)(JNIEnv* env, jclass) {
  JKaryoConv::Init(env);
  // No C++ exception may cross into the Java VM, and this native goes without Guarded, so it
  // catches everything itself.
  try {
    const auto versions =
        std::string("KaryoLib version:" KARYOLIB_VERSION " ImageLib version:") + ImgVersion();
    return env->NewStringUTF(versions.c_str());
  } catch (...) {
    ThrowCurrentFailureToJava(env, JKaryoConv::ThrowKaryoLibErrorToJava);
    return nullptr;
  }
}

jobject KARYO_NATIVE(JKaryoLib_native_1autoRegisterImages)(JNIEnv* env, jclass, jobject jreference,
                                                           jobject jframe, jobject jstart, jboolean invert) {
  return Guarded(env, "JKaryoLib_autoRegisterImages", nullptr, [&] {
    const ImgIVertex2 start = JKaryoConv::JPointToImgIVertex2(env, jstart);
    const ImgRectangularImagePtr reference = GetImage(env, jreference);
    const ImgRectangularImagePtr frame = GetImage(env, jframe);
    return JKaryoConv::ImgIVertex2ToJPoint(
        env, KaryoImgUtils::AutoRegisterMonochromeFrames(reference, frame, start, invert));
  });
}
