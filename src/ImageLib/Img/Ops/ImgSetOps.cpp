/*
 * Computes unions and differences of domains on sorted runs. A union filters its members,
 * interleaves their runs by recursive merging and lets the builder join what overlaps; a
 * difference walks the runs of both domains line by line. Values are shared with an input where
 * possible, and averaged only for a union of several members.
 */
#include "ImageLib/Img/Ops/ImgSetOps.h"

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Model/ImgNewValues.h"
#include "ImageLib/Img/Ops/ImgRunList.h"

namespace {

using Members = std::span<const ImgObject* const>;

/// Checks the objects of a union and leaves out those without pixels.
std::vector<const ImgObject*> MembersWithPixels(Members objects, bool withValues) {
  // The order counts: nulls are refused before any object is examined, and empty objects leave
  // before the type check, which they would fail. Domains without runs can be dropped only after
  // their type is known.
  ImgRequire(std::ranges::count(objects, nullptr) == 0, IMG_ERR_OBJECT_NULL);
  std::vector<const ImgObject*> members(objects.begin(), objects.end());
  std::erase_if(members, ImgIsEmptyObject);
  for (const ImgObject* member : members) {
    ImgRequire(member->type == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    ImgRequire(!withValues || !member->values || !ImgGreyTableIsTiled(member->values->type),
               IMG_ERR_VALUES_TYPE);
  }
  std::erase_if(members, [](const ImgObject* member) {
    return ImgTry(ImgIntervalCount, &ImgRequireRecord<ImgIntervalDomain>(member, IMG_2D_DOMAINOBJ)) == 0;
  });
  return members;
}

/// The runs of all members by line and left end: a merge sort whose leaves are sorted already.
std::vector<ImgRun> InterleavedRuns(Members members) {
  // Also ends the recursion, so the list must not be empty: no members would split into two empty
  // halves without end. Five members split into 2 and 3.
  if (members.size() == 1) return ImgRunList(ImgDomainOf(*members.front()));
  const std::size_t half = members.size() / 2;
  const std::vector<ImgRun> a = InterleavedRuns(members.first(half)),
                            b = InterleavedRuns(members.subspan(half));
  std::vector<ImgRun> runs(a.size() + b.size());
  std::merge(a.begin(), a.end(), b.begin(), b.end(), runs.begin(), [](const ImgRun& p, const ImgRun& q) {
    return p.line != q.line ? p.line < q.line : p.left < q.left;
  });
  return runs;
}

ImgOwned<ImgObject> UnitedPixels(Members members) {
  ImgIBox2 bounds = kImgEmptyBox;
  // These are the declared boxes, which may be larger than the pixels need.
  for (const ImgObject* member : members) bounds = bounds.Union(ImgDomainOf(*member).Box());
  const std::vector<ImgRun> runs = InterleavedRuns(members);
  ImgDomainBuilder builder(runs.size());
  // Merge depends on the raster order made above, as runs of different members may overlap.
  for (auto [line, left, right] : runs) builder.Merge(line, left, right);
  return builder.ObjectWithin(bounds);
}

void AddLineDifference(ImgDomainBuilder& builder, int line, ImgLineRuns kept, ImgLineRuns removed) {
  // Both lists are passed once, from left to right. Keeping 2..10 and removing 4..5 and 9..12 adds
  // 2..3 and 6..8. The cut 9..12 then stays at the front, so that a next kept run 12..15 is
  // shortened to 13..15.
  for (auto [left, right] : kept) {
    for (; !removed.empty() && removed.front().left <= right; ++removed) {
      const ImgInterval cut = removed.front();
      if (cut.left > left) builder.Add(line, left, cut.left - 1);
      left = std::max(left, cut.right + 1);
      if (cut.right > right) break;  // It may reach into the next run too.
    }
    if (left <= right) builder.Add(line, left, right);
  }
}

}  // namespace

ImgObject* ImgUnionN(int n, const ImgObject* const* objects, int withValues, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(n > 0, IMG_ERR_PARAM_DATA);
    ImgRequire(objects, IMG_ERR_OBJECT_NULL);
    const std::vector<const ImgObject*> members = MembersWithPixels(Members(objects, n), withValues);
    if (members.empty()) return ImgEmptyObject();
    // Applies whatever `withValues` says, so even a union that asks for no values can return some.
    if (members.size() == 1) return ImgDomainObject(members.front()->domain, members.front()->values);

    ImgOwned result = UnitedPixels(members);
    // One member without values is enough to leave the result without any.
    if (withValues &&
        std::ranges::all_of(members, [](const ImgObject* member) { return member->values.core; }))
      ImgAttachMeanValues(*result, members);
    return result;
  });
}

ImgObject* ImgUnion2(const ImgObject* a, const ImgObject* b, ImgErrorNum* err) {
  const ImgObject* both[] = {a, b};
  return ImgUnionN(2, both, 0, err);
}

ImgObject* ImgDiffDomain(const ImgObject* object, const ImgObject* removed, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    // Comes before the check of `removed`, so an empty object gives an empty result even if
    // `removed` is null.
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    ImgRequire(removed, IMG_ERR_OBJECT_NULL);
    if (ImgIsEmptyObject(removed)) return ImgDomainObject(&domain, object->values);
    ImgRequire(removed->type == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    ImgRequire(removed->domain.core, IMG_ERR_OBJECT_NULL);

    const int nKept = ImgTry(ImgIntervalCount, &domain);
    const int nRemoved = ImgTry(ImgIntervalCount, &ImgDomainOf(*removed));
    // Fails only if neither domain has runs; if just the first has none, the loop adds nothing.
    ImgRequire(nKept > 0 || nRemoved > 0, IMG_ERR_MEM_ALLOC);
    ImgDomainBuilder builder(nKept);
    // Only lines of the first domain are visited, as pixels removed elsewhere cannot change the
    // result.
    for (int line = domain.line1; line <= domain.lastln; ++line)
      AddLineDifference(builder, line, {domain, line}, {ImgDomainOf(*removed), line});
    return builder.Object(object->values);
  });
}
