// The three kinds of grey-value table. A table can cover more than the domain of an object that shares it, so
// pixels are always addressed from the table's own origin.
#pragma once

#include <span>

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "ImageLib/Img/Model/ImgGreyType.h"

/// What the three kinds have in common.
struct ImgGreyTable : ImgCoreValues {
  int line1, lastln;
  int kol1;
  int width;
  ImgPixelV background;  ///< The value read outside the domain.

  ImgGreyTableType Kind() const { return ImgTableDigit(type); }
  ImgGreyType GreyType() const { return ImgGreyDigit(type); }
  int NumLines() const { return lastln - line1 + 1; }
  ImgIBox2 Box() const { return {kol1, line1, kol1 + (width - 1), lastln}; }
};

/// The values of one run of columns, which are relative to the table's `kol1`.
struct ImgValueLine {
  int firstCol, lastCol;
  ImgGreyPointerUnion values;
};

/// IMG_GREY_TAB_RAGR: one run of values on each line, spanning the gaps between the domain's runs.
struct ImgRagRValues : ImgGreyTable {
  ImgValueLine* valueLines;
};

/// IMG_GREY_TAB_RECT: one block, line after line.
struct ImgRectValues : ImgGreyTable {
  ImgGreyPointerUnion values;

  /// The address of a pixel that the table covers; the rest of its line follows it.
  template <class Grey>
  Grey* At(int line, int column) const {
    return values.As<Grey>() + (std::ptrdiff_t{line} - line1) * width + (column - kol1);
  }
};

struct ImgIntervalValueLine {
  int nRuns;
  ImgValueLine* runs;
};

/// IMG_GREY_TAB_INTL: one run of values for each run of the domain.
struct ImgIntervalValues : ImgGreyTable {
  ImgIntervalValueLine* intervalValueLines;
};

/// The address of the values from column `left` to `right` of a line in a table of any kind; null unless the
/// table holds them all. `greySize` is the size of one value.
ImgGreyPointerUnion ImgValueAddress(const ImgGreyTable& table, int line, int left, int right,
                                    std::size_t greySize);

/// A ragged table whose lines have no values yet. `object` is not used.
ImgRagRValues* ImgMakeValueTb(int code, int line1, int lastln, int kol1, ImgPixelV background,
                              const ImgObject* object, ImgErrorNum* err);

/// Gives an absolute line, which must lie in the table, the values of the absolute columns named. A null
/// table is left alone.
ImgErrorNum ImgMakeValueLine(ImgRagRValues* table, int line, int firstColumn, int lastColumn,
                             ImgGreyPointerUnion values);

/// A rectangular table over a block that stays the caller's.
ImgRectValues* ImgMakeRectValueTb(int code, int line1, int lastln, int kol1, int width,
                                  ImgGreyPointerUnion values, ImgPixelV background, ImgErrorNum* err);

/// A rectangular image over a block that stays the caller's; with kImgNoGreyType, a rectangle without values.
ImgObject* ImgMakeRect(int line1, int lastln, int kol1, int lastkl, ImgGreyType greyType,
                       ImgGreyPointerUnion values, ImgPixelV background, const ImgPropertyList* plist,
                       const ImgObject* assoc, ImgErrorNum* err);

/// Inside a guard: gives a rectangular table a block of its own, which is not initialised.
void ImgAllocatePixels(ImgRectValues& table);

/// Inside a guard: a rectangular image that owns its pixels, which are not initialised.
ImgOwned<ImgObject> ImgAllocateImage(const ImgIBox2& box, ImgGreyType greyType, ImgPixelV background);

/// Inside a guard: an interval-structured table whose lines are still empty, with room for `nRuns` runs
/// behind them.
struct ImgIntervalValuesRoom {
  ImgOwned<ImgIntervalValues> table;
  ImgValueLine* runs;
};
ImgIntervalValuesRoom ImgAllocateIntervalValues(int code, const ImgIBox2& box, ImgPixelV background,
                                                std::size_t nRuns);
