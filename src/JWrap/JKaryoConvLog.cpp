// The host's log, and failures on their way to the host.
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>

#include "JWrap/JKaryoConv.h"
#include "JWrap/JResources.h"

namespace {

// Carries log lines and failures from native code to the Java host. A log call turns its text into
// a Java string and hands it to a static method of JKaryoLib; it does nothing without an
// environment or while a Java exception is pending. Failures travel in two steps: AssertFail
// throws a C++ std::string inside the natives, and ThrowToJava later raises a message as a Java
// exception. Both log before they throw.
void CallLogMethod(JNIEnv* env, const char* name, const char* text) {
  if (!env || env->ExceptionCheck()) return;
  const JLocal string(env, env->NewStringUTF(text));
  if (!string) return;
  const JLocal library(env, env->FindClass(KARYO_ENGINE_PATH "JKaryoLib"));
  if (!library) return;
  const jmethodID method = env->GetStaticMethodID(library, name, "(Ljava/lang/String;)V");
  if (!method) return;
  env->CallStaticVoidMethod(library, method, jstring{string});
  if (env->ExceptionCheck()) env->ExceptionClear();
}

/// Raises the exception class that is named after a library.
void ThrowToJava(JNIEnv* env, const std::string& library, const std::string& message) {
  if (env->ExceptionCheck()) return;
  const std::string name = library + "Exception";
  const JLocal clazz(env, env->FindClass((KARYO_ENGINE_PATH + name).c_str()));
  // FindClass leaves its own exception pending when it finds nothing, so the host still sees a
  // failure.
  if (!clazz) return;
  const std::string text = library + " exception: " + message;
  JKaryoConv::JPrintln(env, ("throw " + name + " <" + text + "> to java").c_str());
  // Logging makes JNI calls of its own, and ThrowNew must not run while an exception is pending.
  if (!env->ExceptionCheck()) env->ThrowNew(clazz, text.c_str());
}

}  // namespace

void JKaryoConv::JPrintln(JNIEnv* env, const char* text) noexcept {
  if (!env) std::puts(text);
  CallLogMethod(env, "JPrintln", text);
}

void JKaryoConv::JPrintf(JNIEnv* env, const char* format, ...) noexcept {
  // Formatting runs twice, first to measure and then to write. vsnprintf uses up the list it is
  // given, so each pass works on a copy.
  const auto print = [format](char* buffer, std::size_t size, std::va_list values) {
    std::va_list copy;
    va_copy(copy, values);
    const int length = std::vsnprintf(buffer, size, format, copy);
    va_end(copy);
    return length;
  };

  std::va_list values;
  va_start(values, format);
  const int length = print(nullptr, 0, values);
  // For "%d" and 42 the length is 2 and the size 3, which leaves room for the closing zero.
  const std::size_t size = static_cast<std::size_t>(length) + 1;
  // A negative length means that formatting failed. That and a failed allocation both end in a
  // null buffer and the fixed message below, since nothing may throw out of a noexcept function.
  const std::unique_ptr<char[]> buffer(length < 0 ? nullptr : new (std::nothrow) char[size]);
  if (buffer) print(buffer.get(), size, values);
  va_end(values);
  JPrintln(env, buffer ? buffer.get() : "*** Failed to allocate buffer for JPrintf ***");
}

void JKaryoConv::JLoginto(JNIEnv* env, const char* tag) noexcept { CallLogMethod(env, "JLoginto", tag); }

void JKaryoConv::JLogoutof(JNIEnv* env, const char* tag) noexcept { CallLogMethod(env, "JLogoutof", tag); }

void JKaryoConv::Init(JNIEnv* env) noexcept { JPrintln(env, "KaryoLib initialised"); }

void JKaryoConv::AssertFail(JNIEnv* env, bool condition, const char* expression, const char* file, int line) {
  if (condition) return;
  const std::string message = std::string("assert <") + expression + "> failed in KaryoLib in " + file +
                              " at line " + std::to_string(line);
  JPrintln(env, ("throw <" + message + ">").c_str());
  throw message;
}

void JKaryoConv::ThrowKaryoLibErrorToJava(JNIEnv* env, const std::string& message) {
  ThrowToJava(env, "KaryoLib", message);
}

void JKaryoConv::ThrowImageLibErrorToJava(JNIEnv* env, const std::string& message) {
  ThrowToJava(env, "ImageLib", message);
}
