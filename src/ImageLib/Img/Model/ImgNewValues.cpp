/*
 * Makes value tables that fit an object's domain and fills them with the background, zeros, copied
 * values or means. ImgNewValueTb picks the builder from the table code, and the copying and
 * attaching functions go through it. Builders for ragged and interval-structured tables first
 * count the values, allocate them as one block, and then walk the domain again to hand out slices,
 * so the count and the walk must agree.
 */
#include "ImageLib/Img/Model/ImgNewValues.h"

#include <vector>

#include "ImageLib/Img/Model/ImgAllocate.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgRuns.h"

namespace {

/// Calls `visit` with one run for each line that has pixels, from its leftmost pixel to its rightmost.
template <class Visit>
void ForEachLineSpan(const ImgIntervalDomain& domain, Visit&& visit) {
  // Gaps between runs are part of the span: runs 2..4 and 8..9 give 2..9, which is 8 values.
  // NewRaggedTable and ImgLineArea both rely on this walk, which makes the allocated count match
  // the slices handed out.
  for (int line = domain.line1; line <= domain.lastln; ++line)
    if (const ImgLineRuns runs(domain, line); !runs.empty())
      visit(ImgRun{line, runs.front().left, runs.back().right});
}

ImgOwned<ImgRagRValues> NewRaggedTable(const ImgObject& object, int code, ImgPixelV background) {
  const ImgIntervalDomain& domain = ImgRequireDomain(&object);
  const int count = ImgTry(ImgLineArea, &object);
  ImgOwned table =
      ImgTry(ImgMakeValueTb, code, domain.line1, domain.lastln, domain.kol1, background, &object);
  table->width = domain.Box().Width();
  ImgWithGreyType(table->GreyType(), [&]<class Grey>() {
    Grey* next = ImgAdopt(*table, ImgAllocate<Grey>(count));
    // The fill value is read back from the table because the argument may have another grey type
    // than Grey. It also covers the gaps between runs.
    std::fill_n(next, count, table->background.value.As<Grey>());
    ForEachLineSpan(domain, [&](ImgRun span) {
      ImgMakeValueLine(table.Get(), span.line, span.left, span.right, next);
      next += span.Width();
    });
  });
  return table;
}

ImgOwned<ImgRectValues> NewRectTable(const ImgObject& object, int code, ImgPixelV background) {
  const ImgIBox2 box = ImgRequireDomain(&object).Box();
  // The table is made without a pixel pointer and receives its pixels in the next step.
  ImgOwned table =
      ImgTry(ImgMakeRectValueTb, code, box.yMin, box.yMax, box.xMin, box.Width(), nullptr, background);
  ImgAllocatePixels(*table);
  return table;
}

// Works through the object one run at a time. Each member adds its values to the tallies where it
// overlaps the run, and the quotients are then written to the object's pixels.
template <class Grey>
void StoreMeans(const ImgObject& object, std::span<const ImgObject* const> members) {
  using Sum = std::conditional_t<std::integral<Grey>, std::int64_t, Grey>;
  using Dividend = std::conditional_t<std::integral<Grey>, int, Grey>;
  struct Tally {
    Sum sum = 0;
    int count = 0;
  };
  std::vector<Tally> tallies;

  for (const ImgGreyRun<Grey> target : ImgGreyRuns<Grey>(object)) {
    const ImgRun run = target.Run();
    // Resets the tallies as well as sizing them, so nothing carries over from the previous run.
    tallies.assign(run.Width(), {});
    for (const ImgObject* member : members) {
      ImgForEachRunInBox(ImgDomainOf(*member), {run.left, run.line, run.right, run.line}, [&](ImgRun shared) {
        // Tallies count from the run's left end: for a run 10..13 and a shared part 12..13, adding
        // starts at index 2.
        Tally* tally = &tallies[shared.left - run.left];
        for (Grey value : ImgRunValues<const Grey>(ImgTableOf(*member), shared)) {
          *tally = {tally->sum + value, tally->count + 1};
          ++tally;
        }
      });
    }
    // Each count must be at least 1, which holds when every pixel lies in some member. Integer
    // values 3 and 4 give 7 / 2 = 3.
    std::ranges::transform(tallies, target.pixels.begin(), [](Tally tally) {
      return static_cast<Grey>(static_cast<Dividend>(tally.sum) / tally.count);
    });
  }
}

}  // namespace

ImgGreyTable* ImgNewValueTb(const ImgObject* object, int code, ImgPixelV background, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(object && object->domain, IMG_ERR_OBJECT_NULL);
    ImgRequire(object->type == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    using Table = ImgOwned<ImgGreyTable>;
    // Each case converts to the one Table type, since the lambda's deduced return type must be the
    // same for all its returns.
    switch (ImgTry(ImgGreyTableTypeToTableType, code)) {
      case IMG_GREY_TAB_RAGR: return Table(NewRaggedTable(*object, code, background).Get());
      case IMG_GREY_TAB_RECT: return Table(NewRectTable(*object, code, background).Get());
      case IMG_GREY_TAB_INTL: return Table(ImgTry(ImgMakeIntervalValues, code, object, background).Get());
      default: ImgFail(IMG_ERR_VALUES_TYPE);
    }
  });
}

