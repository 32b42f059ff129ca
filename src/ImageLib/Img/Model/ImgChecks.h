// The argument checks that image functions share. They fail through the guard (ImgGuard.h).
#pragma once

#include "ImageLib/Img/Model/ImgIntervalDomain.h"
#include "ImageLib/Img/Model/ImgValueTable.h"

/// The domain and the table of a 2-D domain object that is known to have them.
inline ImgIntervalDomain& ImgDomainOf(const ImgObject& object) {
  return *object.domain.As<ImgIntervalDomain>();
}
inline ImgGreyTable& ImgTableOf(const ImgObject& object) { return *object.values.As<ImgGreyTable>(); }

/// Whether `object` is an IMG_EMPTY_OBJ; false for null.
inline bool ImgIsEmptyObject(const ImgObject* object) { return object && object->type == IMG_EMPTY_OBJ; }

/// The domain record of an object of the given type.
/// Fails, in this order, with IMG_ERR_OBJECT_NULL, IMG_ERR_OBJECT_TYPE or IMG_ERR_DOMAIN_NULL.
template <class Record>
Record& ImgRequireRecord(const ImgObject* object, ImgObjectType type) {
  ImgRequire(object, IMG_ERR_OBJECT_NULL);
  ImgRequire(object->type == type, IMG_ERR_OBJECT_TYPE);
  ImgRequire(object->domain.core, IMG_ERR_DOMAIN_NULL);
  return *object->domain.As<Record>();
}

/// The domain of a 2-D object. Fails as ImgRequireRecord, then with IMG_ERR_DOMAIN_TYPE.
const ImgIntervalDomain& ImgRequireDomain(const ImgObject* object);

/// The table of a 2-D object with values, ready for ImgGreyRuns. Fails as ImgRequireRecord, then with
/// IMG_ERR_VALUES_NULL, IMG_ERR_DOMAIN_TYPE, or as ImgRequireTable.
const ImgGreyTable& ImgRequireValues(const ImgObject* object);

/// A table of a known kind and grey type. Fails with the decoder's code, or IMG_ERR_VALUES_TYPE if it is
/// tiled.
const ImgGreyTable& ImgRequireTable(const ImgCoreValues& values);
