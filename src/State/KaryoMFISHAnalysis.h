// The classification of chromosome pixels into M-FISH probes by their fluor intensities.
//
// A pixel's fluor vector holds, for each fluor, its median-filtered value divided by that fluor's 95th
// percentile over the domain; a fluor whose percentile is 0 counts as 0.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "State/KaryoImmutable.h"
#include "State/KaryoMFISHTable.h"
#include "Utils/ImgHandles.h"
#include "Utils/KaryoMVGDist.h"

class KaryoMFISHAnalysis;
using KaryoMFISHAnalysisPtr = ImgSmartPtr<KaryoMFISHAnalysis>;

class KaryoMFISHAnalysis : public KaryoImmutable<KaryoMFISHAnalysis> {
 public:
  enum MethodTag : int {
    kMFISHNone = 0,        ///< A blank image.
    kMFISHBiggestGap = 1,  ///< The fluors above the biggest gap in the sorted values are on.
    kMFISHEMFit = 2,       ///< The most likely of one Gaussian cluster to a probe, fitted by EM.
    kMFISHEMFit2 = 3,      ///< The same.
    kMFISHMidpoint = 4,    ///< The fluors from halfway between the extremes upwards are on.
    kNumMethodTags
  };

  /// Codes a pixel of the domain that is unpainted or matches no probe below this number.
  static constexpr int kNoProbe = 255;

  /// A larger EM fit, reject clusters included, fails with an assertion.
  static constexpr int kMaxDistributions = 1024;

  using Distributions = std::vector<KaryoMVGDistPtr>;

  /// Shares all three. `planes` holds one rectangular short image for each fluor of the table.
  KaryoMFISHAnalysis(const ImgCompoundArrayPtr& planes, const ImgDomainObjectPtr& domain,
                     const KaryoMFISHTablePtr& table);

  /// This analysis if it holds that very domain; else one that takes over the processed planes.
  KaryoMFISHAnalysisPtr RepChromDom(const ImgDomainObjectPtr& domain) const;

  int NumFluors() const { return fTable->NumFluors(); }

  /// An unsigned-byte image of the first plane's size at the origin: 0 outside the domain, and a probe number
  /// or kNoProbe inside. Pixel (x, y) takes its fluors from (x + dx, y + dy), and stays 0 unless
  /// (x - dx, y - dy) lies in the first plane. The first image of each method is kept and shared.
  ///
  /// The EM methods write their trace to standard output. Where they have nothing to fit (no probe, too few
  /// samples, or a fluor that does not vary) the whole domain is kNoProbe; any other failure of EM is thrown.
  ImgRectangularImagePtr CodingImage(MethodTag method, int dx, int dy) const;

  /// The planes after a 5 x 5 median filter.
  ImgCompoundArrayPtr ProcessedPlanes() const;

  /// No correction is made: an empty handle.
  ImgCompoundArrayPtr CrossTalkCorrectedPlanes() const { return {}; }

  /// The 5th and the 95th percentile of each processed plane over the domain.
  const std::vector<std::pair<int, int>>& FluorMinMax() const;

  /// The two threshold rules: the probe that a fluor vector matches, or 0. `scratch` is overwritten.
  int ClassifyPixelByLantoBiggestGap(const KaryoVector& fluors, KaryoVector& scratch,
                                     double unpaintedThreshold) const;
  int ClassifyPixelByOrvelMethod(const KaryoVector& fluors, double unpaintedThreshold) const;

  /// Replaces `samples` by the unit fluor vectors of the painted pixels on a grid over the domain.
  void SampleFeatures(std::vector<KaryoVector>& samples) const;

  /// One starting distribution for each probe, whatever the method.
  Distributions SeedDistrubutions(MethodTag method) const;

  /// Appends a starting distribution for each code that no probe carries.
  void AddRejectDistributions(Distributions& distributions) const;

  /// The number, from 1, of the first distribution of highest density; 0 when none has any.
  static int ClassifyTransformedVec(const KaryoVector& unitVector, const Distributions& distributions);

 private:
  /// The points of a box that lie a multiple of `step` from its first line and column.
  struct Grid {
    ImgIBox2 box;
    int step = 1;
  };

  /// Calls `visit(x, y, fluors)` for the grid's points in the domain, with the fluors at (x + dx, y + dy).
  template <class Visit>
  void ForEachFluorVector(const Grid& grid, int dx, int dy, Visit&& visit) const;

  /// Writes `classify(fluors)`, a probe or not, to the pixels of the domain.
  template <class Classify>
  void Paint(const ImgRectangularImagePtr& image, int dx, int dy, Classify&& classify) const;
  void PaintByMethod(const ImgRectangularImagePtr& image, MethodTag method, int dx, int dy) const;

  std::vector<ImgObjectPtr> ProcessedPlanesOver(const ImgDomainObjectPtr& domain) const;
  ImgIBox2 FirstPlaneBox() const;
  double UnpaintedThreshold() const;
  int ProbeFromCut(const KaryoVector& fluors, double cut) const;

  /// The probes' clusters and then the reject clusters; none when there is nothing to fit.
  Distributions FitDistributions(MethodTag method) const;

  ImgCompoundArrayPtr fPlanes;
  ImgDomainObjectPtr fDomain;
  KaryoMFISHTablePtr fTable;

  mutable KaryoCache<ImgCompoundArrayPtr> fProcessedPlanes;
  mutable KaryoCache<std::vector<std::pair<int, int>>> fFluorMinMax;
  mutable std::array<KaryoCache<ImgRectangularImagePtr>, kNumMethodTags> fCodingImages;
};

/// Whether the root mean square of the vector is at most the threshold.
bool detectUnpainted(const KaryoVector& fluors, double threshold);

/// Scales the vector to unit length, unless it is unpainted: then it stays as it is and the result is false.
bool takeOutMagnitudeTransform(KaryoVector& fluors, double threshold);

/// What the pixels painted with a code are expected to look like, before any fit.
KaryoVector guessIntensityMean(int numFluors, int code);
KaryoMatrix guessIntensityVCV(int numFluors);
KaryoMVGDistPtr guessSeedDistribution(int numFluors, int code);
