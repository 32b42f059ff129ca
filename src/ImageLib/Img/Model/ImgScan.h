// Stepwise scans over the runs of a 2-D object and their grey values, in any of four directions. Initialise,
// then step until the result is not IMG_ERR_NONE; IMG_ERR_EOO is the normal end. Nothing is allocated. For a
// plain pass in raster order the ranges of ImgRuns.h are shorter.
#pragma once

#include "ImageLib/Img/Model/ImgIntervalDomain.h"
#include "ImageLib/Img/Model/ImgValueTable.h"

enum ImgRasterDir : int {
  IMG_RASTERDIR_DOWN_RIGHT = 0,  ///< Lines and columns increasing: raster order.
  IMG_RASTERDIR_DOWN_LEFT = 1,
  IMG_RASTERDIR_UP_RIGHT = 2,
  IMG_RASTERDIR_UP_LEFT = 3,
};

struct ImgGreyWSpace;

/// The state of an interval scan; the caller owns it.
struct ImgIntervalWSpace {
  const ImgObject* object;
  int domainType;
  int lineStep, colStep;                    ///< +1 or -1 by the direction.
  const ImgIntervalDomain* intervalDomain;  ///< Null for an empty object.
  const ImgIntervalLine* curIntervalLine;   ///< Null for a rectangle, and before the first run.
  const ImgInterval* curInterval;           ///< Relative to `kol1`, but absolute for a rectangle.
  int column;                               ///< Set to `leftColumn` at each run; the caller's own cursor.
  int width;
  int firstLine;
  int line;                     ///< One step before `firstLine` until the first run.
  int linesLeft;                ///< Lines not yet entered; negative once the scan has ended.
  int intervalsLeft;            ///< Runs still to come on this line.
  int leftColumn, rightColumn;  ///< Absolute.
  int linesAdvanced;            ///< Lines moved since the previous run, empty ones included.
  ImgGreyWSpace* greyWSpace;
  ImgInterval rectInterval;  ///< What `curInterval` points at for a rectangle.
};

enum ImgCopyDirection : int {
  IMG_COPY_TO_TABLE = 0,   ///< Each run is stored, saturated, by the step that leaves it: step to the end.
  IMG_COPY_TO_BUFFER = 1,  ///< Each run is read when it is reached; floats are truncated.
};

/// The state of the grey scan that rides on an interval scan; the caller owns it.
struct ImgGreyWSpace {
  int copyDirection;  ///< An ImgCopyDirection, for transplant mode; IMG_COPY_TO_TABLE after initialisation.
  int transplant;
  ImgGreyType greyType;
  ImgGreyTableType tableType;
  ImgValues valueTable;
  const void* curValueLine;  ///< The line's ImgValueLine or ImgIntervalValueLine; null before the first run.
  void* tiledBuffer;         ///< Always null.
  ImgIntervalWSpace* intervalWSpace;
  /// Plain mode: the run's values in the table, from its left column on.
  /// Transplant mode: the caller's buffer of at least `width` ints, through which values of any type are
  /// copied.
  ImgGreyPointerUnion greyPtr;
};

/// Starts a scan of a 2-D or empty object; no run is delivered yet.
ImgErrorNum ImgInitRasterScan(const ImgObject* object, ImgIntervalWSpace* scan, ImgRasterDir direction);
ImgErrorNum ImgNextInterval(ImgIntervalWSpace* scan);

/// Starts both scans: in raster order and plain mode, or as the caller chooses.
ImgErrorNum ImgInitGreyScan(const ImgObject* object, ImgIntervalWSpace* scan, ImgGreyWSpace* grey);
ImgErrorNum ImgInitGreyRasterScan(const ImgObject* object, ImgIntervalWSpace* scan, ImgGreyWSpace* grey,
                                  ImgRasterDir direction, int transplant);

/// Attaches a grey scan to an interval scan that has just been started on the same object.
ImgErrorNum ImgInitGreyWSpace(const ImgObject* object, ImgIntervalWSpace* scan, ImgGreyWSpace* grey,
                              int transplant);

ImgErrorNum ImgNextGreyInterval(ImgIntervalWSpace* scan);

/// Locates the current run's values, or copies them in transplant mode. A run that the table does not hold is
/// IMG_ERR_VALUES_DATA, except in plain mode over an interval-structured table, where `greyPtr` becomes null.
ImgErrorNum ImgGreyInterval(ImgIntervalWSpace* scan);

ImgErrorNum ImgEndGreyScan(const ImgIntervalWSpace* scan, const ImgGreyWSpace* grey);
