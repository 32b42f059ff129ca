// One metaphase spread: its captured planes, the objects found in them, and the settings that found them.
//
// A metaphase never changes. A replace operation (Rep...) returns this very metaphase when there is nothing
// to change, and otherwise a copy that keeps every derived value that is still valid. The images that a
// metaphase returns are shared: never write to them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "State/KaryoEnhancementCache.h"
#include "State/KaryoImmutable.h"
#include "State/KaryoMFISHAnalysis.h"
#include "State/KaryoMFISHTable.h"
#include "State/KaryoSegObject.h"

class KaryoMetaphase;
using KaryoMetaphasePtr = ImgSmartPtr<KaryoMetaphase>;

class KaryoMetaphase : public KaryoImmutable<KaryoMetaphase> {
 public:
  enum ImageSenseTag : int {
    kDarkBackground = 0,         ///< Fluorescence; M-FISH when there are three planes or more.
    kBrightBackground = 1,       ///< Dark chromosomes in a bright field.
    kDarkBackgroundNoMFISH = 2,  ///< Fluorescence, however many planes there are.
    kNumImageSenseTags
  };

  /// A feature's (scale, offset): the normalised value of x is (x + offset) * scale.
  using ScaleAndOffset = std::pair<double, double>;

  static constexpr int kNumFeatures = 21;

  /// A metaphase without objects that shares the planes. In M-FISH mode it registers them at once and reads
  /// `mfishTable`, the text of a probe table. When that is null or is not for one fluor fewer than there are
  /// planes, six planes get the built-in table, with the counterstain last, and others a generated one.
  KaryoMetaphase(const ImgCompoundArrayPtr& planes, ImageSenseTag sense, const std::string* mfishTable);

  // The planes.

  ImgCompoundArrayPtr MetaphaseImage() const { return fPlanes; }
  ImgCompoundArrayPtr EnhancedMetaphaseImage() const;
  ImageSenseTag AnalysisImageSense() const { return fImageSense; }
  int PlaneFilterIndex(int plane) const;

  /// The box of plane 0.
  ImgIBox2 MetaphaseBBox() const;

  /// The objects keep their own filters.
  KaryoMetaphasePtr RepFilterParams(int plane, int filterIndex) const;

  // The objects. A list stays valid while the metaphase is held.

  const std::vector<KaryoSegObjectPtr>& SegObjects() const { return fSegObjects; }
  const std::vector<KaryoSegObjectTok>& SegObjectTokens() const;
  int NumSegObjects() const { return static_cast<int>(fSegObjects.size()); }
  int NumSelectedObjects() const;

  /// The chromosomes by class: the markers first, the unclassified last.
  const std::vector<KaryoSegObjectPtr>& ChromsInOrder() const;

  /// The first object with the token, or under the point; an empty handle when there is none.
  KaryoSegObjectPtr Object(KaryoSegObjectTok token) const;
  KaryoSegObjectPtr FindObject(ImgFVertex2 point) const;

  KaryoMetaphasePtr RepSegObjects(std::vector<KaryoSegObjectPtr> objects) const;

  // Segmentation, step by step.

  /// The counterstain less its background, with the chromosomes bright whatever the sense.
  ImgRectangularImagePtr CorrectedCounterImage() const;
  ImgHistogramPtr CorrectedCounterHistogram() const;

  /// The range of levels worth offering the user.
  int ThresholdSensibleMin() const;
  int ThresholdSensibleMax() const;

  /// The user's level, or else the automatic one.
  int ThresholdLevel() const;
  int SegmentationAggression() const { return fSegmentationAggression; }

  /// The pixels at or above the level, eroded by the aggression so that touching objects part.
  ImgDomainObjectPtr ThresholdDomain() const;
  int ThresholdDomainArea() const;

  /// The pieces of that domain, grown back, as objects of type kOther. RepSegment empties this list.
  const std::vector<KaryoSegObjectPtr>& AutoUntypedObjects() const;

  /// The lower median of the 46 largest of their areas; it fails when there is none.
  int MedianAutoObjectArea() const;

