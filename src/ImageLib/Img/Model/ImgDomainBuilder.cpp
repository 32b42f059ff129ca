/*
 * Lays runs out as an interval domain: one block holds all the intervals, and each line that has
 * runs points at its first.
 */
#include "ImageLib/Img/Model/ImgDomainBuilder.h"

#include "ImageLib/Img/Model/ImgAllocate.h"

ImgOwned<ImgObject> ImgDomainBuilder::Object(ImgValues values, const ImgObject* assoc) const {
  if (fRuns.empty()) return ImgEmptyObject();
  return ImgDomainObject(ImgDomainOfRuns(fRuns, ImgBoundsOfRuns(fRuns)).Get(), values, assoc);
}

ImgOwned<ImgObject> ImgDomainBuilder::ObjectWithin(const ImgIBox2& bounds, ImgValues values) const {
  if (fRuns.empty()) return ImgEmptyObject();
  return ImgDomainObject(ImgDomainOfRuns(fRuns, bounds).Get(), values);
}

ImgOwned<ImgObject> ImgRectangleObject(const ImgIBox2& box, ImgValues values) {
  return ImgDomainObject(
      ImgTry(ImgMakeIntervalDomain, IMG_INTERVALDOMAIN_RECT, box.yMin, box.yMax, box.xMin, box.xMax).Get(),
      values);
}

ImgIBox2 ImgBoundsOfRuns(std::span<const ImgRun> runs) {
  ImgIBox2 bounds = kImgEmptyBox;
  for (auto [line, left, right] : runs) bounds = bounds.Union({left, line, right, line});
  return bounds;
}

ImgOwned<ImgIntervalDomain> ImgDomainOfRuns(std::span<const ImgRun> runs, const ImgIBox2& bounds) {
  ImgOwned domain = ImgTry(ImgMakeIntervalDomain, IMG_INTERVALDOMAIN_INTVL, bounds.yMin, bounds.yMax,
                           bounds.xMin, bounds.xMax);
  // Allocated at full size up front, since the lines keep pointers into the block. The domain
  // adopts it and frees it with itself.
  ImgInterval* next = ImgAdopt(*domain, ImgAllocate<ImgInterval>(runs.size()));
  for (auto [line, left, right] : runs) {
    // Lines and columns are stored relative to the bounds: with yMin 10 and xMin 20, the run {12,
    // 25, 30} goes to entry 2 as {5, 10}.
    ImgIntervalLine& entry = domain->intervalLines[line - bounds.yMin];
    // The line's first run fixes where its intervals begin. Later ones must follow directly in the
    // block, hence the need for raster order.
    if (entry.nIntervals++ == 0) entry.intervals = next;
    *next++ = {left - bounds.xMin, right - bounds.xMin};
  }
  return domain;
}