ImgIntervalValues* ImgMakeIntervalValues(int code, const ImgObject* object, ImgPixelV background,
                                         ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    // Any other code would have the record read as a table of another kind.
    ImgRequire(ImgTry(ImgGreyTableTypeToTableType, code) == IMG_GREY_TAB_INTL, IMG_ERR_PARAM_DATA);
    ImgRequire(!object || object->type == IMG_2D_DOMAINOBJ, IMG_ERR_DOMAIN_TYPE);
    const ImgIntervalDomain& domain = ImgRequireDomain(object);

    auto room = ImgAllocateIntervalValues(code, domain.Box(), background, ImgTry(ImgIntervalCount, &domain));
    ImgWithGreyType(ImgGreyDigit(code), [&]<class Grey>() {
      // The area is the sum of the run widths, so the slices taken in the loop use up the block
      // exactly.
      Grey* values = ImgAdopt(*room.table, ImgAllocateZeroed<Grey>(ImgTry(ImgArea, object)));
      for (const ImgRun run : ImgRuns(domain)) {
        ImgIntervalValueLine& entry = room.table->intervalValueLines[run.line - domain.line1];
        // The first run on a line fixes where that line's entries begin. Later ones must follow
        // directly, which works because the runs of a line come one after another. With kol1 5,
        // run 7..9 is stored as 2..4 and takes 3 values.
        if (entry.nRuns++ == 0) entry.runs = room.runs;
        *room.runs++ = {run.left - domain.kol1, run.right - domain.kol1, values};
        values += run.Width();
      }
    });
    return std::move(room.table);
  });
}

ImgObject* ImgNewGrey(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    ImgRequire(object->type == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    const ImgOwned table = object->values ? ImgCopyOfValues(*object) : ImgOwned<ImgGreyTable>();
    // The domain and property list are linked, not copied, so the two objects share them; the
    // values are separate. A source without values passes a null table.
    return ImgTry(ImgMakeMain, object->type, object->domain, table.Get(), object->plist, object);
  });
}

int ImgLineArea(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, -1, [&] {
    if (ImgIsEmptyObject(object)) return 0;
    // The sum has 64 bits and is checked after each line, so the cast to int below cannot lose
    // anything.
    std::int64_t area = 0;
    ForEachLineSpan(ImgRequireDomain(object), [&](ImgRun span) {
      area += span.Width();
      ImgRequire(area <= INT_MAX, IMG_ERR_PARAM_DATA);
    });
    return static_cast<int>(area);
  });
}

ImgOwned<ImgGreyTable> ImgCopyOfValues(const ImgObject& object) {
  // The background is read first, so a missing domain and a tiled table are refused as it refuses them; the
  // domain's type, which picks the copy's kind, is asked last.
  const ImgPixelV background = ImgTry(ImgGetBackground, &object);
  const ImgGreyTable& source = ImgRequireTable(*object.values.core);
  const ImgGreyTableType kind = ImgRequireDomain(&object).IsRect() ? IMG_GREY_TAB_RECT : IMG_GREY_TAB_RAGR;
  ImgOwned copy = ImgTry(ImgNewValueTb, &object, ImgTableCode(kind, source.GreyType()), background);
  // Values are copied run by run. In a ragged copy the gaps between runs keep the background; in a
  // rectangular one the runs cover the whole table, so no uninitialised pixel remains.
  ImgWithGreyType(source.GreyType(), [&]<class Grey>() {
    for (const ImgGreyRun<const Grey> run : ImgGreyRuns<const Grey>(object))
      std::ranges::copy(run.pixels, ImgRunValues<Grey>(*copy, run.Run()).begin());
  });
  return copy;
}

void ImgAttachRaggedValues(ImgObject& object, ImgGreyType greyType, ImgPixelV background) {
  // A new table has link count 0, so the object takes its link here. The old pointer is simply
  // overwritten, which is why the object must come without values.
  object.values =
      ImgAssign(ImgTry(ImgNewValueTb, &object, ImgTableCode(IMG_GREY_TAB_RAGR, greyType), background).Get());
}

void ImgAttachMeanValues(ImgObject& object, std::span<const ImgObject* const> members) {
  const ImgGreyTable& first = ImgRequireValues(members.front());
  // All members are checked before the table is made, because StoreMeans reads each of them as the
  // first one's grey type.
  for (const ImgObject* member : members)
    ImgRequire(ImgRequireValues(member).GreyType() == first.GreyType(), IMG_ERR_GREY_TYPE);
  ImgAttachRaggedValues(object, first.GreyType(), first.background);
  ImgWithNumericGreyType(first.GreyType(), [&]<class Grey>() { StoreMeans<Grey>(object, members); });
}