  /// What the object's size and shape make it in this spread.
  KaryoSegObject::TypeTag ObjectType(const KaryoSegObjectPtr& object) const;

  /// A typed object for a domain, which must have pixels and lie inside the counterstain. It is not added.
  KaryoSegObjectPtr NewObject(const ImgDomainObjectPtr& domain) const;

  /// These two keep the objects; the second always makes a copy.
  KaryoMetaphasePtr RepThresholdLevel(int level, int aggression) const;
  KaryoMetaphasePtr RepAutoReThreshold() const;

  /// Always a copy, whose objects are the typed automatic ones: every manual change is gone.
  KaryoMetaphasePtr RepSegment() const;

  // Features: "AREA", "CVHP", "NSSD", and "DPWDD", "MPWDD" and "DDWDD" followed by an order from 1 to 6.

  /// A feature of object `n`, of any type, normalised against all chromosomes. `reversed` measures the object
  /// from its other end.
  double NthChromNormalisedFeature(std::string_view name, int n, bool reversed) const;

  /// `values` has room for one value to a name.
  void NthChromNormalisedFeatures(const std::vector<std::string>& names, double* values, int n,
                                  bool reversed) const;

  ScaleAndOffset Normaliser(std::string_view name) const;

  /// The feature of each of ChromsInOrder.
  std::vector<double> AllRawFeatureValues(std::string_view name) const;

  /// Division by the upper median, or by that of the magnitudes; (1, 0) of no values. They reorder `values`.
  static ScaleAndOffset MedianValueNormaliser(std::vector<double>& values);
  static ScaleAndOffset MedianAbsValNormaliser(std::vector<double>& values);

  /// The standard score; (1, 0) of fewer than two values.
  static ScaleAndOffset GaussianNormaliser(const std::vector<double>& values);

  // M-FISH. Outside that mode the table and the analysis are empty handles.

  bool IsMFISHMode() const;
  KaryoMFISHTablePtr MFISHTable() const { return fMFISHTable; }

  /// Every plane less its background; it fails for a bright background.
  ImgCompoundArrayPtr BackgroundCorrectedMetaphaseImage() const;

  /// Those planes, shifted so that they line up.
  ImgCompoundArrayPtr RegisteredPlanes() const;

  /// The box of the registered counterstain.
  ImgIBox2 counterstainPlane() const;

  /// The registered planes, each moved 50 columns to the right and to line 0.
  ImgCompoundArrayPtr AlignedImage() const;

  /// Does nothing.
  void OutputPixelIntesities(std::string_view) const {}

  /// The union of the chromosomes and the clusters.
  ImgDomainObjectPtr MFISHDomain() const;

  /// An analysis of the present objects, which the metaphase does not keep.
  KaryoMFISHAnalysisPtr UpToDateMFISH() const;

  /// The analysis that the metaphase holds, and its coding image by the chosen method.
  KaryoMFISHAnalysisPtr MFISHState() const;
  ImgRectangularImagePtr MFISHCodingImage() const;

  /// In M-FISH mode always a copy, which computes everything afresh. A table that does not fit the planes
  /// gives way as in the constructor.
  KaryoMetaphasePtr RepMFISHTable(std::string_view text) const;

  KaryoMetaphasePtr RepMFISHState(const KaryoMFISHAnalysisPtr& analysis,
                                  KaryoMFISHAnalysis::MethodTag method) const;
  KaryoMetaphasePtr RepDeactivateMFISH() const;

  /// `fluorPlanes` holds the plane of each fluor; another list means a new analysis. A counterstain or fluor
  /// entry that is no plane is refused, in M-FISH mode and outside it; in M-FISH mode so is a list that
  /// lacks a fluor.
  KaryoMetaphasePtr RepPlaneMeanings(int counterstain, const std::vector<int>& fluorPlanes) const;

  // Caches.

  /// Shares between two metaphases each derived value that would be the same in both, the normalisers aside.
  static void MergeCache(const KaryoMetaphasePtr& a, const KaryoMetaphasePtr& b);

  /// Keeps the two areas that typing needs, and the normalisers.
  void PurgeCache() const override;

  // Whether the other metaphase would give the same answer. Records and objects are compared by identity.

