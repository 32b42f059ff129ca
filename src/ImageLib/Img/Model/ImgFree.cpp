/*
 * Spends links and frees what is left without any. Most functions go through Release, which frees
 * a record's parts before the record itself; ImgFreeObj picks the parts by object type and may
 * come back to itself for associated objects and compound elements. Tables and boundary lists have
 * loops of their own, since they form chains.
 */
#include "ImageLib/Img/Model/ImgFree.h"

#include "ImageLib/Img/Model/ImgAffineTransform.h"
#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Model/ImgCompoundArray.h"
#include "ImageLib/Img/Model/ImgConvexHullDomain.h"
#include "ImageLib/Img/Model/ImgIntervalDomain.h"
#include "ImageLib/Img/Model/ImgValueTable.h"

namespace {

/// Spends a link and, with the last, lets `freeParts` release what the record holds and then frees the
/// record.
template <class Record, class FreeParts>
ImgErrorNum Release(Record* record, FreeParts&& freeParts) {
  ImgErrorNum err = IMG_ERR_NONE;
  // While other links remain this returns without an error, and the parts stay untouched.
  if (!record || !ImgUnlink(&record->linkcount, &err)) return err;
  if constexpr (std::is_void_v<decltype(freeParts())>) {
    freeParts();
  } else {
    err = freeParts();
  }
  // Reached even if a part failed, so the caller must not use the record again whatever the
  // result.
  MemFree(record);
  return err;
}

ImgErrorNum FreeImageParts(const ImgObject& object) {
  if (const ImgErrorNum err = ImgFreeDomain(object.domain)) return err;
  if (const ImgErrorNum err = ImgFreeValues(object.values)) return err;
  if (const ImgErrorNum err = ImgFreePropertyList(object.plist)) return err;
  return ImgFreeObj(object.assoc);
}

ImgErrorNum FreeElements(const ImgCompoundArray& array) {
  ImgErrorNum err = IMG_ERR_NONE;
  // Goes on past a failure so that the remaining elements still lose their link; whatever the
  // codes were, the result is IMG_ERR_MEM_FREE.
  for (ImgObject* element : array.Slots())
    if (ImgFreeObj(element) != IMG_ERR_NONE) err = IMG_ERR_MEM_FREE;
  return err;
}

ImgErrorNum FreeParts(const ImgObject& object) {
  const ImgDomain domain = object.domain;
  switch (object.type) {
    case IMG_2D_DOMAINOBJ: return FreeImageParts(object);
    case IMG_2D_POLYGON: return ImgFreePolyDmn(domain.As<ImgPolygonDomain>());
    case IMG_BOUNDLIST: return ImgFreeBoundList(domain.As<ImgBoundList>());
    case IMG_CONV_HULL:
      // Null is tested here because the hull's release would report it as an error.
      return domain ? ImgFreeConvexHullDomain2(domain.As<ImgConvexHullDomain2>()) : IMG_ERR_NONE;
    case IMG_HISTOGRAM: return ImgFreeDomain(domain);
    case IMG_AFFINE_TRANS: return ImgFreeAffineTransform(domain.As<ImgAffineTransform>());
    case IMG_COMPOUND_ARR_1:
    case IMG_COMPOUND_ARR_2: return FreeElements(static_cast<const ImgCompoundArray&>(object));
    case IMG_EMPTY_OBJ:
    case IMG_PROPERTY_OBJ: return ImgFreePropertyList(object.plist);
    default: return IMG_ERR_OBJECT_TYPE;
  }
}

}  // namespace

ImgErrorNum ImgFreeObj(ImgObject* object) {
  return Release(object, [&] { return FreeParts(*object); });
}

ImgErrorNum ImgFreeDomain(ImgDomain domain) {
  return Release(domain.core, [&] { MemFreeStackFree(domain->freeptr); });
}

ImgErrorNum ImgFreeIntervalDomain(ImgIntervalDomain* domain) { return ImgFreeDomain(domain); }

ImgErrorNum ImgFreeValues(ImgValues values) {
  ImgErrorNum err = IMG_ERR_NONE;
  // Follows the source tables for as long as each loses its last link. If A draws on B and B is
  // also linked elsewhere, A is freed, B loses one link and the loop ends.
  while (values && ImgUnlink(&values->linkcount, &err)) {
    if (values->freeptr && values->sourceTable) return IMG_ERR_VALUES_DATA;
    MemFreeStackFree(values->freeptr);
    // Steps on to the source table before the record that names it is freed.
    MemFree(std::exchange(values, values->sourceTable).core);
  }
  return err;
}

ImgErrorNum ImgFreeValueTb(ImgRagRValues* table) { return ImgFreeValues(table); }

ImgErrorNum ImgFreePolyDmn(ImgPolygonDomain* polygon) { return ImgFreeDomain(polygon); }

ImgErrorNum ImgFreeBoundList(ImgBoundList* node) {
  // A spent node whose children are still to be released waits on a stack threaded through its own `next`,
  // so that no depth of nesting deepens the call stack, and freeing allocates nothing.
  ImgBoundList* waiting = nullptr;
  // Failures are collected rather than returned at once, so that the rest of the tree is still
  // released.
  int failures = IMG_ERR_NONE;
  for (;;) {
    ImgErrorNum err = IMG_ERR_NONE;
    // A node with links left ends the walk along its chain: its siblings and children stay with
    // whoever still holds it.
    while (node && ImgUnlink(&node->linkcount, &err)) {
      failures |= ImgFreePolyDmn(node->poly);
      ImgBoundList* next = std::exchange(node->next, nullptr);
      if (node->down) {
        // Pushes the node on the stack. For a piece P with a hole H and a sibling Q, P waits while
        // Q is freed; then P is popped and freed, and H is walked.
        node->next = std::exchange(waiting, node);
      } else {
        MemFree(node);
      }
      node = next;
    }
    failures |= err;
    if (!waiting) return ImgErrorNum{failures};
    ImgBoundList* parent = std::exchange(waiting, waiting->next);
    // Read before the parent is freed. The child's chain then goes through the same loop.
    node = parent->down;
    MemFree(parent);
  }
}

ImgErrorNum ImgFreeConvexHullDomain2(ImgConvexHullDomain2* hull) {
  if (!hull) return IMG_ERR_DOMAIN_NULL;
  // A record of another type is refused with its link unspent.
  if (hull->type != IMG_CONVHULL_DOMAIN_2D) return IMG_ERR_DOMAIN_TYPE;
  // The vertices are a block of their own, which ImgFreeDomain would leave behind.
  return Release(hull, [&] { MemFree(hull->vertices); });
}

ImgErrorNum ImgFreeAffineTransform(ImgAffineTransform* transform) {
  return Release(transform, [&] { MemDouble2Free(transform->matrix); });
}

ImgErrorNum ImgFreePropertyList(ImgPropertyList* plist) {
  return Release(plist, [&] { MemFreeStackFree(plist->list); });
}
