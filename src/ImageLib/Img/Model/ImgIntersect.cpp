/*
 * Finds the pixels that several 2-D objects have in common, or whether two of them share one.
 * ImgIntersectN sorts out bad and empty input, has CommonPixels build the shared domain line by
 * line, and attaches mean values on request; ImgIntersect2 is its form for two objects without
 * values. ImgHasIntersection builds no domain and stops at the first line with a common column.
 */
#include "ImageLib/Img/Model/ImgIntersect.h"

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgNewValues.h"

namespace {

using Members = std::span<const ImgObject* const>;

bool ShareAColumn(ImgLineRuns a, ImgLineRuns b) {
  bool shared = false;
  ImgForEachCommonRun(a, b, [&](int, int) { shared = true; });
  return shared;
}

// Starts each line with the first member's runs and narrows them by the other members in turn.
// Lines outside the common box are skipped, since some member lacks them.
ImgOwned<ImgObject> CommonPixels(Members members) {
  ImgIBox2 box = ImgDomainOf(*members.front()).Box();
  for (const ImgObject* member : members) box = box.Intersection(ImgDomainOf(*member).Box());
  if (box.IsEmpty()) return ImgEmptyObject();
  for (const ImgObject* member : members)
    ImgRequire(ImgDomainOf(*member).HasKnownType(), IMG_ERR_INTERVALDOMAIN_TYPE);

  ImgDomainBuilder builder;
  std::vector<ImgInterval> common, narrowed;
  for (int line = box.yMin; line <= box.yMax; ++line) {
    ImgLineRuns runs(ImgDomainOf(*members.front()), line);
    for (const ImgObject* member : members.subspan(1)) {
      narrowed.clear();
      ImgForEachCommonRun(runs, {ImgDomainOf(*member), line}, [&](int left, int right) {
        narrowed.push_back({left, right});
      });
      // The runs being read may lie in common, so the new ones are gathered in narrowed and
      // swapped in afterwards. Runs 2..9 cut by 5..12 leave 5..9.
      common.swap(narrowed);
      // These columns are already absolute, hence the first column 0. The view points into the
      // vector, so it is renewed after each swap.
      runs = {ImgIntervalLine{static_cast<int>(common.size()), common.data()}, 0};
    }
    for (auto [left, right] : runs) builder.Add(line, left, right);
  }
  return builder.Object();
}

}  // namespace

ImgObject* ImgIntersectN(int n, const ImgObject* const* objects, int withValues, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    if (n < 1) return ImgEmptyObject();
    ImgRequire(objects && std::count(objects, objects + n, nullptr) == 0, IMG_ERR_OBJECT_NULL);
    const Members members(objects, n);
    // A lone object is returned before the emptiness test, so a domain without runs is passed on
    // as it is.
    if (n == 1 && objects[0]->type == IMG_2D_DOMAINOBJ)
      return ImgDomainObject(objects[0]->domain, objects[0]->values);
    for (const ImgObject* member : members)
      if (ImgTry(ImgIsEmpty, member)) return ImgEmptyObject();
    for (const ImgObject* member : members)
      ImgRequire(!withValues || !member->values || !ImgGreyTableIsTiled(member->values->type),
                 IMG_ERR_VALUES_TYPE);

    ImgOwned result = CommonPixels(members);
    if (withValues && !ImgIsEmptyObject(result.Get())) ImgAttachMeanValues(*result, members);
    return result;
  });
}

ImgObject* ImgIntersect2(const ImgObject* a, const ImgObject* b, ImgErrorNum* err) {
  const ImgObject* both[] = {a, b};
  return ImgIntersectN(2, both, 0, err);
}

int ImgHasIntersection(const ImgObject* a, const ImgObject* b, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&] {
    ImgRequire(a && b, IMG_ERR_OBJECT_NULL);
    for (const ImgObject* object : {a, b})
      if (!ImgIsEmptyObject(object)) ImgRequireDomain(object);
    ImgRequire(a->type == b->type, IMG_ERR_OBJECT_TYPE);
    if (ImgIsEmptyObject(a)) return 0;

    const ImgIntervalDomain &domainA = ImgDomainOf(*a), &domainB = ImgDomainOf(*b);
    const ImgIBox2 box = domainA.Box().Intersection(domainB.Box());
    if (box.IsEmpty()) return 0;
    for (int line = box.yMin; line <= box.yMax; ++line)
      if (ShareAColumn({domainA, line}, {domainB, line})) return 1;
    return 0;
  });
}

int ImgIntervalLineHasIntersect(const ImgIntervalLine* a, int kol1A, const ImgIntervalLine* b, int kol1B) {
  // A missing line has no runs.
  return a && b && ShareAColumn({*a, kol1A}, {*b, kol1B});
}

int ImgIntervalHasIntersect(const ImgInterval* a, int kol1A, const ImgInterval* b, int kol1B) {
  // Both runs are made absolute first. Run 0..4 at column 10 ends at 14 and run 0..3 at column 15
  // starts at 15, so neighbours that merely touch give -1.
  if (kol1A + a->right < kol1B + b->left) return -1;
  return kol1B + b->right < kol1A + a->left ? 1 : 0;
}
