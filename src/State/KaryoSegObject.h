// One segmented object of a metaphase: a chromosome, a cluster of them, or anything else.
//
// An object never changes. A replace operation (Rep...) returns this very object when there is nothing to
// change, and otherwise a copy that keeps the token and every derived value that is still valid. The images
// that an object returns are shared: never write to them.
#pragma once

#include <vector>

#include "State/KaryoEnhancementCache.h"
#include "State/KaryoImmutable.h"
#include "Utils/ImgHandles.h"
#include "Utils/KaryoToken.h"

class KaryoSegObject;
using KaryoSegObjectPtr = ImgSmartPtr<KaryoSegObject>;

class KaryoSegObject : public KaryoImmutable<KaryoSegObject> {
 public:
  enum TypeTag : int { kChromosome = 0, kCluster = 1, kOther = 2 };

  /// The object's role while an overlap is being cut.
  enum ModalTypeTag : int {
    kModalNone = 0,
    kModalChosen = 1,
    kModalCutSource = 2,
    kModalCutPiece = 3,
    kModalCutFailed = 4,
    kModalInactive = 5,
  };

  /// The frame in which a point or a box is given.
  enum MetaOrKaryTag : int { kMetaCoords = 0, kKaryCoords = 1 };

  /// Nothing of more pixels is typed as a chromosome.
  static constexpr int kMaxChromosomeArea = 50000;

  /// The largest offset on the karyogram, either way, that leaves the layout's arithmetic room.
  static constexpr int kMaxMicroMove = 1 << 24;

  /// The highest order of a weighted density distribution.
  static constexpr int kMaxWDDOrder = 6;

  /// An object with a new token. It shares the metaphase's whole planes and its corrected counterstain image.
  KaryoSegObject(const ImgCompoundArrayPtr& planes, const ImgRectangularImagePtr& analysisImage,
                 const ImgDomainObjectPtr& domain, const KaryoEnhancementCachePtr& enhancementCache,
                 TypeTag type);

  KaryoSegObjectTok Token() const { return fToken; }
  TypeTag Type() const { return fType; }
  ModalTypeTag ModalType() const { return fModalType; }
  bool IsSelected() const { return fSelected; }
  bool HorizontalFlip() const { return fHorizontalFlip; }

  /// 0 is unclassified and a negative class is a marker class. A locked class was set by hand.
  int KaryClass() const { return fKaryClass; }
  bool ClassificationLocked() const { return fClassificationLocked; }

  /// The place within the class, from 1; 0 when there is none.
  int KaryRank() const { return fKaryRank; }

  /// The offset from the object's place on the karyogram.
  ImgIVertex2 MicroMove() const { return fMicroMove; }

  // Replace operations.

  KaryoSegObjectPtr RepMetaDomain(const ImgDomainObjectPtr& domain) const;
  KaryoSegObjectPtr RepIsSelected(bool selected) const;
  KaryoSegObjectPtr RepKaryRank(int rank) const;
  KaryoSegObjectPtr RepModalType(ModalTypeTag modalType) const;
  KaryoSegObjectPtr RepResetMicroMove() const;
  KaryoSegObjectPtr RepFilterParams(int plane, int filterIndex) const;
  KaryoSegObjectPtr RepAllFilterParams(const std::vector<int>& filterIndices) const;
  KaryoSegObjectPtr RepMFISHMetaphaseCoding(const ImgRectangularImagePtr& coding) const;

  /// A change resets the rank, and any class but 0 makes the object a chromosome. Only a locking call
  /// reclassifies a locked object; class 0 always makes a copy, and unlocks it.
  KaryoSegObjectPtr RepKaryClass(int karyClass, bool lock) const;

  /// Sets the user's angle, brought into [-pi, pi]; one that is already set gives way only to `override`. An
  /// angle that is not finite fails.
  KaryoSegObjectPtr RepRotationAngle(float angle, bool override) const;

  /// An object that is too large for a chromosome keeps its type.
  KaryoSegObjectPtr RepType(TypeTag type) const;

  /// Adds to the offset; fails when that would pass kMaxMicroMove.
  KaryoSegObjectPtr RepMicroMove(ImgIVertex2 delta) const;

