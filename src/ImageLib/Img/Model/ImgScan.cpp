/*
 * Steps a caller-owned workspace from run to run and, if a grey workspace is attached, locates or
 * copies the pixels of each run. The interval scan has to be initialised first, because that
 * clears the workspace together with its link to the grey one. A grey step wraps an interval step:
 * a buffer is written back before the move and read after it. The count of lines left doubles as
 * the end mark, so a step after the end gives IMG_ERR_EOO again.
 */
#include "ImageLib/Img/Model/ImgScan.h"

#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"

namespace {

/// False, with the scan ended, when there is no further line.
bool EnterNextLine(ImgIntervalWSpace& scan) {
  // For two lines `linesLeft` goes 2, 1, 0 and then -1 on the call that returns false; that
  // negative value is what the step functions test.
  scan.line += scan.lineStep;
  if (scan.linesLeft-- == 0) return false;
  ++scan.linesAdvanced;
  return true;
}

bool NextCodedRun(ImgIntervalWSpace& scan) {
  if (scan.intervalsLeft > 0) {
    --scan.intervalsLeft;
    scan.curInterval += scan.colStep;
    return true;
  }
  do {
    if (!EnterNextLine(scan)) return false;
    scan.curIntervalLine = &scan.intervalDomain->intervalLines[scan.line - scan.intervalDomain->line1];
  } while (scan.curIntervalLine->nIntervals <= 0);
  // The run about to be delivered is no longer counted. The same number is the index of the last
  // run, where a right-to-left scan starts: with 4 runs it begins at index 3 and `colStep` leads
  // it down to 0.
  scan.intervalsLeft = scan.curIntervalLine->nIntervals - 1;
  scan.curInterval = &scan.curIntervalLine->intervals[scan.colStep > 0 ? 0 : scan.intervalsLeft];
  return true;
}

// The row counts from the table's first line, which need not be the domain's. A rectangular table
// keeps no record per line, so it yields null.
const void* ValueLineOf(const ImgGreyWSpace& grey, int line) {
  const int row = line - grey.valueTable.As<ImgGreyTable>()->line1;
  if (grey.tableType == IMG_GREY_TAB_RAGR) return &grey.valueTable.As<ImgRagRValues>()->valueLines[row];
  if (grey.tableType == IMG_GREY_TAB_INTL)
    return &grey.valueTable.As<ImgIntervalValues>()->intervalValueLines[row];
  return nullptr;
}

}  // namespace

ImgErrorNum ImgInitRasterScan(const ImgObject* object, ImgIntervalWSpace* scan, ImgRasterDir direction) {
  return ImgStatusOf([&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    ImgRequire(object->domain || ImgIsEmptyObject(object), IMG_ERR_DOMAIN_NULL);
    ImgRequire(scan, IMG_ERR_PARAM_NULL);
    *scan = {};
    scan->object = object;
    scan->domainType = IMG_INTERVALDOMAIN_INTVL;
    // Until the set-up below is complete the scan counts as ended, so for an empty object the
    // first step returns IMG_ERR_EOO.
    scan->linesLeft = -1;
    if (ImgIsEmptyObject(object)) return;

    const ImgIntervalDomain& domain = ImgRequireDomain(object);
    ImgRequire(IMG_RASTERDIR_DOWN_RIGHT <= direction && direction <= IMG_RASTERDIR_UP_LEFT,
               IMG_ERR_RASTERDIR_TYPE);
    scan->intervalDomain = &domain;
    scan->domainType = domain.type;
    scan->lineStep = direction == IMG_RASTERDIR_DOWN_RIGHT || direction == IMG_RASTERDIR_DOWN_LEFT ? 1 : -1;
    scan->colStep = direction == IMG_RASTERDIR_DOWN_RIGHT || direction == IMG_RASTERDIR_UP_RIGHT ? 1 : -1;
    scan->firstLine = scan->lineStep > 0 ? domain.line1 : domain.lastln;
    scan->line = scan->firstLine - scan->lineStep;
    scan->linesLeft = domain.Box().Height();
    scan->rectInterval = {domain.kol1, domain.lastkl};
  });
}

ImgErrorNum ImgNextInterval(ImgIntervalWSpace* scan) {
  if (!scan) return IMG_ERR_PARAM_NULL;
  if (scan->linesLeft < 0) return IMG_ERR_EOO;
  const bool isRect = scan->domainType == IMG_INTERVALDOMAIN_RECT;
  if (!isRect && scan->domainType != IMG_INTERVALDOMAIN_INTVL) return IMG_ERR_DOMAIN_TYPE;

  // Reset at each step, so a further run on the same line reports 0.
  scan->linesAdvanced = 0;
  if (!(isRect ? EnterNextLine(*scan) : NextCodedRun(*scan))) return IMG_ERR_EOO;
  // This points into the workspace itself, so a copied workspace would refer to the one it came
  // from until its own next step.
  if (isRect) scan->curInterval = &scan->rectInterval;
  // Coded runs are relative to `kol1`: a run 3 to 7 with `kol1` 100 becomes 103 to 107, width 5.
  // The rectangle's interval is absolute already, and adding `kol1` would count it twice.
  const int origin = isRect ? 0 : scan->intervalDomain->kol1;
  scan->leftColumn = scan->column = origin + scan->curInterval->left;
  scan->rightColumn = origin + scan->curInterval->right;
  scan->width = scan->rightColumn - scan->leftColumn + 1;
  return IMG_ERR_NONE;
}

