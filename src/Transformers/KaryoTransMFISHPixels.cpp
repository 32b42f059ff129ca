/*
 * Fetches an M-FISH analysis on first use and shares it between the metaphase and its objects, so
 * that both rest on the same result whichever DoTransform runs first.
 */
#include "Transformers/KaryoTransMFISHPixels.h"

#include "Utils/KaryoImgUtils.h"

KaryoTransMFISHPixels::KaryoTransMFISHPixels(KaryoMFISHAnalysis::MethodTag method)
    : KaryoTransformer(kAll), fMethod(method) {
  // The upper bound is exclusive: kNumMethodTags itself is refused.
  KaryoImgUtils::Assert(
      KaryoMFISHAnalysis::kMFISHNone <= method && method < KaryoMFISHAnalysis::kNumMethodTags,
      "KaryoTransMFISHPixels::KaryoTransMFISHPixels");
}

KaryoMFISHAnalysisPtr KaryoTransMFISHPixels::NewMFISHAnalysis(const KaryoStatePtr& state) const {
  // Only a filled handle is remembered; while it is empty, each call asks the metaphase again.
  if (!fAnalysis) fAnalysis = state->Metaphase()->UpToDateMFISH();
  return fAnalysis;
}

KaryoMetaphasePtr KaryoTransMFISHPixels::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                     const KaryoStatePtr& state) const {
  return metaphase->RepMFISHState(NewMFISHAnalysis(state), fMethod);
}

void KaryoTransMFISHPixels::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                        const KaryoStatePtr& state) const {
  const ImgIBox2 counterstain = state->Metaphase()->counterstainPlane();
  const ImgRectangularImagePtr coding =
      NewMFISHAnalysis(state)->CodingImage(fMethod, counterstain.xMin, counterstain.yMin);
  out->push_back(object->RepMFISHMetaphaseCoding(coding));
}
