#include "State/KaryoOverlay.h"

#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "Utils/KaryoImgUtils.h"

ImgObjectPtr KaryoOverlay(const ImgDomainObjectPtr& domain, const ImgRectangularImagePtr& image) {
  if (domain.IsEmpty()) return ImgCall<ImgObjectPtr>(ImgMakeEmpty);
  KaryoImgUtils::Assert(ImgRectangularImagePtr::ValidObject(image));

  const ImgIBox2 box = ImgCall(ImgBoundingBox2I, domain);
  const auto values = image.Box().Contains(box) ? image : KaryoCutOut(image, box, image.PixelType());
  return ImgCall<ImgObjectPtr>(ImgMakeMain, IMG_2D_DOMAINOBJ, domain->domain, values->values, nullptr,
                               nullptr);
}

ImgRectangularImagePtr KaryoCutOut(const ImgObjectPtr& image, const ImgIBox2& box, ImgGreyType greyType) {
  const ImgGreyType sourceType = ImgCall(ImgGreyTypeFromObj, image);
  const ImgRectangularImagePtr result(box, greyType);
  KaryoImgUtils::CheckImgErr(ImgSetBackground(result, ImgCall(ImgGetBackground, image)));

  const std::size_t width = box.Width();
  const ImgGreyPointerUnion pixels = result.Pixels();
  ImgValueSetGrey(pixels, 0, ImgTableOf(*result).background.value, greyType, width * box.Height());

  const ImgIntervalDomain& domain = ImgDomainOf(*image);
  for (int line = std::max(box.yMin, domain.line1); line <= std::min(box.yMax, domain.lastln); ++line) {
    ImgForEachCommonRun({domain, line}, {ImgDomainOf(*result), line}, [&](int left, int right) {
      const auto source = ImgValueAddress(ImgTableOf(*image), line, left, right, ImgGreySize(sourceType));
      KaryoImgUtils::Assert(source.address);
      ImgValueCopyGreyToGrey(pixels, (line - box.yMin) * width + (left - box.xMin), greyType, source, 0,
                             sourceType, right - left + 1);
    });
  }
  return result;
}
