/*
 * Reshapes the pixel domain of an object by one of four operations. Erosion and automatic
 * splitting can give several pieces, which go through KaryoAppendPieces. Dilation and hole filling
 * give one domain, which replaces the object's own.
 */
#include "Transformers/KaryoTransMorphology.h"

#include "ImageLib/Img/Ops/ImgBoundary.h"
#include "ImageLib/Img/Ops/ImgClip.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "Transformers/KaryoTransCutCluster.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// An eroded piece is kept only if it covers more lines and columns.
constexpr int kIgnoredSpan = 2;

/// One step of an erosion or a dilation with the square, and then one with the cross.
ImgDomainObjectPtr ByOctagon(decltype(ImgErosion) step, const ImgDomainObjectPtr& domain) {
  // Square and cross together come closer to a round shape than either alone: a single pixel
  // dilates to a 5 by 5 square without its four corners, 21 pixels.
  const auto halfway = ImgCall<ImgDomainObjectPtr>(step, domain, IMG_CONNECT_8);
  return ImgCall<ImgDomainObjectPtr>(step, halfway, IMG_CONNECT_4);
}

}  // namespace

void KaryoTransMorphology::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                       const KaryoStatePtr& state) const {
  const ImgDomainObjectPtr domain = object->MetaDomain();
  switch (fOperation) {
    case kErode: {
      const ImgDomainObjectPtr eroded = ByOctagon(ImgErosion, domain);
      KaryoPieces pieces = KaryoImgUtils::Label(eroded, kKaryoMaxPieces, kIgnoredSpan, IMG_CONNECT_8);
      return KaryoAppendPieces(object, std::move(pieces), out, state);
    }
    case kDilate: {
      // Growth can pass the edge of the image, so the result is clipped to it.
      const ImgIBox2 image = state->Metaphase()->MetaphaseBBox();
      const auto grown =
          ImgCall<ImgDomainObjectPtr>(ImgClipObjToBox2D, ByOctagon(ImgDilation, domain), image);
      return out->push_back(object->RepMetaDomain(grown));
    }
    case kFillHoles:
      return out->push_back(object->RepMetaDomain(ImgCall<ImgDomainObjectPtr>(ImgDomainFill, domain)));
    case kAutoSplit: {
      // An empty list keeps the object here, whereas an erosion passes it on and the object
      // vanishes.
      KaryoPieces pieces = KaryoTransCutCluster::FullyAutoCut(object->AnalysisImage(), domain);
      return pieces.empty() ? out->push_back(object)
                            : KaryoAppendPieces(object, std::move(pieces), out, state);
    }
    default: KaryoImgUtils::Fail("Unknown morphology operation");
  }
}
