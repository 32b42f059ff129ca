// Between the engine and its Java host: the log, failures, peers, and values in the form of the other side.
//
// The bridge keeps nothing between calls, so a native may run on any thread. Every object that is made here
// is a new local reference, or null with a Java exception pending. The build sets KARYO_ENGINE_PATH and
// KARYO_IMAGE_PATH, the two packages of the host as prefixes of JNI class names.
#pragma once

#include <jni.h>

#include <string>

#include "Utils/ImgHandles.h"

class JKaryoConv {
 public:
  // The host's log. Nothing is sent while a Java exception is pending, and no failure of the log gets out.

  /// Without an environment the line goes to standard output.
  static void JPrintln(JNIEnv* env, const char* text) noexcept;
  [[gnu::format(printf, 2, 3)]] static void JPrintf(JNIEnv* env, const char* format, ...) noexcept;
  static void JLoginto(JNIEnv* env, const char* tag) noexcept;
  static void JLogoutof(JNIEnv* env, const char* tag) noexcept;
  static void Init(JNIEnv* env) noexcept;

  // Failures.

  /// Unless the condition holds, logs a message and throws it as a std::string.
  static void AssertFail(JNIEnv* env, bool condition, const char* expression, const char* file, int line);

  /// These raise their Java exception, unless one is already pending.
  static void ThrowKaryoLibErrorToJava(JNIEnv* env, const std::string& message);
  static void ThrowImageLibErrorToJava(JNIEnv* env, const std::string& message);

  // The handle that a wrapper holds, which stays the wrapper's. A null or closed wrapper fails.

  /// Null for an object that has no peer field.
  static ImgObjectPtr* GetImgObjectImagePtr(JNIEnv* env, jobject wrapper);
  static ImgCompoundArrayPtr* GetImgCompoundArrayPtr(JNIEnv* env, jobject wrapper);
  static ImgPolygonPtr* GetImgPolgonPtr(JNIEnv* env, jobject wrapper);
  static ImgBoundListObjectPtr* GetImgBoundListObjectPtr(JNIEnv* env, jobject wrapper);

  // New wrappers. Each ends up with a link of its own on the record.
  static jobject CreateJImgCompoundArrayFromImgCompoundArrayPtr(JNIEnv* env,
                                                                const ImgCompoundArrayPtr& array);
  static jobject CreateJImgRectangularImage(JNIEnv* env, const ImgRectangularImagePtr& image);
  static jobject CreateJImgPolygon(JNIEnv* env, const ImgPolygonPtr& polygon);
  static jobject CreateJImgBoundList(JNIEnv* env, const ImgBoundListObjectPtr& boundary);

  // The image package.
  static jobject CreateMultiPlane(JNIEnv* env, jclass multiPlaneClass);
  static jobject CreatePlane(JNIEnv* env, jobject image);

  /// One Plane for each element that is a 2-D object with a rectangular domain, in order.
  static jobject CreateMultiPlaneFromImgCompoundArrayPtr(JNIEnv* env, const ImgCompoundArrayPtr& array);

  // Plain values.
  static jobject CreateJavaLabelInfo(JNIEnv* env, const std::string& text, int x, int y);
  static jobject CreateJavaIdeogramInfo(JNIEnv* env, int x, int y, int width, int height);
  static jobject CreateDimension(JNIEnv* env, int width, int height);

  /// Appends the modified UTF-8 of a string, which must not be null.
  static void GetString(JNIEnv* env, jstring string, std::string& text);

  static ImgIVertex2 JPointToImgIVertex2(JNIEnv* env, jobject point);
  static ImgFVertex2 JPointToImgFVertex2(JNIEnv* env, jobject point);
  static jobject ImgIVertex2ToJPoint(JNIEnv* env, ImgIVertex2 vertex);

  /// These two are not inverses. The first gives xMax - xMin as the width, wrapped to 32 bits; the second
  /// takes the width for a count of columns.
  static jobject ImgBoxToJRectangle(JNIEnv* env, const ImgIBox2& box);
  static ImgIBox2 JRectangleToImgIBox2(JNIEnv* env, jobject rectangle);
};
