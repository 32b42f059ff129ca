/*
 * Splits a domain into connected parts and hands each out as an object that uses the input's
 * values. A domain stored as runs goes through ForEachPart, which groups the runs by component,
 * drops the small parts and sorts the rest; a rectangle skips all that. The array and the count
 * belong to the caller from early on, so what was handed out before a failure stays reachable.
 */
#include "ImageLib/Img/Ops/ImgLabel.h"

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Ops/ImgRunList.h"

namespace {

struct Part {
  // Views the grouped runs inside ForEachPart, so a Part must not outlive that call.
  std::span<const ImgRun> runs;
  ImgIBox2 bounds;
  std::pair<int, int> placeInOrder;  ///< The last line, and the first column on it.
};

/// Calls `emit` with each part that is large enough, in order.
template <class Emit>
void ForEachPart(const ImgObject& object, int ignoredSpan, ImgConnectType connectivity, Emit&& emit) {
  const std::vector<ImgRun> runs = ImgRunList(ImgDomainOf(object));
  const ImgComponents components = ImgComponentsOf(runs, connectivity);
  ImgGroupedRuns runsOf(runs, components.count, [&](std::size_t run) { return components.ofRun[run]; });

  std::vector<Part> parts;
  for (int component = 0; component < components.count; ++component) {
    const std::span<const ImgRun> own = runsOf[component];
    const ImgIBox2 bounds = ImgBoundsOfRuns(own);
    if (std::min(bounds.Width(), bounds.Height()) <= ignoredSpan) continue;
    // The binary search needs a part's runs in ascending line order. It lands on the first run of
    // the last line, whose left end then serves as the sort key.
    const ImgRun& firstOfLastLine = *std::ranges::lower_bound(own, bounds.yMax, {}, &ImgRun::line);
    parts.push_back({own, bounds, {firstOfLastLine.line, firstOfLastLine.left}});
  }
  // Parts share no pixel, so no two keys are equal and the order is fully determined.
  std::ranges::sort(parts, {}, &Part::placeInOrder);
  for (const Part& part : parts) emit(part);
}

void Label(const ImgObject* object, int& count, ImgObject** slots, int maxParts, int ignoredSpan,
           ImgConnectType connectivity) {
  if (ImgIsEmptyObject(object)) return;
  ImgRequire(!object || object->type != IMG_TRANS_OBJ, IMG_ERR_UNIMPLEMENTED);
  const ImgIntervalDomain& domain = ImgRequireDomain(object);
  const auto handOut = [&](const ImgOwned<ImgObject>& part) { slots[count++] = ImgAssign(part.Get()); };

  if (!domain.IsRect()) {
    ForEachPart(*object, ignoredSpan, connectivity, [&](const Part& part) {
      // Tested before the slot is written: with 2 slots and 3 parts, two are handed out and the
      // third fails.
      ImgRequire(count < maxParts, IMG_ERR_PARAM_DATA);
      handOut(ImgDomainObject(ImgDomainOfRuns(part.runs, part.bounds).Get(), object->values, object));
    });
  } else if (domain.Box().Height() > ignoredSpan) {
    ImgRequire(maxParts >= 1, IMG_ERR_INT_DATA);
    handOut(ImgDomainObject(&domain, object->values));
  }
}

bool IsIntervalCoded(const ImgObject* object) {
  return object && object->type == IMG_2D_DOMAINOBJ && object->domain &&
         object->domain->type == IMG_INTERVALDOMAIN_INTVL;
}

}  // namespace

ImgErrorNum ImgLabel(const ImgObject* object, int* count, ImgObject*** parts, int maxParts, int ignoredSpan,
                     ImgConnectType connectivity) {
  if (!count || !parts) return IMG_ERR_PARAM_NULL;
  // At least one slot is requested, so a `maxParts` of 0 or less still yields an array that can be
  // freed.
  auto* slots = static_cast<ImgObject**>(MemMalloc(std::max(maxParts, 1) * sizeof(ImgObject*)));
  if (!slots) {
    *count = 0;
    return IMG_ERR_MEM_ALLOC;
  }
  *parts = slots;
  // Must stay ahead of the reset of `*count`, which this refusal leaves untouched. A rectangle is
  // not tested, since its connectivity is never looked at.
  if (IsIntervalCoded(object) && connectivity != IMG_CONNECT_8 && connectivity != IMG_CONNECT_4)
    return IMG_ERR_PARAM_DATA;
  *count = 0;
  return ImgStatusOf([&] { Label(object, *count, slots, maxParts, ignoredSpan, connectivity); });
}
