/*
 * Repeats the base's metaphase pass on its own result, with fSplitFound carrying word from the
 * object pass back to the loop. Calls on one instance share that flag, so they must not overlap.
 */
#include "Transformers/KaryoTransSplitAllClusters.h"

#include "Transformers/KaryoTransCutCluster.h"
#include "Utils/KaryoImgUtils.h"

KaryoStatePtr KaryoTransSplitAllClusters::Transform(const KaryoStatePtr& input) const {
  KaryoMetaphasePtr metaphase = input->Metaphase();
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    // Without this reset, one split would keep the loop running to kMaxPasses.
    fSplitFound = false;
    metaphase = KaryoTransformer::Transform(metaphase, input);
    if (!fSplitFound) break;
  }
  return input->RepMetaphase(metaphase);
}

void KaryoTransSplitAllClusters::DoTransform(const KaryoSegObjectPtr& object, Objects* out,
                                             const KaryoStatePtr& state) const {
  KaryoImgUtils::Assert(object->Type() == KaryoSegObject::kCluster);
  KaryoPieces pieces = KaryoTransCutCluster::FullyAutoCut(object->AnalysisImage(), object->MetaDomain());
  if (pieces.empty()) return out->push_back(object);
  fSplitFound = true;
  KaryoAppendPieces(object, std::move(pieces), out, state);
}
