// The image object, the headers of the records that hang from it, and link counting.
//
// A new record has link count 0. Each owner takes a link with an assign and spends it with a release
// (ImgFree.h); the record goes with its last link, or with the first release if nobody linked it. Counts are
// plain integers: a record belongs to one thread at a time.
#pragma once

#include "ImageLib/Img/Model/ImgError.h"
#include "ImageLib/Mem/MemFreeStack.h"

enum ImgObjectType : int {
  IMG_2D_DOMAINOBJ = 1,
  IMG_3D_DOMAINOBJ = 2,
  IMG_TRANS_OBJ = 3,
  IMG_3D_WARP_TRANS = 4,
  IMG_2D_POLYGON = 10,
  IMG_BOUNDLIST = 11,
  IMG_CONV_HULL = 12,
  IMG_HISTOGRAM = 13,
  IMG_3D_POLYGON = 14,
  IMG_CONTOUR = 15,
  IMG_CMESH_2D = 16,
  IMG_CMESH_3D = 17,
  IMG_CMESH_2D5 = 18,
  IMG_RECTANGLE = 20,
  IMG_POINTS = 21,
  IMG_CONVOLVE_INT = 50,
  IMG_CONVOLVE_FLOAT = 51,
  IMG_AFFINE_TRANS = 63,
  IMG_WARP_TRANS = 64,
  IMG_FMATCHOBJ = 65,
  IMG_TEXT = 70,
  IMG_COMPOUND_ARR_1 = 80,
  IMG_COMPOUND_ARR_2 = 81,
  IMG_COMPOUND_LIST_1 = 82,
  IMG_COMPOUND_LIST_2 = 83,
  IMG_LUT = 90,
  IMG_PROPERTY_OBJ = 110,
  IMG_EMPTY_OBJ = 127,
  IMG_MESH_TRANS = 128,
  IMG_CMESH_TRANS = 129,
  IMG_3D_VIEW_STRUCT = 160,
};

/// Every code above, for a caller that must tell whether a number names an object type.
inline constexpr ImgObjectType kImgObjectTypes[] = {
    IMG_2D_DOMAINOBJ,  IMG_3D_DOMAINOBJ,   IMG_TRANS_OBJ,      IMG_3D_WARP_TRANS,   IMG_2D_POLYGON,
    IMG_BOUNDLIST,     IMG_CONV_HULL,      IMG_HISTOGRAM,      IMG_3D_POLYGON,      IMG_CONTOUR,
    IMG_CMESH_2D,      IMG_CMESH_3D,       IMG_CMESH_2D5,      IMG_RECTANGLE,       IMG_POINTS,
    IMG_CONVOLVE_INT,  IMG_CONVOLVE_FLOAT, IMG_AFFINE_TRANS,   IMG_WARP_TRANS,      IMG_FMATCHOBJ,
    IMG_TEXT,          IMG_COMPOUND_ARR_1, IMG_COMPOUND_ARR_2, IMG_COMPOUND_LIST_1, IMG_COMPOUND_LIST_2,
    IMG_LUT,           IMG_PROPERTY_OBJ,   IMG_EMPTY_OBJ,      IMG_MESH_TRANS,      IMG_CMESH_TRANS,
    IMG_3D_VIEW_STRUCT};

struct ImgAffineTransform;
struct ImgBoundList;
struct ImgConvexHullDomain2;
struct ImgCoreValues;
struct ImgGreyTable;
struct ImgHistogramDomain;
struct ImgIntervalDomain;
struct ImgIntervalValues;
struct ImgPolygonDomain;
struct ImgRagRValues;
struct ImgRectValues;

/// The header of every domain record.
struct ImgCoreDomain {
  int type;  ///< A code of the record's own kind; the kind follows from the type of the object that holds it.
  mutable int linkcount;
  MemFreeStack* freeptr;  ///< The blocks that go with the record.
};

/// A pointer to a record of any of the kinds that begin with `Header`. The caller asks for the kind that it
/// knows to be there.
template <class Header>
struct ImgAnyRecord {
  Header* core = nullptr;

  ImgAnyRecord() = default;
  ImgAnyRecord(const Header* record) : core(const_cast<Header*>(record)) {}

  explicit operator bool() const { return core != nullptr; }
  Header* operator->() const { return core; }
  friend bool operator==(ImgAnyRecord, ImgAnyRecord) = default;

  template <class Record>
  Record* As() const {
    return static_cast<Record*>(core);
  }
};

/// A domain's kind follows from its object's type, and a table's from its own type code.
using ImgDomain = ImgAnyRecord<ImgCoreDomain>;
using ImgValues = ImgAnyRecord<ImgCoreValues>;

/// The header of every value table.
struct ImgCoreValues {
  int type;  ///< The grey-table type code (ImgGreyType.h).
  mutable int linkcount;
  MemFreeStack* freeptr;  ///< The blocks that go with the table.
  ImgValues sourceTable;  ///< The table whose values this one shares, held by a link. Never beside `freeptr`.
};

/// Objects can carry one, but nothing in this library makes or reads it.
struct ImgPropertyList {
  int type;
  mutable int linkcount;
  MemFreeStack* list;
};

struct ImgObject {
  ImgObjectType type;
  mutable int linkcount;
  ImgDomain domain;
  ImgValues values;
  ImgPropertyList* plist;
  ImgObject* assoc;  ///< The object that this one was derived from, where an operation records it.
};

/// A new object that links the given parts, any of which may be null. A part whose link count is negative is
/// refused: the object then comes back without it and the parts after it, beside IMG_ERR_LINKCOUNT_DATA.
ImgObject* ImgMakeMain(ImgObjectType type, ImgDomain domain, ImgValues values, const ImgPropertyList* plist,
                       const ImgObject* assoc, ImgErrorNum* err);

/// A new object without domain or values: the result of any operation that leaves no pixel.
ImgObject* ImgMakeEmpty(ImgErrorNum* err);

/// Takes a link and returns the record. Null stays null; a spent record is refused with
/// IMG_ERR_LINKCOUNT_DATA.
template <class Record>
Record* ImgAssign(const Record* record, ImgErrorNum* err = nullptr) {
  const bool spent = record && record->linkcount < 0;
  if (err) *err = spent ? IMG_ERR_LINKCOUNT_DATA : IMG_ERR_NONE;
  if (!record || spent) return nullptr;
  ++record->linkcount;
  return const_cast<Record*>(record);
}

ImgObject* ImgAssignObject(const ImgObject* object, ImgErrorNum* err);
ImgDomain ImgAssignDomain(ImgDomain domain, ImgErrorNum* err);
ImgValues ImgAssignValues(ImgValues values, ImgErrorNum* err);
ImgPolygonDomain* ImgAssignPolygonDomain(const ImgPolygonDomain* polygon, ImgErrorNum* err);

/// Spends one link. Returns 1, and leaves the count at -1, when the record must now be freed.
int ImgUnlink(int* linkcount, ImgErrorNum* err);

/// The image layer's version text.
const char* ImgVersion();
