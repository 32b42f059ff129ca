// What every native is made of: its name, its checks, its peers, and the one guard that it runs in.
//
//   jint KARYO_NATIVE(JKaryoState_native_1getNthObjectRank)(JNIEnv* env, jobject self, jint n) {
//     return Guarded(env, "getNthObjectRank", -1, [&] { return GetNthSegObject(env, self, n)->KaryRank(); });
//   }
//
// The headers that the build generates from the Java classes declare the natives and export them. A
// definition that matches no declaration does not compile.
#pragma once

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>

#include "JWrap/JKaryoConv.h"
#include "JWrap/JResources.h"

/// The symbol of a native of the engine package, from the JNI form of its class and method.
#define KARYO_NATIVE(name) KARYO_JOIN(KARYO_JOIN(Java_, KARYO_ENGINE_SYMBOL), KARYO_JOIN(_, name))
#define KARYO_JOIN(a, b) KARYO_JOIN_EXPANDED(a, b)
#define KARYO_JOIN_EXPANDED(a, b) a##b

/// Tells the host's log of the entry into a native and, unless that failed, of the exit.
class JKaryoLogger {
 public:
  JKaryoLogger(JNIEnv* env, const char* tag) : fEnv(env), fTag(tag) { JKaryoConv::JLoginto(fEnv, fTag); }
  JKaryoLogger(const JKaryoLogger&) = delete;
  ~JKaryoLogger() { JKaryoConv::JLogoutof(fEnv, fTag); }

 private:
  JNIEnv* fEnv;
  const char* fTag;
};

/// One of the two operations of JKaryoConv that raise a Java exception.
using JThrow = void (*)(JNIEnv*, const std::string&);

/// Inside a catch clause: raises the Java exception that carries the text of whatever was thrown.
void ThrowCurrentFailureToJava(JNIEnv* env, JThrow raise) noexcept;

/// The result of `body`, run in a logging scope; if it throws, `failure` with KaryoLibException raised.
template <class Body>
auto Guarded(JNIEnv* env, const char* tag, std::invoke_result_t<Body> failure, Body&& body,
             JThrow raise = JKaryoConv::ThrowKaryoLibErrorToJava) noexcept {
  const JKaryoLogger scope(env, tag);
  try {
    return body();
  } catch (...) {
    ThrowCurrentFailureToJava(env, raise);
    return failure;
  }
}

/// The same for the image wrappers, which raise ImageLibException and then answer zero, if anything.
template <class Body>
auto ImageGuarded(JNIEnv* env, const char* tag, Body&& body) noexcept {
  if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
    ImageGuarded(env, tag, [&] { return body(), 0; });
  } else {
    return Guarded(env, tag, {}, body, JKaryoConv::ThrowImageLibErrorToJava);
  }
}

/// An address as Java holds it.
inline jlong ToPeer(const void* address) { return reinterpret_cast<std::intptr_t>(address); }

template <class Handle>
Handle* FromPeer(jlong peer) {
  return reinterpret_cast<Handle*>(static_cast<std::intptr_t>(peer));
}

/// The low 32 bits of a record's address.
inline jint HashOf(const void* record) { return static_cast<jint>(ToPeer(record)); }

/// The whole of a wrapper's destroy native. A zero peer writes the complaint to standard error.
template <class Handle>
void DestroyPeer(JNIEnv* env, const char* tag, jlong peer, const char* complaint) noexcept {
  ImageGuarded(env, tag, [&] {
    if (!peer) std::fputs(complaint, stderr);
    delete FromPeer<Handle>(peer);
  });
}

/// The conditions that a peer field has to meet, in the words that their assertions give.
struct JPeerChecks {
  const char* fPeer;
  const char* fClass = "clazz";
  const char* fField = "fieldID != 0";
};

/// A constructor of a Java class, and the words of the assertions that it and its class exist.
struct JConstructor {
  const char* fClassName;
  const char* fSignature;
  const char* fClassCheck = "clazz";
  const char* fMethodCheck = "constr_method != NULL";
};

/// A unit of the bridge, which can span several files. A failed check names the unit and the check's line.
struct JSourceUnit {
  using Where = std::source_location;

  void Assert(JNIEnv* env, bool condition, const char* expression, Where where = Where::current()) const {
    JKaryoConv::AssertFail(env, condition, expression, fName, static_cast<int>(where.line()));
  }

  /// What a peer points to; a zero peer fails.
  template <class Handle>
  Handle& Peer(JNIEnv* env, jlong peer, const char* expression = "peerPtr",
               Where where = Where::current()) const {
    Assert(env, peer, expression, where);
    return *FromPeer<Handle>(peer);
  }

  /// The handle that a wrapper holds in its field fPeerObj; a null or closed wrapper fails.
  template <class Handle>
  Handle& PeerOf(JNIEnv* env, jobject wrapper, const JPeerChecks& checks,
                 Where where = Where::current()) const {
    Assert(env, wrapper && !env->ExceptionCheck(), "obj", where);
    const JLocal clazz(env, env->GetObjectClass(wrapper));
    Assert(env, clazz, checks.fClass, where);
    const jfieldID field = env->GetFieldID(clazz, kPeerField, "J");
    Assert(env, field, checks.fField, where);
    return Peer<Handle>(env, env->GetLongField(wrapper, field), checks.fPeer, where);
  }

  /// A new Java object, or null with the virtual machine's or the constructor's exception pending.
  jobject New(JNIEnv* env, const JConstructor& constructor, std::initializer_list<jvalue> arguments,
              Where where = Where::current()) const;

  /// A new Java object that takes over a copy of the handle as its peer.
  template <class Handle>
  jobject NewOwner(JNIEnv* env, const JConstructor& constructor, const Handle& handle,
                   Where where = Where::current()) const {
    auto peer = std::make_unique<Handle>(handle);
    const jobject owner = New(env, constructor, {{.j = ToPeer(peer.get())}}, where);
    if (owner) peer.release();
    return owner;
  }

  static constexpr char kPeerField[] = "fPeerObj";

  const char* fName;
};

/// The peer of a wrapper, without a check; 0 when it has no such field or an exception is pending.
jlong ReadPeerField(JNIEnv* env, jobject wrapper);
