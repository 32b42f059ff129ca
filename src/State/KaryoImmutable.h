// Replace and carry: how a model object that never changes derives another and hands on what it has computed.
//
//   ThingPtr Thing::RepSize(int size) const {
//     return size == fSize ? Self() : With([&](auto& copy) { copy.fSize = size; });
//   }
//
//   void Thing::MergeCache(const ThingPtr& a, const ThingPtr& b) {
//     Carry(a, b,
//           When(&Thing::EqSize, &Thing::fArea, &Thing::fPerimeter),
//           When(&Thing::EqColour, &Thing::fPicture));
//   }
#pragma once

#include "Utils/ImgSmartPtr.h"
#include "Utils/KaryoBase.h"
#include "Utils/KaryoMaybe.h"

/// A derived value, filled by `Cached`. A copy starts unset, so a model needs no copy constructor.
template <class Value>
class KaryoCache : public KaryoMaybe<Value> {
 public:
  KaryoCache() = default;
  KaryoCache(const KaryoCache&) : KaryoMaybe<Value>() {}
  KaryoCache& operator=(const KaryoCache&) = delete;
  using KaryoMaybe<Value>::operator=;
};

/// The base of a `Model` that has replace operations and a static `MergeCache`. Such an object lives on the
/// heap and is held by a handle before it is asked for a replacement.
template <class Model>
class KaryoImmutable : public KaryoBase {
 protected:
  using Handle = ImgSmartPtr<Model>;

  Handle Self() const { return Handle(static_cast<const Model*>(this)); }

  /// A copy after `change(copy)`, with no cache set.
  template <class Change>
  Handle AfreshWith(Change&& change) const {
    Handle copy(new Model(static_cast<const Model&>(*this)));
    change(*copy);
    return copy;
  }

  /// The same with every cache that the change leaves valid.
  template <class Change>
  Handle With(Change&& change) const {
    Handle copy = AfreshWith(change);
    Model::MergeCache(Self(), copy);
    return copy;
  }

  /// A row of a carry-over table: when `equal` holds between two objects, whichever has one of the `caches`
  /// gives it to the other.
  template <class... Caches>
  static constexpr auto When(bool (Model::*equal)(const Model&) const, Caches Model::*... caches) {
    return [=](Model& a, Model& b) {
      if ((a.*equal)(b)) ((a.*caches).Merge(b.*caches), ...);
    };
  }

  /// Applies the table to two objects; nothing happens unless they are two.
  template <class... Rows>
  static void Carry(const Handle& a, const Handle& b, Rows... rows) {
    if (a && b && a != b) (rows(*a, *b), ...);
  }

  template <class... Caches>
  static void Forget(Caches&... caches) {
    (caches.Clear(), ...);
  }
};