  /// Toggles the mirror.
  KaryoSegObjectPtr RepHorizontalFlip() const;

  /// Shares between two objects each derived value that would be the same in both.
  static void MergeCache(const KaryoSegObjectPtr& a, const KaryoSegObjectPtr& b);

  /// Keeps the hull with its measures, and the M-FISH values.
  void PurgeCache() const override;

  // In metaphase coordinates.

  ImgDomainObjectPtr MetaDomain() const { return fDomain; }
  ImgCompoundArrayPtr WholeMetaImage() const { return fPlanes; }

  /// The whole planes under this object's filters.
  ImgCompoundArrayPtr EnhancedWholeMetaphaseImage() const;

  /// The object's own pixels of each enhanced plane.
  ImgCompoundArrayPtr MetaImage() const;

  /// The corrected counterstain seen through the bounding box, not masked: a view of a larger table.
  ImgRectangularImagePtr AnalysisImage() const;

  ImgBoundListObjectPtr MetaBoundary() const;
  ImgIBox2 MetaBBox() const;
  int Area() const;

  /// These, and the automatic angle, fail for an object whose pixels lie on one straight line.
  ImgObjectPtr ConvexHull() const;
  int AreaConvexHull() const;
  double PerimeterConvexHull() const;

  /// Whether the object holds the nearest pixel to the point, a pixel of the box, or a vertex of the polygon.
  bool Hit(ImgFVertex2 point) const;
  bool Hit(const ImgIBox2& box) const;
  bool Hit(const ImgPolygonPtr& polygon) const;

  // In the upright frame: rotated, mirrored if so chosen, and with the bounding box starting at (0, 0).

  /// In radians: the user's, or else the one that makes the long axis vertical with the centromere in the
  /// upper half.
  float RotationAngle() const;

  /// The rotation and then the mirror, without the move to the origin.
  ImgAffineTransformPtr RotationTransform() const;

  ImgDomainObjectPtr UprightDomain() const;
  ImgBoundListObjectPtr UprightBoundary() const;
  ImgIBox2 UprightBBox() const;

  /// The enhanced planes over the upright domain, and as rectangular images of values from 0 to 255.
  ImgCompoundArrayPtr UprightImage() const;
  ImgCompoundArrayPtr UprightImageRect() const;

  /// The corrected counterstain, not moved to the origin.
  ImgObjectPtr UprightAnalysisImage() const;

  /// The M-FISH codes, never blended, with background 0. These three fail without a coding image.
  ImgObjectPtr UprightMFISHImage() const;
  ImgRectangularImagePtr UprightMFISHImageRect() const;

  /// The most frequent code under the domain, 0 and 255 included; the smallest wins a tie.
  int MajorityMFISHClass() const;

  // Profiles of the upright counterstain, one bin to a line from the top, and their measures.

  /// The spread of the grey values across each line, and their sum.
  ImgHistogramPtr ShapeProfile() const;
  ImgHistogramPtr BandingProfile() const;

  /// The weighted density distribution: the profile's correlation with a triangle wave of `order`
  /// half-periods, from 1 to kMaxWDDOrder. `reversed` gives the value of the profile read from its other end.
  static double WDD(int order, bool reversed, const ImgHistogramPtr& profile);

  /// The same of the profile's gradient.
  static double GWDD(int order, bool reversed, const ImgHistogramPtr& profile);

  double DPWDD(int order, bool reversed) const { return WDD(order, reversed, BandingProfile()); }
  double MPWDD(int order, bool reversed) const { return WDD(order, reversed, ShapeProfile()); }
  double DDWDD(int order, bool reversed) const { return GWDD(order, reversed, BandingProfile()); }

  /// The roughness of the banding: the root of the summed squared differences, over the total.
  double NSSD() const;

  // Whether the other object would give the same answer. Records are compared by identity, never by content.

