/*
 * Creates image objects and keeps the link counts of the records they hold. ImgMakeMain takes a
 * link on each part through Linked, the ImgAssign functions take one for other callers, and
 * ImgUnlink spends one and tells when the record is due to be freed.
 */
#include "ImageLib/Img/Model/ImgObject.h"

#include <algorithm>

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgPolygonDomain.h"

namespace {

/// The types whose record is a plain ImgObject.
constexpr ImgObjectType kMainTypes[] = {
    IMG_2D_DOMAINOBJ, IMG_3D_DOMAINOBJ, IMG_TRANS_OBJ,  IMG_2D_POLYGON,   IMG_BOUNDLIST,
    IMG_CONV_HULL,    IMG_HISTOGRAM,    IMG_CONTOUR,    IMG_CMESH_2D,     IMG_CMESH_3D,
    IMG_CMESH_2D5,    IMG_RECTANGLE,    IMG_POINTS,     IMG_AFFINE_TRANS, IMG_LUT,
    IMG_PROPERTY_OBJ, IMG_EMPTY_OBJ,    IMG_MESH_TRANS, IMG_CMESH_TRANS,  IMG_3D_VIEW_STRUCT};

// Turns the error code of ImgAssign into a failure that the surrounding guard handles. A null part
// passes through as null.
template <class Record>
Record* Linked(const Record* part) {
  ImgErrorNum err;
  Record* linked = ImgAssign(part, &err);
  ImgCheck(err);
  return linked;
}

}  // namespace

ImgObject* ImgMakeMain(ImgObjectType type, ImgDomain domain, ImgValues values, const ImgPropertyList* plist,
                       const ImgObject* assoc, ImgErrorNum* err) {
  return ImgGuardedKeeping<ImgObject>(err, [&](auto& object) {
    ImgRequire(std::ranges::count(kMainTypes, type), IMG_ERR_PARAM_DATA);
    // The object is stored in the guard's variable before any part is linked, so a part that is
    // refused still leaves an object to return.
    object = ImgAllocateRecord<ImgObject>(type);
    object->domain = Linked(domain.core);
    object->values = Linked(values.core);
    object->plist = Linked(plist);
    object->assoc = Linked(assoc);
  });
}

ImgObject* ImgMakeEmpty(ImgErrorNum* err) {
  return ImgMakeMain(IMG_EMPTY_OBJ, {}, {}, nullptr, nullptr, err);
}

ImgObject* ImgAssignObject(const ImgObject* object, ImgErrorNum* err) { return ImgAssign(object, err); }

ImgDomain ImgAssignDomain(ImgDomain domain, ImgErrorNum* err) { return ImgAssign(domain.core, err); }

ImgValues ImgAssignValues(ImgValues values, ImgErrorNum* err) { return ImgAssign(values.core, err); }

ImgPolygonDomain* ImgAssignPolygonDomain(const ImgPolygonDomain* polygon, ImgErrorNum* err) {
  return ImgAssign(polygon, err);
}

int ImgUnlink(int* linkcount, ImgErrorNum* err) {
  if (!linkcount || *linkcount < 0) {
    ImgReport(err, linkcount ? IMG_ERR_LINKCOUNT_DATA : IMG_ERR_PARAM_NULL);
    return 0;
  }
  ImgReport(err, IMG_ERR_NONE);
  // A count of 2 drops to 1 and the record stays. Counts of 1 and 0 both end at -1, which makes
  // ImgAssign and a further ImgUnlink refuse the record.
  if (--*linkcount > 0) return 0;
  *linkcount = -1;
  return 1;
}

const char* ImgVersion() { return "unknown"; }
