// How an image function leaves early. Inside the layer a failure is thrown as an ImgFailure and records in
// progress are held by ImgOwned; the function's one guard turns either into the error code that callers see:
//
//   ImgObject* ImgOperation(const ImgObject* object, ImgErrorNum* err) {
//     return ImgGuarded(err, [&] {
//       const ImgIntervalDomain& domain = ImgRequireDomain(object);
//       ImgOwned copy = ImgTry(ImgNewIDomain, IMG_INTERVALDOMAIN_INTVL, &domain);
//       return ImgDomainObject(copy.Get());
//     });
//   }
#pragma once

#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "ImageLib/Img/Model/ImgFree.h"

/// Never leaves the image layer.
struct ImgFailure {
  ImgErrorNum code;
};

[[noreturn]] void ImgFail(ImgErrorNum code);

inline void ImgRequire(bool condition, ImgErrorNum code) {
  if (!condition) [[unlikely]]
    ImgFail(code);
}

/// Fails with `code` unless it is IMG_ERR_NONE.
inline void ImgCheck(ImgErrorNum code) { ImgRequire(code == IMG_ERR_NONE, code); }

/// Holds one link on a record for the length of a scope.
template <class Record>
class ImgOwned {
 public:
  ImgOwned() = default;
  explicit ImgOwned(const Record* record) : fRecord(ImgAssign(record)) {}
  ImgOwned(ImgOwned&& other) noexcept : fRecord(std::exchange(other.fRecord, nullptr)) {}
  ImgOwned& operator=(ImgOwned other) noexcept {
    std::swap(fRecord, other.fRecord);
    return *this;
  }
  ~ImgOwned() {
    if (fRecord) ImgRelease(fRecord);
  }

  Record* Get() const { return fRecord; }
  Record* operator->() const { return fRecord; }
  Record& operator*() const { return *fRecord; }
  explicit operator bool() const { return fRecord != nullptr; }

  /// Gives the link back without freeing the record, so that a new record leaves at link count 0.
  Record* Release() {
    if (fRecord) --fRecord->linkcount;
    return std::exchange(fRecord, nullptr);
  }

 private:
  Record* fRecord = nullptr;
};

/// Runs a body that returns nothing and tells how it ended. A failed allocation is IMG_ERR_MEM_ALLOC.
template <class Body>
ImgErrorNum ImgStatusOf(Body&& body) noexcept {
  static_assert(std::is_void_v<decltype(body())>, "a result would be lost");
  try {
    body();
    return IMG_ERR_NONE;
  } catch (const ImgFailure& failure) {
    return failure.code;
  } catch (const std::bad_alloc&) {
    return IMG_ERR_MEM_ALLOC;
  } catch (const std::length_error&) {
    return IMG_ERR_MEM_ALLOC;
  }
}

/// Writes `code` through an error parameter that may be null.
inline void ImgReport(ImgErrorNum* err, ImgErrorNum code) {
  if (err) *err = code;
}

/// The body's result, or `failed`; `err` is written either way.
template <class Result, class Body>
Result ImgGuarded(ImgErrorNum* err, Result failed, Body&& body) noexcept {
  Result result = failed;
  ImgReport(err, ImgStatusOf([&] { result = body(); }));
  return result;
}

/// For a body that returns an ImgOwned: the record that it held, or null.
template <class Body>
auto ImgGuarded(ImgErrorNum* err, Body&& body) noexcept {
  return ImgGuarded(err, decltype(body().Release()){}, [&] { return body().Release(); });
}

/// The same for the few functions that leave `err` alone when they succeed.
template <class Body>
auto ImgGuardedQuietly(ImgErrorNum* err, Body&& body) noexcept {
  ImgErrorNum code = IMG_ERR_NONE;
  auto* result = ImgGuarded(&code, body);
  if (code != IMG_ERR_NONE) ImgReport(err, code);
  return result;
}

/// For the few functions that return a record beside an error: whatever the body has put into the ImgOwned
/// that it is given comes back, however the body ends.
template <class Record, class Body>
Record* ImgGuardedKeeping(ImgErrorNum* err, Body&& body) noexcept {
  ImgOwned<Record> result;
  ImgReport(err, ImgStatusOf([&] { body(result); }));
  return result.Release();
}

/// The guard's inverse: calls an image function with a final error parameter and fails with what it reports.
/// A record that comes back is owned first, so one returned beside an error is released.
template <class Function, class... Arguments>
auto ImgTry(Function&& function, Arguments&&... arguments) {
  ImgErrorNum err = IMG_ERR_NONE;
  auto result = [&] {
    auto plain = function(std::forward<Arguments>(arguments)..., &err);
    if constexpr (std::is_pointer_v<decltype(plain)> && requires { plain->linkcount; }) {
      return ImgOwned(plain);
    } else {
      return plain;
    }
  }();
  ImgCheck(err);
  return result;
}

/// ImgMakeMain for the common case: a 2-D domain object.
inline ImgOwned<ImgObject> ImgDomainObject(ImgDomain domain, ImgValues values = {},
                                           const ImgObject* assoc = nullptr) {
  return ImgTry(ImgMakeMain, IMG_2D_DOMAINOBJ, domain, values, nullptr, assoc);
}

/// ImgMakeMain for the kinds that have no values.
inline ImgOwned<ImgObject> ImgShapeObject(ImgObjectType type, ImgDomain domain) {
  return ImgTry(ImgMakeMain, type, domain, nullptr, nullptr, nullptr);
}

inline ImgOwned<ImgObject> ImgEmptyObject() { return ImgTry(ImgMakeEmpty); }
