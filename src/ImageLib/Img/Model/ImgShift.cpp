/*
 * Translates an object by copying its shape records with moved coordinates and by putting a new
 * table head over the grey values that are already there. ImgShiftObject shifts the domain, then
 * the values if there are any, and links both into a new object. The `Shifted` overloads build on
 * each other from a single coordinate up to a whole record. The `Moved` overloads make the head
 * for each kind of table from a box that was shifted by the same rule, which keeps pixels and
 * domain aligned.
 */
#include "ImageLib/Img/Model/ImgShift.h"

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Img/Model/ImgCopy.h"

namespace {

template <class Coordinate>
Coordinate Shifted(Coordinate coordinate, int shift) {
  // The sum is formed in 64 bits, so 2147483647 + 1 reaches the range check as 2147483648 instead
  // of overflowing. Floating coordinates are added in their own type without that check.
  if constexpr (std::integral<Coordinate>) {
    return ImgCoordinate(std::int64_t{coordinate} + shift);
  } else {
    return coordinate + static_cast<Coordinate>(shift);
  }
}

ImgIBox2 Shifted(const ImgIBox2& box, int x, int y) {
  return {Shifted(box.xMin, x), Shifted(box.yMin, y), Shifted(box.xMax, x), Shifted(box.yMax, y)};
}

ImgOwned<ImgIntervalDomain> Shifted(const ImgIntervalDomain& domain, int x, int y) {
  // Only the four edges of the copy change. The runs are relative to `kol1`, so they move with it
  // and need no rewriting.
  ImgOwned copy = ImgTry(ImgNewIDomain, ImgIntervalDomainType{domain.type}, &domain);
  const ImgIBox2 box = Shifted(domain.Box(), x, y);
  copy->line1 = box.yMin;
  copy->lastln = box.yMax;
  copy->kol1 = box.xMin;
  copy->lastkl = box.xMax;
  return copy;
}

ImgOwned<ImgPolygonDomain> Shifted(const ImgPolygonDomain& polygon, int x, int y) {
  ImgOwned copy = ImgCopyOfPolygon(polygon);
  // The span covers the copy's own vertices, so changing them in place leaves the source as it
  // was.
  ImgWithVertices(*copy, [&](auto vertices) {
    for (auto& vertex : vertices) vertex = {Shifted(vertex.vtY, y), Shifted(vertex.vtX, x)};
  });
  return copy;
}

// A new head over `box` for the values of each kind of table.

ImgOwned<ImgRagRValues> Moved(const ImgRagRValues& table, const ImgIBox2& box) {
  // The maker provides a separate line array, but the entries copied into it still point at the
  // source's pixels. Their columns are relative to `kol1` and stay valid. The maker sets the width
  // to 0, hence the assignment afterwards.
  ImgOwned head = ImgTry(ImgMakeValueTb, table.type, box.yMin, box.yMax, box.xMin, table.background, nullptr);
  head->width = table.width;
  std::copy_n(table.valueLines, table.NumLines(), head->valueLines);
  return head;
}

// Pixels are found by their offset from the table's first line and column, so the same pointer
// serves at the new position.
ImgOwned<ImgRectValues> Moved(const ImgRectValues& table, const ImgIBox2& box) {
  return ImgTry(ImgMakeRectValueTb, table.type, box.yMin, box.yMax, box.xMin, table.width, table.values,
                table.background);
}

ImgOwned<ImgIntervalValues> Moved(const ImgIntervalValues& table, const ImgIBox2& box) {
  // The runs are relative to the table, so the source's own serve: it outlives the head that links it.
  ImgOwned head = ImgAllocateIntervalValues(table.type, box, table.background, 0).table;
  // The head was made with room for lines but for no runs; each copied line record goes on
  // pointing at the runs of the source.
  std::copy_n(table.intervalValueLines, table.NumLines(), head->intervalValueLines);
  return head;
}

}  // namespace

ImgObject* ImgShiftObject(const ImgObject* object, int x, int y, int z, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    // Tested before the type, so an empty object gives a new empty object and never a type error.
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    const ImgObjectType type = object->type;
    ImgRequire(type == IMG_2D_DOMAINOBJ || type == IMG_2D_POLYGON || type == IMG_BOUNDLIST,
               IMG_ERR_OBJECT_TYPE);

    ImgOwned result = ImgShapeObject(type, {});
    result->domain = ImgAssign(ImgTry(ImgShiftDomain, type, object->domain, x, y, z).core);
    // ImgShiftValues takes 2-D domain objects only, so a polygon or boundary list that carries
    // values fails here with IMG_ERR_OBJECT_TYPE.
    if (object->values)
      result->values = ImgAssign(ImgTry(ImgShiftValues, type, object->values, object->domain, x, y, z).core);
    return result;
  });
}

ImgDomain ImgShiftDomain(ImgObjectType objectType, ImgDomain domain, int x, int y, int, ImgErrorNum* err) {
  return ImgGuarded(err, ImgDomain{}, [&]() -> ImgDomain {
    ImgRequire(domain.core, IMG_ERR_DOMAIN_NULL);
    // Shared by a single polygon and by the members of a boundary list, which are thus shifted by
    // the same rule.
    const auto shiftPolygon = [&](const ImgPolygonDomain& polygon) { return Shifted(polygon, x, y); };
    switch (objectType) {
      case IMG_2D_DOMAINOBJ: return Shifted(*domain.As<ImgIntervalDomain>(), x, y).Release();
      case IMG_2D_POLYGON: return shiftPolygon(*domain.As<ImgPolygonDomain>()).Release();
      case IMG_BOUNDLIST: return ImgMapBoundList(*domain.As<ImgBoundList>(), shiftPolygon).Release();
      case IMG_CONV_HULL:
      case IMG_HISTOGRAM: return {};
      // Opaque types join the two above in giving a null domain without an error; other types are
      // refused.
      default: ImgRequire(ImgIsOpaqueType(objectType), IMG_ERR_OBJECT_TYPE); return {};
    }
  });
}

ImgValues ImgShiftValues(ImgObjectType objectType, ImgValues values, ImgDomain, int x, int y, int,
                         ImgErrorNum* err) {
  return ImgGuarded(err, ImgValues{}, [&]() -> ImgValues {
    ImgRequire(values.core, IMG_ERR_VALUES_NULL);
    ImgRequire(objectType == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    const auto share = [&](const auto* table) {
      // The table's own box is shifted, not the domain's, because a table may cover more than the
      // object. The static type of `table` selects the `Moved` overload.
      ImgOwned head = Moved(*table, Shifted(table->Box(), x, y));
      // The new head borrows the source's pixels and perhaps its runs, so it has to hold this link
      // for as long as it uses them.
      head->sourceTable = ImgTry(ImgAssignValues, values);
      return head.Release();
    };
    switch (ImgTry(ImgGreyTableTypeToTableType, values->type)) {
      case IMG_GREY_TAB_RAGR: return share(values.As<ImgRagRValues>());
      case IMG_GREY_TAB_RECT: return share(values.As<ImgRectValues>());
      case IMG_GREY_TAB_INTL: return share(values.As<ImgIntervalValues>());
      default: ImgFail(IMG_ERR_OBJECT_TYPE);
    }
  });
}
