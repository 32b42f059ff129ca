/*
 * Lays an image's values over a domain, and has KaryoCutOut build a new table when the image does
 * not cover the domain's box.
 */
#include "State/KaryoOverlay.h"

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Ops/ImgCut.h"
#include "Utils/KaryoImgUtils.h"

ImgObjectPtr KaryoOverlay(const ImgDomainObjectPtr& domain, const ImgRectangularImagePtr& image) {
  if (domain.IsEmpty()) return ImgCall<ImgObjectPtr>(ImgMakeEmpty);
  KaryoImgUtils::Assert(ImgRectangularImagePtr::ValidObject(image));

  const ImgIBox2 box = ImgCall(ImgBoundingBox2I, domain);
  // A box that runs to column 105 of an image ending at column 99 gets background in the last six
  // columns; the image's own table would have no values there.
  const auto values = image.Box().Contains(box) ? image : KaryoCutOut(image, box, image.PixelType());
  return ImgCall<ImgObjectPtr>(ImgMakeMain, IMG_2D_DOMAINOBJ, domain->domain, values->values, nullptr,
                               nullptr);
}

ImgRectangularImagePtr KaryoCutOut(const ImgObjectPtr& image, const ImgIBox2& box, ImgGreyType greyType) {
  return ImgCall<ImgRectangularImagePtr>(ImgCutObjToBox2D, image, box, greyType, 0, 0.0, 0.0);
}
