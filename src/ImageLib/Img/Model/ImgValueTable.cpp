/*
 * Makes the three kinds of grey-value table and finds pixels in them. The makers share one routine
 * for the common fields and differ in where the values are: a ragged table gets lines to be filled
 * one by one, a rectangular one takes a pointer or has pixels allocated afterwards, and an
 * interval-structured one comes with room for its runs. ImgValueAddress reads all three, turning
 * absolute lines and columns into positions relative to the table. Whole images are put together
 * from a rectangular domain and table.
 */
#include "ImageLib/Img/Model/ImgValueTable.h"

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgIntervalDomain.h"

namespace {

/// A table record with its common fields set and room for `trailingBytes` behind it.
template <class Table>
ImgOwned<Table> NewTable(int code, int line1, int lastln, int kol1, int width, ImgPixelV background,
                         std::size_t trailingBytes) {
  ImgOwned table = ImgAllocateRecord<Table>(code, trailingBytes);
  table->line1 = line1;
  table->lastln = lastln;
  // For a ragged table this is the only check of `kol1`; the rectangular and interval-structured
  // makers check their column range as well.
  table->kol1 = ImgCoordinate(kol1);
  table->width = width;
  table->background = background;
  return table;
}

/// The background in the code's grey type; 0 when its own type is unknown.
ImgPixelV BackgroundFor(int code, ImgPixelV background) {
  ImgRequire(ImgIsGreyType(ImgGreyDigit(code)), IMG_ERR_PARAM_DATA);
  // Starts as zero in the target type, which is what remains if the conversion has nothing to
  // write.
  ImgPixelV converted{ImgGreyDigit(code), {}};
  ImgValueConvertPixel(&converted, background, converted.type);
  return converted;
}

}  // namespace

ImgGreyPointerUnion ImgValueAddress(const ImgGreyTable& table, int line, int left, int right,
                                    std::size_t greySize) {
  if (line < table.line1 || line > table.lastln) return {};
  const std::size_t row = line - table.line1;
  // The differences are taken in 64 bits, since 2000000000 - (-2000000000) does not fit an int.
  const std::int64_t first = std::int64_t{left} - table.kol1, last = std::int64_t{right} - table.kol1;
  const auto within = [&](const ImgValueLine& run, std::size_t skipped = 0) -> ImgGreyPointerUnion {
    // The run must be held as a whole; one that sticks out by a single column gets null, as does a
    // line without values.
    if (!run.values || first < run.firstCol || last > run.lastCol) return {};
    return run.values.As<std::byte>() + (skipped + (first - run.firstCol)) * greySize;
  };

  switch (table.Kind()) {
    case IMG_GREY_TAB_RECT:
      return within({0, table.width - 1, static_cast<const ImgRectValues&>(table).values}, row * table.width);
    case IMG_GREY_TAB_RAGR: return within(static_cast<const ImgRagRValues&>(table).valueLines[row]);
    case IMG_GREY_TAB_INTL: {
      const auto [nRuns, runs] = static_cast<const ImgIntervalValues&>(table).intervalValueLines[row];
      // The request must fit inside a single stored run; one that spans two neighbouring runs gets
      // null, because their pixels need not be contiguous.
      for (const ImgValueLine& run : std::span(runs, nRuns))
        if (const ImgGreyPointerUnion address = within(run)) return address;
      return {};
    }
    default: return {};
  }
}

ImgRagRValues* ImgMakeValueTb(int code, int line1, int lastln, int kol1, ImgPixelV background,
                              const ImgObject*, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(ImgTableDigit(code) == IMG_GREY_TAB_RAGR, IMG_ERR_PARAM_DATA);
    ImgRequire(line1 <= lastln, IMG_ERR_LINE_DATA);
    // The line array lies behind the record in the same allocation. The width is 0 because each
    // line has its own column range.
    ImgOwned table = NewTable<ImgRagRValues>(code, line1, lastln, kol1, 0, BackgroundFor(code, background),
                                             ImgExtent(line1, lastln) * sizeof(ImgValueLine));
    table->valueLines = ImgTrailing<ImgValueLine>(table.Get());
    return table;
  });
}

