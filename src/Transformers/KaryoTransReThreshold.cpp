#include "Transformers/KaryoTransReThreshold.h"

KaryoMetaphasePtr KaryoTransReThreshold::DoTransform(const KaryoMetaphasePtr& metaphase,
                                                     const KaryoStatePtr&) const {
  const KaryoMetaphasePtr thresholded = fAutoThreshold
                                            ? metaphase->RepAutoReThreshold()
                                            : metaphase->RepThresholdLevel(fThresholdLevel, fAggression);

  // Segmenting brings the M-FISH analysis up to date only while the coding is off.
  return fResegment ? thresholded->RepDeactivateMFISH()->RepSegment() : thresholded;
}
