#pragma once

#include "Transformers/KaryoTransformer.h"

/// Sets the type of the selected objects, or of those that a point or a token names. An unknown type fails
/// with an assertion; an object too large for a chromosome stays what it is.
class KaryoTransSetObjType : public KaryoTransformer {
 public:
  using TypeTag = KaryoSegObject::TypeTag;

  explicit KaryoTransSetObjType(TypeTag type);
  KaryoTransSetObjType(ImgFVertex2 point, ObjectAction action, TypeTag type);
  KaryoTransSetObjType(KaryoSegObjectTok token, TypeTag type);

  bool Enabled(const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  TypeTag fType;
};
