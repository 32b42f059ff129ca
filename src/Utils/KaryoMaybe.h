#pragma once

#include <utility>

/// A value that may be unset: an optional argument or result, or the cache of a derived value.
template <class T>
class KaryoMaybe {
 public:
  KaryoMaybe() = default;
  KaryoMaybe(T value) : fValue(std::move(value)), fValid(true) {}

  KaryoMaybe& operator=(T value) {
    fValue = std::move(value);
    fValid = true;
    return *this;
  }

  bool IsValid() const { return fValid; }

  /// These throw when the value is unset.
  const T& Value() const { return fValid ? fValue : throw "KaryoMaybe - invalid"; }
  T& Value() { return const_cast<T&>(std::as_const(*this).Value()); }
  operator const T&() const { return Value(); }

  /// Two unset values are equal.
  bool operator==(const KaryoMaybe& other) const {
    return fValid == other.fValid && (!fValid || fValue == other.fValue);
  }

  /// When exactly one of the two is set, the other gets its value.
  void Merge(KaryoMaybe& other) {
    if (fValid == other.fValid) return;
    if (fValid) {
      other = *this;
    } else {
      *this = other;
    }
  }

  /// Unsets the value and lets go of whatever it held.
  void Clear() { *this = KaryoMaybe(); }

 private:
  T fValue{};
  bool fValid = false;
};

/// The cache's value, from `compute()` if it is still unset. When that throws, the cache stays unset.
template <class T, class Compute>
const T& Cached(KaryoMaybe<T>& cache, Compute&& compute) {
  if (!cache.IsValid()) cache = static_cast<T>(compute());
  return cache.Value();
}
