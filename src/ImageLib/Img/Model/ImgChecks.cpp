/*
 * Tests a record's links and type codes before handing it out under its concrete type.
 */
#include "ImageLib/Img/Model/ImgChecks.h"

const ImgIntervalDomain& ImgRequireDomain(const ImgObject* object) {
  const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
  ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE);
  return domain;
}

const ImgGreyTable& ImgRequireValues(const ImgObject* object) {
  const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
  // Comes before the domain's type check, so an object with both faults reports
  // IMG_ERR_VALUES_NULL.
  ImgRequire(object->values.core, IMG_ERR_VALUES_NULL);
  ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE);
  return ImgRequireTable(*object->values.core);
}

const ImgGreyTable& ImgRequireTable(const ImgCoreValues& values) {
  // Called for its failure on an unknown type; the grey type itself is dropped.
  ImgTry(ImgGreyTableTypeToGreyType, values.type);
  ImgRequire(!ImgGreyTableIsTiled(values.type), IMG_ERR_VALUES_TYPE);
  return static_cast<const ImgGreyTable&>(values);
}
