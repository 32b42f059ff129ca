// Releasing records. Each function spends one link and, with the last, frees the record and releases its
// parts. Null is ignored; a spent record gives IMG_ERR_LINKCOUNT_DATA.
#pragma once

#include "ImageLib/Img/Model/ImgObject.h"

/// The record goes even when one of its parts fails or its type is unknown; the result tells.
ImgErrorNum ImgFreeObj(ImgObject* object);

/// For domains whose blocks all hang on the free stack: interval domains, histograms and polygons.
ImgErrorNum ImgFreeDomain(ImgDomain domain);
ImgErrorNum ImgFreeIntervalDomain(ImgIntervalDomain* domain);

/// A table that has both a free stack and a source table is left spent, with IMG_ERR_VALUES_DATA.
ImgErrorNum ImgFreeValues(ImgValues values);
ImgErrorNum ImgFreeValueTb(ImgRagRValues* table);

ImgErrorNum ImgFreePolyDmn(ImgPolygonDomain* polygon);

/// Releases the node with its polygon and its `next` and `down` chains.
ImgErrorNum ImgFreeBoundList(ImgBoundList* node);

/// The one release that refuses null (IMG_ERR_DOMAIN_NULL).
ImgErrorNum ImgFreeConvexHullDomain2(ImgConvexHullDomain2* hull);

ImgErrorNum ImgFreeAffineTransform(ImgAffineTransform* transform);
ImgErrorNum ImgFreePropertyList(ImgPropertyList* plist);

/// The release that fits the record's static type, for code that holds records of any kind.
inline ImgErrorNum ImgRelease(ImgObject* record) { return ImgFreeObj(record); }
inline ImgErrorNum ImgRelease(ImgCoreDomain* record) { return ImgFreeDomain(record); }
inline ImgErrorNum ImgRelease(ImgCoreValues* record) { return ImgFreeValues(record); }
inline ImgErrorNum ImgRelease(ImgBoundList* record) { return ImgFreeBoundList(record); }
inline ImgErrorNum ImgRelease(ImgConvexHullDomain2* record) { return ImgFreeConvexHullDomain2(record); }
inline ImgErrorNum ImgRelease(ImgAffineTransform* record) { return ImgFreeAffineTransform(record); }
