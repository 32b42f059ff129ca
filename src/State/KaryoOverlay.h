// Reading an image through a domain or a box that need not lie inside it: registered planes are shifted,
// planes can differ in size, and chromosomes reach the border. Outside, an image reads as its background.
#pragma once

#include "Utils/ImgHandles.h"

/// The domain with the image's values, in a rectangular table that covers the domain's box. The table is the
/// image's own when that box lies inside the image, so never write to it. No pixels give an empty object.
ImgObjectPtr KaryoOverlay(const ImgDomainObjectPtr& domain, const ImgRectangularImagePtr& image);

/// A new image over `box` that owns its pixels: those of any 2-D grey object, and its background elsewhere,
/// converted to `greyType`.
ImgRectangularImagePtr KaryoCutOut(const ImgObjectPtr& image, const ImgIBox2& box, ImgGreyType greyType);
