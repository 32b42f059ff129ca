// The engine's one smart pointer, over image records and model objects alike. A model class declares its
// handle beside itself:
//
//   class KaryoThing;
//   using KaryoThingPtr = ImgSmartPtr<KaryoThing>;
//
// Such a handle can be held, copied, tested, compared and destroyed where the class is only declared.
#pragma once

#include <concepts>
#include <type_traits>

#include "ImageLib/Img/Model/ImgAffineTransform.h"
#include "ImageLib/Img/Model/ImgCompoundArray.h"
#include "Utils/ImgOops.h"
#include "Utils/KaryoBase.h"

/// The image records that a handle can hold. Any other `T` is a model class.
template <class T>
concept ImgRecord = std::same_as<T, ImgObject> || std::same_as<T, ImgCompoundArray> ||
    std::same_as<T, ImgCoreDomain> || std::same_as<T, ImgCoreValues> || std::same_as<T, ImgAffineTransform>;

/// Empty, or one link on a `T`, which goes with its last link. Moving a handle copies it. Link counts are
/// plain integers, so a handle and what it holds belong to one thread at a time.
template <class T>
class ImgSmartPtr {
 public:
  ImgSmartPtr() = default;
  ImgSmartPtr(const T* pointer) : fHeld(const_cast<T*>(pointer)) { Link(); }
  ImgSmartPtr(const ImgSmartPtr& other) : fHeld(other.fHeld) { Link(); }
  virtual ~ImgSmartPtr() { UnLink(); }

  /// The new link is taken first, since what is let go may own what is taken.
  ImgSmartPtr& operator=(const ImgSmartPtr& other) {
    ImgSmartPtr taken(other);
    std::swap(fHeld, taken.fHeld);
    return *this;
  }
  void Set(const T* pointer) { *this = ImgSmartPtr(pointer); }

  /// Null when empty.
  T* Get() const { return static_cast<T*>(fHeld); }
  operator T*() const { return Get(); }

  /// These throw "Null" when empty.
  T* operator->() const { return fHeld ? Get() : throw "Null"; }
  T& operator*() const { return *operator->(); }
  operator const T&() const { return **this; }

  explicit operator bool() const { return fHeld != nullptr; }
  bool operator!() const { return fHeld == nullptr; }

  /// Identity, not likeness.
  bool operator==(const ImgSmartPtr& other) const { return fHeld == other.fHeld; }
  bool operator==(std::nullptr_t) const { return fHeld == nullptr; }
  template <class Pointee>
  bool operator==(Pointee* pointer) const {
    return Get() == pointer;
  }

  /// Takes one more link on what is held.
  void Link() {
    if (!fHeld) return;
    if constexpr (ImgRecord<T>) {
      ++fHeld->linkcount;
    } else {
      ++fHeld->fLinkCount;
    }
  }

  /// Spends the link and leaves the handle empty. A failure is counted by ImgOops, never thrown.
  void UnLink() {
    if (Free() != IMG_ERR_NONE) ImgOops::oops();
  }

  /// The same, with the failure as the result. The release of a model object cannot fail.
  int Free() {
    Counted* held = std::exchange(fHeld, nullptr);
    if (!held) return IMG_ERR_NONE;
    if constexpr (ImgRecord<T>) {
      return ImgRelease(held);
    } else {
      held->Release();
      return IMG_ERR_NONE;
    }
  }

 private:
  using Counted = std::conditional_t<ImgRecord<T>, T, KaryoBase>;

  Counted* fHeld = nullptr;
};
