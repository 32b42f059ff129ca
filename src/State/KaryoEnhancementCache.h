// The enhanced planes of a metaphase. One cache serves all the metaphases and objects of an analysis, and
// remembers its last answer, so a plane is convolved once however many of them ask.
#pragma once

#include <vector>

#include "Utils/ImgHandles.h"
#include "Utils/KaryoBase.h"

class KaryoEnhancementCache;
using KaryoEnhancementCachePtr = ImgSmartPtr<KaryoEnhancementCache>;

class KaryoEnhancementCache : public KaryoBase {
 public:
  explicit KaryoEnhancementCache(bool brightBackground) : fBrightBackground(brightBackground) {}

  /// Each plane convolved with the kernel of its filter, brought back to the plane's grey range and limited
  /// to 0 to 255, in the plane's grey type. A plane with filter 0 is shared. Neither the planes nor an
  /// earlier result are ever changed, and a failure leaves the cache as it was.
  ImgCompoundArrayPtr Enhance(const ImgCompoundArrayPtr& planes, const std::vector<int>& filterIndices) const;

  void PurgeCache() const override;

 private:
  ImgObjectPtr EnhancePlane(const ImgObjectPtr& plane, int filterIndex) const;

  bool fBrightBackground;

  // The arguments and the result of the last call that succeeded.
  mutable ImgCompoundArrayPtr fLastPlanes;
  mutable std::vector<int> fLastFilterIndices;
  mutable ImgCompoundArrayPtr fLastEnhancedPlanes;
};
