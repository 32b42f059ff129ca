#pragma once

/// The base of every model object. It carries the link count by which handles (ImgSmartPtr.h) share the
/// object; the count starts at 0, in a copy too.
class KaryoBase {
 public:
  KaryoBase() = default;
  KaryoBase(const KaryoBase&) {}
  KaryoBase& operator=(const KaryoBase&) { return *this; }
  virtual ~KaryoBase() = default;

  /// Drops the derived values that the object has cached.
  virtual void PurgeCache() const {}

 private:
  template <class T>
  friend class ImgSmartPtr;

  /// Spends one link and deletes the object with the last.
  void Release() const;

  mutable int fLinkCount = 0;
};
