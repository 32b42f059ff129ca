// What a native borrows from the virtual machine, given back on every path.
#pragma once

#include <jni.h>

#include <span>
#include <type_traits>
#include <utility>
#include <vector>

/// A local reference, which may be null.
template <class Reference>
class JLocal {
 public:
  JLocal(JNIEnv* env, Reference reference) : fEnv(env), fReference(reference) {}
  JLocal(const JLocal&) = delete;
  ~JLocal() {
    if (fReference) fEnv->DeleteLocalRef(fReference);
  }

  operator Reference() const { return fReference; }

  /// Gives the reference up, to be returned to Java.
  Reference Release() { return std::exchange(fReference, nullptr); }

 private:
  JNIEnv* fEnv;
  Reference fReference;
};

/// The elements of a Java array in place. The collector may be waiting for them, so hold them briefly and
/// make no JNI call meanwhile. Changes reach the array unless `Element` is const.
template <class Element>
class JPinnedArray {
 public:
  JPinnedArray(JNIEnv* env, jarray array)
      : fEnv(env),
        fArray(array),
        fLength(env->GetArrayLength(array)),
        fElements(env->GetPrimitiveArrayCritical(array, nullptr)) {}
  JPinnedArray(const JPinnedArray&) = delete;
  ~JPinnedArray() {
    if (fElements)
      fEnv->ReleasePrimitiveArrayCritical(fArray, fElements, std::is_const_v<Element> ? JNI_ABORT : 0);
  }

  /// False when the virtual machine could not lend the elements.
  explicit operator bool() const { return fElements != nullptr; }
  std::span<Element> Elements() const { return {static_cast<Element*>(fElements), fLength}; }

 private:
  JNIEnv* fEnv;
  jarray fArray;
  std::size_t fLength;
  void* fElements;
};

/// A copy of a Java array, which must not be null.
inline std::vector<int> CopyOfArray(JNIEnv* env, jintArray array) {
  std::vector<int> values(env->GetArrayLength(array));
  env->GetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
  return values;
}

inline std::vector<double> CopyOfArray(JNIEnv* env, jdoubleArray array) {
  std::vector<double> values(env->GetArrayLength(array));
  env->GetDoubleArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
  return values;
}
