// The domain of a 2-D object: which pixels belong to it, as a rectangle or as runs of columns on each line.
#pragma once

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgObject.h"

enum ImgIntervalDomainType : int {
  IMG_INTERVALDOMAIN_INTVL = 1,
  IMG_INTERVALDOMAIN_RECT = 2,
  IMG_EMPTY_DOMAIN = 130,  ///< Nothing makes one; a few operations take it for an empty object.
};

/// The first and last column of a run; stored in a domain, they are relative to its `kol1`.
struct ImgInterval {
  int left, right;

  friend bool operator==(const ImgInterval&, const ImgInterval&) = default;
};

/// The runs of one line, in ascending column order.
struct ImgIntervalLine {
  int nIntervals;
  ImgInterval* intervals;
};

struct ImgIntervalDomain : ImgCoreDomain {
  int line1, lastln;
  int kol1, lastkl;
  ImgIntervalLine* intervalLines;  ///< One for each line from `line1`; null for a rectangle.

  bool IsRect() const { return type == IMG_INTERVALDOMAIN_RECT; }
  bool HasKnownType() const { return IsRect() || type == IMG_INTERVALDOMAIN_INTVL; }

  /// The declared bounds. They hold every run, but need not be tight.
  ImgIBox2 Box() const { return {kol1, line1, lastkl, lastln}; }
};

/// A new domain; the lines of an interval-coded one start without runs.
ImgIntervalDomain* ImgMakeIntervalDomain(ImgIntervalDomainType type, int line1, int lastln, int kol1,
                                         int lastkl, ImgErrorNum* err);

/// Gives an absolute line, which must lie in the domain, its runs. The array stays the caller's. A null or
/// rectangular domain is left as it is.
ImgErrorNum ImgMakeInterval(int line, ImgIntervalDomain* domain, int nIntervals, ImgInterval* intervals);

/// A copy with the same bounds in the requested form; as a rectangle it covers the whole of those bounds.
/// An interval-coded copy of a domain without runs fails with IMG_ERR_MEM_ALLOC.
ImgIntervalDomain* ImgNewIDomain(ImgIntervalDomainType type, const ImgIntervalDomain* domain,
                                 ImgErrorNum* err);

/// Tightens the bounds to the runs, in place. A domain without runs gives IMG_ERR_EOO.
ImgErrorNum ImgStandardIntervalDomain(ImgIntervalDomain* domain);

/// The number of runs, a rectangle having one on each line; -1 on failure.
int ImgIntervalCount(const ImgIntervalDomain* domain, ImgErrorNum* err);

/// The largest number of runs on one line; 0 for null or an unknown type.
int ImgIDomMaxItvLn(const ImgIntervalDomain* domain);