  bool EqMetaphaseImage(const KaryoMetaphase& other) const;
  bool EqEnhancedMetaphaseImage(const KaryoMetaphase& other) const;
  bool EqAnalysisImageSense(const KaryoMetaphase& other) const;
  bool EqSegObjects(const KaryoMetaphase& other) const;
  bool EqObjectTokens(const KaryoMetaphase& other) const;
  bool EqNumSegObjects(const KaryoMetaphase& other) const;
  bool EqNumSelectedObjects(const KaryoMetaphase& other) const;
  bool EqChromsInOrder(const KaryoMetaphase& other) const;
  bool EqObject(KaryoSegObjectTok token, const KaryoMetaphase& other) const;
  bool EqObjectsExceptSelection(const KaryoMetaphase& other) const;
  bool EqCorrectedCounterImage(const KaryoMetaphase& other) const;
  bool EqCorrectedCounterHistogram(const KaryoMetaphase& other) const;
  bool EqThresholdLevel(const KaryoMetaphase& other) const;
  bool EqThresholdDomain(const KaryoMetaphase& other) const;
  bool EqAutoUntypedObjects(const KaryoMetaphase& other) const;
  bool EqMFISHTable(const KaryoMetaphase& other) const;
  bool EqBackgroundCorrectedMetaphaseImage(const KaryoMetaphase& other) const;
  bool EqRegisteredPlanes(const KaryoMetaphase& other) const;
  bool EqMFISHDomain(const KaryoMetaphase& other) const;
  bool EqMFISHCodingImage(const KaryoMetaphase& other) const;

 private:
  /// Takes the table, or a substitute if it is empty or does not fit the planes.
  void AdoptMFISHTable(const KaryoMFISHTablePtr& table);

  float MorphologyRadius() const;

  /// An object of type kOther with this metaphase's filters and coding image.
  KaryoSegObjectPtr UntypedObject(const ImgDomainObjectPtr& domain) const;

  ImgCompoundArrayPtr fPlanes;
  std::vector<KaryoSegObjectPtr> fSegObjects;
  KaryoMaybe<int> fUserThresholdLevel;
  int fSegmentationAggression = 1;
  ImageSenseTag fImageSense;
  int fCounterstainPlane = 0;
  std::vector<int> fPlaneFilterIndices;
  KaryoEnhancementCachePtr fEnhancementCache;
  KaryoMFISHTablePtr fMFISHTable;
  mutable KaryoMFISHAnalysisPtr fMFISHAnalysis;  ///< After a change of table, empty until MFISHState.
  KaryoMFISHAnalysis::MethodTag fMFISHMethod = KaryoMFISHAnalysis::kMFISHNone;
  std::vector<int> fFluorPlanes;

  mutable KaryoCache<ImgDomainObjectPtr> fThresholdDomain;
  mutable KaryoCache<int> fThresholdDomainArea;
  mutable KaryoCache<std::vector<KaryoSegObjectPtr>> fAutoUntypedObjects;
  mutable KaryoCache<int> fAutoThresholdLevel;
  mutable KaryoCache<int> fMedianAutoObjectArea;
  mutable KaryoCache<std::vector<KaryoSegObjectTok>> fSegObjectTokens;
  mutable KaryoCache<int> fNumSelectedObjects;
  mutable KaryoCache<std::vector<KaryoSegObjectPtr>> fChromsInOrder;
  mutable KaryoCache<ImgRectangularImagePtr> fCorrectedCounterImage;
  mutable KaryoCache<ImgCompoundArrayPtr> fBackgroundCorrectedMetaphaseImage;
  mutable KaryoCache<ImgHistogramPtr> fCorrectedCounterHistogram;
  mutable KaryoCache<ImgCompoundArrayPtr> fRegisteredPlanes;
  mutable KaryoCache<ImgDomainObjectPtr> fMFISHDomain;
  mutable std::array<KaryoCache<ScaleAndOffset>, kNumFeatures> fNormalisers;
};

/// Orders by class, with the unclassified last.
bool compare_class_order(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b);

/// Orders by magnitude.
bool compare_abs_double(double a, double b);
