#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "ImageLib/Img/Ops/ImgRunList.h"
#include "ImageLib/Img/Ops/ImgSetOps.h"

namespace {

/// An object, or null where no polygon has contributed.
using Area = ImgOwned<ImgObject>;

Area United(const Area& a, const Area& b) {
  return a && b ? ImgTry(ImgUnion2, a.Get(), b.Get()) : Area(a ? a.Get() : b.Get());
}

Area Without(const Area& area, const Area& removed) {
  return area && removed ? ImgTry(ImgDiffDomain, area.Get(), removed.Get()) : Area(area.Get());
}

/// What some siblings cover, and what their children take away, from them and from every later sibling.
struct Cover {
  Area covered, removed;
};

Area FillChain(const ImgBoundList* first, ImgPolygonFillMode mode);

Cover CoverOf(const ImgBoundList& node, ImgPolygonFillMode mode) {
  Area own = node.poly ? ImgTry(ImgPolyToObj, node.poly, mode) : Area();
  Area below = FillChain(node.down, mode);
  if (mode == IMG_POLYFILL_VERTEX) return {United(own, below), {}};

  // The outline of a hole runs through pixels of the piece around it. The erosion spares those, except at
  // spurs and corners that jut into the hole.
  if (own && node.type == IMG_BOUNDLIST_HOLE) own = ImgTry(ImgErosion4, own.Get());
  return {Without(own, below), std::move(below)};
}

/// Combines by halves, so that a chain of n siblings costs n log n and log n levels of recursion.
Cover CoverOf(std::span<const ImgBoundList* const> siblings, ImgPolygonFillMode mode) {
  if (siblings.size() == 1) return CoverOf(*siblings.front(), mode);
  const std::size_t half = siblings.size() / 2;
  const Cover earlier = CoverOf(siblings.first(half), mode), later = CoverOf(siblings.subspan(half), mode);
  return {United(earlier.covered, Without(later.covered, earlier.removed)),
          United(earlier.removed, later.removed)};
}

Area FillChain(const ImgBoundList* first, ImgPolygonFillMode mode) {
  std::vector<const ImgBoundList*> siblings;
  for (const ImgBoundList* node = first; node; node = node->next) siblings.push_back(node);
  while (!siblings.empty() && !siblings.back()->poly) siblings.pop_back();
  return siblings.empty() ? Area() : CoverOf(siblings, mode).covered;
}

}  // namespace

ImgObject* ImgBoundToObj(const ImgBoundList* node, ImgPolygonFillMode mode, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(node, IMG_ERR_OBJECT_NULL);
    return FillChain(node, mode);
  });
}

ImgObject* ImgDomainFill(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    if (domain.type == IMG_EMPTY_DOMAIN) return ImgEmptyObject();
    ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE);
    if (domain.IsRect()) return ImgDomainObject(&domain);
    ImgRequireRuns(domain);
    return ImgEnclosedBy(ImgRunList(domain));
  });
}
