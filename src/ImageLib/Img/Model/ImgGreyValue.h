// Random access to the grey values of a 2-D object. Outside the domain every read gives the background.
#pragma once

#include <memory>

#include "ImageLib/Img/Model/ImgIntervalDomain.h"
#include "ImageLib/Img/Model/ImgValueTable.h"

/// Holds the result of the last read, so it serves one thread. It takes no links: keep the object alive.
struct ImgGreyValueWSpace {
  static constexpr int kNumEntries = 8;

  ImgObjectType objectType;
  ImgDomain objDomain;
  ImgValues objValues;
  ImgGreyTableType tableType;
  const ImgIntervalDomain* planeDomain;
  ImgValues planeValues;
  ImgGreyType greyType;
  ImgGreyTableType planeTableType;
  ImgGreyValueUnion background;
  ImgGreyPointerUnion greyValuePtr[kNumEntries];  ///< Into the table, or at `greyValue` for the background.
  ImgGreyValueUnion greyValue[kNumEntries];
  int outside;  ///< Bit k is set when entry k holds the background.
};

ImgGreyValueWSpace* ImgGreyValueMakeWSp(const ImgObject* object, ImgErrorNum* err);
void ImgGreyValueFreeWSp(ImgGreyValueWSpace* workspace);

struct ImgGreyValueWSpaceDeleter {
  void operator()(ImgGreyValueWSpace* workspace) const { ImgGreyValueFreeWSp(workspace); }
};
using ImgGreyValueReader = std::unique_ptr<ImgGreyValueWSpace, ImgGreyValueWSpaceDeleter>;

// The readers ignore a null workspace, and `plane`.

/// Reads the pixel nearest to the point into entry 0.
void ImgGreyValueGet(ImgGreyValueWSpace* workspace, double plane, double line, double column);

/// The same value as an int: rounded if it is a float, the packed word if it is a colour.
int ImgGreyValueGetI(ImgGreyValueWSpace* workspace, double plane, double line, double column);

/// Reads into entries 0 to 3, line by line, the 2 x 2 pixels whose first is the point truncated toward zero.
void ImgGreyValueGetCon(ImgGreyValueWSpace* workspace, double plane, double line, double column);
