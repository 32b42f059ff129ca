/*
 * Checks the type while the edit is being built, so that the object pass can hand it to RepType
 * without a test of its own.
 */
#include "Transformers/KaryoTransSetObjType.h"

#include "Utils/KaryoImgUtils.h"

namespace {

KaryoSegObject::TypeTag Known(KaryoSegObject::TypeTag type) {
  // The test accepts whatever lies between the two ends, so it relies on the types being numbered
  // without gaps from kChromosome to kOther.
  KaryoImgUtils::Assert(KaryoSegObject::kChromosome <= type && type <= KaryoSegObject::kOther);
  return type;
}

}  // namespace

KaryoTransSetObjType::KaryoTransSetObjType(TypeTag type) : KaryoTransformer(kSelected), fType(Known(type)) {}

KaryoTransSetObjType::KaryoTransSetObjType(ImgFVertex2 point, ObjectAction action, TypeTag type)
    : KaryoTransformer(point, action), fType(Known(type)) {}

KaryoTransSetObjType::KaryoTransSetObjType(KaryoSegObjectTok token, TypeTag type)
    : KaryoTransformer(token), fType(Known(type)) {}

bool KaryoTransSetObjType::Enabled(const KaryoStatePtr& state) const {
  return state->NumSelectedObjects() > 0;
}

void KaryoTransSetObjType::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                       const KaryoStatePtr&) const {
  out->push_back(object->RepType(fType));
}