ImgErrorNum ImgMakeValueLine(ImgRagRValues* table, int line, int firstColumn, int lastColumn,
                             ImgGreyPointerUnion values) {
  // Columns are stored relative to the table: 103 to 107 with `kol1` 100 become 3 to 7. The line
  // indexes the array directly, so it must lie between `line1` and `lastln`. Without a table
  // nothing is stored, and the result is still IMG_ERR_NONE.
  if (table && table->valueLines)
    table->valueLines[line - table->line1] = {firstColumn - table->kol1, lastColumn - table->kol1, values};
  return IMG_ERR_NONE;
}

ImgRectValues* ImgMakeRectValueTb(int code, int line1, int lastln, int kol1, int width,
                                  ImgGreyPointerUnion values, ImgPixelV background, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(ImgTableDigit(code) == IMG_GREY_TAB_RECT, IMG_ERR_PARAM_DATA);
    // Both calls serve only as range checks, their results being dropped. The last column is
    // computed in 64 bits so that it cannot wrap before it is checked.
    ImgExtent(line1, lastln);
    ImgExtent(kol1, std::int64_t{kol1} + width - 1);
    ImgOwned table =
        NewTable<ImgRectValues>(code, line1, lastln, kol1, width, BackgroundFor(code, background), 0);
    // Only the pointer is kept, so the caller's pixels must stay valid while the table is in use.
    table->values = values;
    return table;
  });
}

ImgObject* ImgMakeRect(int line1, int lastln, int kol1, int lastkl, ImgGreyType greyType,
                       ImgGreyPointerUnion values, ImgPixelV background, const ImgPropertyList* plist,
                       const ImgObject* assoc, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgOwned domain = ImgTry(ImgMakeIntervalDomain, IMG_INTERVALDOMAIN_RECT, line1, lastln, kol1, lastkl);
    // Stays empty if no grey type is asked for; the object then has a domain but no values.
    ImgOwned<ImgRectValues> table;
    if (greyType != kImgNoGreyType) {
      const int code = ImgGreyValueTableType(0, IMG_GREY_TAB_RECT, greyType, nullptr);
      table =
          ImgTry(ImgMakeRectValueTb, code, line1, lastln, kol1, domain->Box().Width(), values, background);
    }
    return ImgTry(ImgMakeMain, IMG_2D_DOMAINOBJ, domain.Get(), table.Get(), plist, assoc);
  });
}

void ImgAllocatePixels(ImgRectValues& table) {
  // Multiplied as std::size_t, since 50000 by 50000 pixels already exceed an int.
  const std::size_t count = static_cast<std::size_t>(table.width) * table.NumLines();
  ImgWithGreyType(table.GreyType(),
                  [&]<class Grey>() { table.values = ImgAdopt(table, ImgAllocate<Grey>(count)); });
}

ImgOwned<ImgObject> ImgAllocateImage(const ImgIBox2& box, ImgGreyType greyType, ImgPixelV background) {
  // Checked here because ImgMakeRect takes kImgNoGreyType as a wish for no table, and the
  // allocation below needs one.
  ImgRequire(ImgIsGreyType(greyType), IMG_ERR_GREY_TYPE);
  ImgOwned image = ImgTry(ImgMakeRect, box.yMin, box.yMax, box.xMin, box.xMax, greyType, nullptr, background,
                          nullptr, nullptr);
  // The table was made with a null pointer and gets its pixels only now. The background is
  // recorded in the table but not painted into them.
  ImgAllocatePixels(*image->values.As<ImgRectValues>());
  return image;
}

ImgIntervalValuesRoom ImgAllocateIntervalValues(int code, const ImgIBox2& box, ImgPixelV background,
                                                std::size_t nRuns) {
  const int nLines = ImgExtent(box.yMin, box.yMax);
  // One allocation holds the head, then a record for each line, then `nRuns` runs. The caller
  // still has to give each line its count and its part of the runs.
  ImgOwned table = NewTable<ImgIntervalValues>(
      code, box.yMin, box.yMax, box.xMin, ImgExtent(box.xMin, box.xMax), background,
      nLines * sizeof(ImgIntervalValueLine) + nRuns * sizeof(ImgValueLine));
  table->intervalValueLines = ImgTrailing<ImgIntervalValueLine>(table.Get());
  // The runs begin right behind the last line record: with 4 lines, behind record 3. They share
  // the table's allocation, so the pointer is good only while the table lives, and with `nRuns` 0
  // there is nothing to write to.
  auto* runs = ImgTrailing<ImgValueLine>(&table->intervalValueLines[nLines - 1]);
  return {std::move(table), runs};
}
