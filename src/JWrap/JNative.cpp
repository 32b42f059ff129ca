/*
 * Turns the C++ failure being handled into a Java exception, and reaches Java constructors and
 * peer fields through JNI. Guarded calls the first from its catch clause. The other two return at
 * once while a Java exception is pending, since JNI permits few calls then.
 */
#include "JWrap/JNative.h"

void ThrowCurrentFailureToJava(JNIEnv* env, JThrow raise) noexcept try {
  try {
    // Rethrows the exception being handled, to sort it by type; outside a catch clause this would
    // terminate the process.
    throw;
  } catch (const std::string& text) {
    raise(env, text);
  } catch (const char* text) {
    raise(env, text);
  } catch (...) {
    raise(env, "Unknown exception");
  }
} catch (...) {
  if (env->ExceptionCheck()) return;
  const JLocal clazz(env, env->FindClass("java/lang/OutOfMemoryError"));
  if (clazz) env->ThrowNew(clazz, "KaryoLib has no memory left to report a failure");
}

jobject JSourceUnit::New(JNIEnv* env, const JConstructor& constructor,
                         std::initializer_list<jvalue> arguments, Where where) const {
  if (env->ExceptionCheck()) return nullptr;
  const JLocal clazz(env, env->FindClass(constructor.fClassName));
  Assert(env, clazz, constructor.fClassCheck, where);
  const jmethodID method = env->GetMethodID(clazz, "<init>", constructor.fSignature);
  Assert(env, method, constructor.fMethodCheck, where);
  return env->NewObjectA(clazz, method, arguments.begin());
}

jlong ReadPeerField(JNIEnv* env, jobject wrapper) {
  if (!wrapper || env->ExceptionCheck()) return 0;
  const JLocal clazz(env, env->GetObjectClass(wrapper));
  const jfieldID field = clazz ? env->GetFieldID(clazz, JSourceUnit::kPeerField, "J") : nullptr;
  return field ? env->GetLongField(wrapper, field) : 0;
}