ImgErrorNum ImgInitGreyScan(const ImgObject* object, ImgIntervalWSpace* scan, ImgGreyWSpace* grey) {
  return ImgInitGreyRasterScan(object, scan, grey, IMG_RASTERDIR_DOWN_RIGHT, 0);
}

ImgErrorNum ImgInitGreyRasterScan(const ImgObject* object, ImgIntervalWSpace* scan, ImgGreyWSpace* grey,
                                  ImgRasterDir direction, int transplant) {
  if (const ImgErrorNum err = ImgInitRasterScan(object, scan, direction)) return err;
  return ImgInitGreyWSpace(object, scan, grey, transplant);
}

ImgErrorNum ImgInitGreyWSpace(const ImgObject* object, ImgIntervalWSpace* scan, ImgGreyWSpace* grey,
                              int transplant) {
  return ImgStatusOf([&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    ImgRequire(object->domain.core, IMG_ERR_DOMAIN_NULL);
    ImgRequire(object->values.core, IMG_ERR_VALUES_NULL);
    ImgRequire(scan && grey, IMG_ERR_PARAM_NULL);
    *grey = {};
    // Clearing `grey` also resets its buffer pointer and copy direction, so a transplant caller
    // sets both after this call and before the first step.
    scan->greyWSpace = grey;
    grey->intervalWSpace = scan;
    grey->transplant = transplant;
    grey->valueTable = object->values;
    grey->greyType = ImgGreyDigit(object->values->type);
    grey->tableType = ImgTableDigit(object->values->type);
    ImgRequireTable(*object->values.core);
  });
}

ImgErrorNum ImgNextGreyInterval(ImgIntervalWSpace* scan) {
  if (!scan || !scan->greyWSpace) return IMG_ERR_PARAM_NULL;
  if (scan->linesLeft < 0) return IMG_ERR_EOO;
  const ImgGreyWSpace& grey = *scan->greyWSpace;
  // A transplant scan of any other direction moves on without copying either way.
  const bool writesBack = grey.transplant && grey.copyDirection == IMG_COPY_TO_TABLE;
  const bool reads = !grey.transplant || grey.copyDirection == IMG_COPY_TO_BUFFER;
  // Before the first step `line` still lies outside the domain, and there is no run that the
  // buffer could belong to.
  const bool hasRun = scan->line != scan->firstLine - scan->lineStep;

  // This has to come before the move, which overwrites the line and columns that say where the
  // buffer belongs. The last run is therefore stored by the very step that returns IMG_ERR_EOO.
  if (writesBack && hasRun)
    if (const ImgErrorNum err = ImgGreyInterval(scan)) return err;
  if (const ImgErrorNum err = ImgNextInterval(scan)) return err;
  return reads ? ImgGreyInterval(scan) : IMG_ERR_NONE;
}

ImgErrorNum ImgGreyInterval(ImgIntervalWSpace* scan) {
  return ImgStatusOf([&] {
    ImgRequire(scan && scan->greyWSpace, IMG_ERR_PARAM_NULL);
    ImgGreyWSpace& grey = *scan->greyWSpace;
    ImgRequire(IMG_GREY_TAB_RAGR <= grey.tableType && grey.tableType <= IMG_GREY_TAB_INTL,
               IMG_ERR_VALUES_TYPE);

    // The grey type is known only at run time; the body is instantiated for each type, so that
    // element size and conversion match the table.
    ImgWithGreyType(grey.greyType, [&]<class Grey>() {
      const ImgGreyPointerUnion values = ImgValueAddress(*grey.valueTable.As<ImgGreyTable>(), scan->line,
                                                         scan->leftColumn, scan->rightColumn, sizeof(Grey));
      // Only a plain scan can pass over a run that an interval-structured table lacks; a
      // transplant needs pixels to copy from or to.
      ImgRequire(values || (!grey.transplant && grey.tableType == IMG_GREY_TAB_INTL), IMG_ERR_VALUES_DATA);
      grey.curValueLine = values ? ValueLineOf(grey, scan->line) : nullptr;
      if (!grey.transplant) {
        grey.greyPtr = values;
      } else if (grey.copyDirection == IMG_COPY_TO_BUFFER) {
        ImgCopyToInts(std::span(values.As<const Grey>(), scan->width), grey.greyPtr.As<int>());
      } else {
        // A direct call refuses an unknown direction, while ImgNextGreyInterval steps on without
        // getting here.
        ImgRequire(grey.copyDirection == IMG_COPY_TO_TABLE, IMG_ERR_INT_DATA);
        ImgCopyFromInts(grey.greyPtr.As<int>(), std::span(values.As<Grey>(), scan->width));
      }
    });
  });
}

// Only checks its arguments: it releases nothing and does not store a transplant buffer that is
// still pending.
ImgErrorNum ImgEndGreyScan(const ImgIntervalWSpace* scan, const ImgGreyWSpace* grey) {
  if (!scan || !grey) return IMG_ERR_PARAM_NULL;
  return grey->valueTable ? IMG_ERR_NONE : IMG_ERR_VALUES_NULL;
}
