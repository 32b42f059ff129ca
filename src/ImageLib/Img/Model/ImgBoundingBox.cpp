/*
 * Works out a box in doubles according to the object's type, and rounds it outwards when whole
 * numbers are wanted. A compound array comes back to ImgBoundingBox3D for its elements, and a
 * boundary list goes through the polygon routine for its nodes. These nested calls go through
 * ImgTry, so one element or node that fails makes the whole box fail.
 */
#include "ImageLib/Img/Model/ImgBoundingBox.h"

#include <optional>

#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"

namespace {

ImgDBox3 Widened(const ImgIBox2& box) {
  const auto real = [](int bound) { return static_cast<double>(bound); };
  return {real(box.xMin), real(box.yMin), 0, real(box.xMax), real(box.yMax), 0};
}

}  // namespace

ImgIBox2 ImgBoundingBox2I(const ImgObject* object, ImgErrorNum* err) {
  // By far the commonest question, spared the detour through doubles.
  if (object && object->type == IMG_2D_DOMAINOBJ)
    return ImgGuarded(err, ImgIBox2{}, [&] { return ImgRequireDomain(object).Box(); });

  // Null takes this path too, so that ImgBoundingBox3D reports it.
  const ImgIBox3 box = ImgBoundingBox3I(object, err);
  return {box.xMin, box.yMin, box.xMax, box.yMax};
}

ImgIBox3 ImgBoundingBox3I(const ImgObject* object, ImgErrorNum* err) {
  return ImgBoundingBox3DTo3I(ImgBoundingBox3D(object, err));
}

ImgDBox3 ImgBoundingBox3D(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, ImgDBox3{}, [&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    switch (object->type) {
      case IMG_2D_DOMAINOBJ: return Widened(ImgRequireDomain(object).Box());
      case IMG_2D_POLYGON: return ImgTry(ImgBoundingBoxPoly3D, object->domain.As<ImgPolygonDomain>());
      case IMG_BOUNDLIST: return ImgTry(ImgBoundingBoxBound3D, object->domain.As<ImgBoundList>());
      case IMG_COMPOUND_ARR_1:
      case IMG_COMPOUND_ARR_2:
        return ImgTry(ImgBoundingBoxCompound3D, static_cast<const ImgCompoundArray*>(object));
      default: ImgFail(IMG_ERR_OBJECT_TYPE);
    }
  });
}

ImgDBox3 ImgBoundingBoxPoly3D(const ImgPolygonDomain* polygon, ImgErrorNum* err) {
  return ImgGuarded(err, ImgDBox3{}, [&] {
    ImgRequire(polygon, IMG_ERR_DOMAIN_NULL);
    // Comes before the type check, so a polygon without vertices gives zeros whatever its type,
    // and kImgEmptyBox is not handed out as a result.
    if (polygon->nVertices <= 0) return ImgDBox3{};
    ImgRequire(polygon->HasKnownType(), IMG_ERR_DOMAIN_TYPE);
    ImgIBox2 box = kImgEmptyBox;
    ImgWithVertices(*polygon, [&](auto vertices) {
      for (const auto vertex : vertices) {
        // The vertex unpacks as y before x, while a box takes x first: y 3, x 7 becomes {7, 3, 7,
        // 3}.
        const auto [y, x] = ImgConvertVertex<int>(vertex);
        box = box.Union({x, y, x, y});
      }
    });
    return Widened(box);
  });
}

ImgDBox3 ImgBoundingBoxBound3D(const ImgBoundList* node, ImgErrorNum* err) {
  return ImgGuarded(err, ImgDBox3{}, [&] {
    ImgRequire(node, IMG_ERR_DOMAIN_NULL);
    // A node without a polygon fails the whole call with IMG_ERR_DOMAIN_NULL.
    ImgDBox3 box = ImgTry(ImgBoundingBoxPoly3D, node->poly);
    while ((node = node->next)) box = ImgBoundingBoxUnion3D(box, ImgTry(ImgBoundingBoxPoly3D, node->poly));
    return box;
  });
}

ImgDBox3 ImgBoundingBoxCompound3D(const ImgCompoundArray* array, ImgErrorNum* err) {
  return ImgGuarded(err, ImgDBox3{}, [&] {
    ImgRequire(array, IMG_ERR_OBJECT_NULL);
    ImgRequire(array->n > 0, IMG_ERR_OBJECT_DATA);
    // Stays unset until an element has a box, as a start from zeros would pull in the origin: x
    // ranges 5 to 9 and 12 to 20 give 5 to 20, not 0 to 20.
    std::optional<ImgDBox3> box;
    for (const ImgObject* element : array->Slots()) {
      if (!element || ImgIsEmptyObject(element)) continue;
      const ImgDBox3 elementBox = ImgTry(ImgBoundingBox3D, element);
      box = ImgBoundingBoxUnion3D(box.value_or(elementBox), elementBox);
    }
    // Slots that are all null or empty objects fail with the same code as a single empty object.
    ImgRequire(box.has_value(), IMG_ERR_OBJECT_TYPE);
    return *box;
  });
}

// An x range of -1.5 to 2.2 becomes -2 to 3, so the whole-number box still holds the real one.
ImgIBox3 ImgBoundingBox3DTo3I(const ImgDBox3& box) {
  const auto down = [](double bound) { return ImgTruncate(std::floor(bound)); };
  const auto up = [](double bound) { return ImgTruncate(std::ceil(bound)); };
  return {down(box.xMin), down(box.yMin), down(box.zMin), up(box.xMax), up(box.yMax), up(box.zMax)};
}

ImgDBox3 ImgBoundingBoxUnion3D(const ImgDBox3& a, const ImgDBox3& b) {
  return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::min(a.zMin, b.zMin),
          std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax), std::max(a.zMax, b.zMax)};
}
