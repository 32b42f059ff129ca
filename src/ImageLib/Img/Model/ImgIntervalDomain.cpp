/*
 * Creates, fills, copies, tightens and counts the domains of 2-D objects. ImgMakeIntervalDomain
 * makes a domain whose lines have no runs yet, ImgMakeInterval hooks a run array to one line, and
 * ImgNewIDomain uses both to copy a domain. Stored columns count from kol1, so code that changes
 * kol1 or carries runs to another domain has to convert them.
 */
#include "ImageLib/Img/Model/ImgIntervalDomain.h"

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgRuns.h"

namespace {

bool IsDomainType(int type) { return type == IMG_INTERVALDOMAIN_INTVL || type == IMG_INTERVALDOMAIN_RECT; }

// The length comes from the current bounds, so it shrinks as ImgStandardIntervalDomain trims
// lines. Callers deal with rectangles first, as those have no line array.
std::span<ImgIntervalLine> LinesOf(const ImgIntervalDomain& domain) {
  return {domain.intervalLines, static_cast<std::size_t>(domain.Box().Height())};
}

}  // namespace

ImgIntervalDomain* ImgMakeIntervalDomain(ImgIntervalDomainType type, int line1, int lastln, int kol1,
                                         int lastkl, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    const int nLines = ImgExtent(line1, lastln);
    ImgExtent(kol1, lastkl);
    ImgRequire(IsDomainType(type), IMG_ERR_PARAM_DATA);

    const bool hasLines = type == IMG_INTERVALDOMAIN_INTVL;
    ImgOwned domain =
        ImgAllocateRecord<ImgIntervalDomain>(type, hasLines ? nLines * sizeof(ImgIntervalLine) : 0);
    domain->line1 = line1;
    domain->lastln = lastln;
    domain->kol1 = kol1;
    domain->lastkl = lastkl;
    // The line array sits in the extra bytes requested with the record, so it needs no block of
    // its own.
    if (hasLines) domain->intervalLines = ImgTrailing<ImgIntervalLine>(domain.Get());
    return domain;
  });
}

ImgErrorNum ImgMakeInterval(int line, ImgIntervalDomain* domain, int nIntervals, ImgInterval* intervals) {
  if (domain && domain->intervalLines) domain->intervalLines[line - domain->line1] = {nIntervals, intervals};
  return IMG_ERR_NONE;
}

ImgIntervalDomain* ImgNewIDomain(ImgIntervalDomainType type, const ImgIntervalDomain* domain,
                                 ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(domain, IMG_ERR_DOMAIN_NULL);
    ImgRequire(domain->HasKnownType() && IsDomainType(type), IMG_ERR_DOMAIN_TYPE);
    ImgOwned copy =
        ImgTry(ImgMakeIntervalDomain, type, domain->line1, domain->lastln, domain->kol1, domain->lastkl);
    if (copy->IsRect()) return copy;

    // One block holds the runs of all lines, and the copy adopts it. The count is taken from the
    // source, where a rectangle has one run per line.
    ImgInterval* next = ImgAdopt(*copy, ImgAllocate<ImgInterval>(ImgTry(ImgIntervalCount, domain)));
    for (int line = domain->line1; line <= domain->lastln; ++line) {
      const ImgLineRuns runs(*domain, line);
      // The line must get its pointer before the loop below advances next past its runs.
      ImgMakeInterval(line, copy.Get(), runs.size(), next);
      for (auto [left, right] : runs) *next++ = {left - copy->kol1, right - copy->kol1};
    }
    return copy;
  });
}

ImgErrorNum ImgStandardIntervalDomain(ImgIntervalDomain* domain) {
  if (!domain) return IMG_ERR_DOMAIN_NULL;
  if (domain->type != IMG_INTERVALDOMAIN_INTVL) return IMG_ERR_NONE;
  if (!domain->intervalLines) return IMG_ERR_INTERVALLINE_NULL;

  // The array pointer moves along with line1, so entry 0 still describes line1. Once a line with
  // runs is found, the backward trim below is bound to stop there at the latest.
  for (; domain->intervalLines->nIntervals <= 0; ++domain->line1, ++domain->intervalLines)
    if (domain->line1 == domain->lastln) return IMG_ERR_EOO;
  while (LinesOf(*domain).back().nIntervals <= 0) --domain->lastln;

  ImgIBox2 box = kImgEmptyBox;
  for (auto [line, left, right] : ImgRuns(*domain)) box = box.Union({left, line, right, line});
  // The box is absolute while stored runs are relative to the old kol1. With kol1 10 and a
  // leftmost run 3..5, xMin is 13 and the shift 3; the run becomes 0..2 and still means 13..15
  // once kol1 is 13.
  const int shift = box.xMin - domain->kol1;
  for (auto [nIntervals, intervals] : LinesOf(*domain))
    for (ImgInterval& run : std::span(intervals, nIntervals)) run = {run.left - shift, run.right - shift};
  domain->kol1 = box.xMin;
  domain->lastkl = box.xMax;
  return IMG_ERR_NONE;
}

int ImgIntervalCount(const ImgIntervalDomain* domain, ImgErrorNum* err) {
  return ImgGuarded(err, -1, [&] {
    ImgRequire(domain, IMG_ERR_INTERVALDOMAIN_NULL);
    ImgRequire(domain->HasKnownType(), IMG_ERR_INTERVALDOMAIN_TYPE);
    if (domain->IsRect()) return domain->Box().Height();
    int count = 0;
    for (const ImgIntervalLine& line : LinesOf(*domain)) count += line.nIntervals;
    return count;
  });
}

int ImgIDomMaxItvLn(const ImgIntervalDomain* domain) {
  if (!domain || !domain->HasKnownType()) return 0;
  return domain->IsRect() ? 1
                          : std::ranges::max(LinesOf(*domain), {}, &ImgIntervalLine::nIntervals).nIntervals;
}
