// Generated metaphase spreads, the same on every machine for the same options.
#pragma once

#include <vector>

#include "ImageLib/Img/Model/ImgChecks.h"

/// One chromosome: a banded rod with round ends and a constriction at the centromere.
struct Rod {
  double x, y;             ///< The centre.
  double length;           ///< From tip to tip.
  double angle = 0;        ///< Of the axis, in radians from the x axis towards the y axis.
  int karyotypeClass = 1;  ///< 1 to 22, 23 for X and 24 for Y; it sets the bands and the fluors.
  double width = 13;
};

struct SpreadOptions {
  int width = 1280;
  int height = 1024;
  unsigned seed = 1;
  int noise = 3;        ///< The largest deviation of a pixel, in grey levels.
  bool bright = false;  ///< Dark chromosomes on a bright background: 255 - v.
  ImgGreyType greyType = IMG_GREY_SHORT;
};

/// The 46 chromosomes of a male cell, apart from one another at random angles, in class order. They are
/// scaled to the image, which should be at least 600 x 480.
std::vector<Rod> MaleCell(const SpreadOptions& options = {});

/// The counterstain: a rectangular image at the origin with values from 0 to 255 over a sloping background.
ImgOwned<ImgObject> DrawCounterstain(const std::vector<Rod>& rods, const SpreadOptions& options = {});

/// Five fluor planes, painted by the built-in probe table, and then the counterstain.
std::vector<ImgOwned<ImgObject>> DrawMFISHPlanes(const std::vector<Rod>& rods,
                                                 const SpreadOptions& options = {});