  bool EqToken(const KaryoSegObject& other) const;
  bool EqType(const KaryoSegObject& other) const;
  bool EqModalType(const KaryoSegObject& other) const;
  bool EqIsSelected(const KaryoSegObject& other) const;
  bool EqHorizontalFlip(const KaryoSegObject& other) const;
  bool EqKaryClass(const KaryoSegObject& other) const;
  bool EqClassificationLocked(const KaryoSegObject& other) const;
  bool EqKaryRank(const KaryoSegObject& other) const;
  bool EqMicroMove(const KaryoSegObject& other) const;
  bool EqMetaDomain(const KaryoSegObject& other) const;
  bool EqWholeMetaImage(const KaryoSegObject& other) const;
  bool EqEnhancedWholeMetaImage(const KaryoSegObject& other) const;
  bool EqMetaImage(const KaryoSegObject& other) const;
  bool EqMetaBoundary(const KaryoSegObject& other) const;
  bool EqMetaBBox(const KaryoSegObject& other) const;
  bool EqArea(const KaryoSegObject& other) const;
  bool EqConvexHull(const KaryoSegObject& other) const;
  bool EqAreaConvexHull(const KaryoSegObject& other) const;
  bool EqPerimeterConvexHull(const KaryoSegObject& other) const;
  bool EqRotationAngle(const KaryoSegObject& other) const;
  bool EqRotationTransform(const KaryoSegObject& other) const;
  bool EqUprightDomain(const KaryoSegObject& other) const;
  bool EqUprightBoundary(const KaryoSegObject& other) const;
  bool EqUprightBBox(const KaryoSegObject& other) const;
  bool EqUprightImage(const KaryoSegObject& other) const;
  bool EqUprightImageRect(const KaryoSegObject& other) const;
  bool EqUprightAnalysisImage(const KaryoSegObject& other) const;
  bool EqUprightMFISHImageRect(const KaryoSegObject& other) const;
  bool EqMajorityMFISHClass(const KaryoSegObject& other) const;

  /// Whether one karyogram layout serves both: the selection, the mirror and the filters may differ.
  bool EqEverythingExceptSelection(const KaryoSegObject& other) const;

 private:
  /// The same direction in [-pi, pi].
  static float WrappedAngle(float angle);

  float AutoRotationAngle() const;

  /// The domain under a transform, and under the rotation transform. The outline is traced only once.
  ImgDomainObjectPtr DomainUnder(const ImgAffineTransformPtr& transform) const;
  ImgDomainObjectPtr TurnedDomain() const;

  ImgCompoundArrayPtr fPlanes;
  ImgRectangularImagePtr fAnalysisImage;
  ImgDomainObjectPtr fDomain;
  KaryoSegObjectTok fToken;
  TypeTag fType;
  bool fSelected = false;
  int fKaryClass = 0;
  bool fClassificationLocked = false;
  int fKaryRank = 0;
  KaryoMaybe<float> fUserRotationAngle;
  ModalTypeTag fModalType = kModalNone;
  ImgIVertex2 fMicroMove{0, 0};
  bool fHorizontalFlip = false;
  std::vector<int> fFilterIndices;
  KaryoEnhancementCachePtr fEnhancementCache;
  ImgRectangularImagePtr fMFISHMetaphaseCoding;

  mutable KaryoCache<ImgObjectPtr> fConvexHull;
  mutable KaryoCache<ImgCompoundArrayPtr> fUprightImage;
  mutable KaryoCache<ImgCompoundArrayPtr> fUprightImageRect;
  mutable KaryoCache<ImgRectangularImagePtr> fUprightMFISHImageRect;
  mutable KaryoCache<ImgObjectPtr> fUprightAnalysisImage;
  mutable KaryoCache<ImgDomainObjectPtr> fTurnedDomain;
  mutable KaryoCache<ImgDomainObjectPtr> fUprightDomain;
  mutable KaryoCache<ImgBoundListObjectPtr> fMetaBoundary;
  mutable KaryoCache<ImgBoundListObjectPtr> fUprightBoundary;
  mutable KaryoCache<int> fArea;
  mutable KaryoCache<int> fAreaConvexHull;
  mutable KaryoCache<double> fPerimeterConvexHull;
  mutable KaryoCache<float> fAutoRotationAngle;
  mutable KaryoCache<ImgAffineTransformPtr> fRotationTransform;
  mutable KaryoCache<ImgHistogramPtr> fShapeProfile;
  mutable KaryoCache<ImgHistogramPtr> fBandingProfile;
  mutable KaryoCache<int> fMajorityMFISHClass;
};
