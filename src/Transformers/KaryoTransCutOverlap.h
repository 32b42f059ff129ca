// Separates crossing chromosomes into pieces that may share pixels.
//
// The cut is modal: one edit starts it, any number cut pieces from a source that stays whole, and one ends or
// abandons it. Each object carries its role as its ModalType, so every step is an ordinary state.
#pragma once

#include <utility>
#include <vector>

#include "Transformers/KaryoPieces.h"
#include "Utils/KaryoImgUtils.h"

class KaryoTransCutOverlap : public KaryoTransformer {
 public:
  enum OverlapMode : int {
    kStartOverlap = 0,    ///< Chooses the one selected object; with any other selection nothing happens.
    kEndOverlap = 1,      ///< Keeps the pieces. What they leave of a source becomes objects of type kOther.
    kAbandonOverlap = 2,  ///< Drops the pieces.
    kPolygonCutToChord = 3,  ///< As kPolygonCut, with the part of the source beyond the polygon's open side.
    kPolygonCut = 4,         ///< Makes a piece of what the polygon covers of the chosen object.
    kClickCut = 5,           ///< Finds the crossing and makes a piece of each of its two chromosomes.
  };

  using Nodes = std::vector<KaryoImgUtils::SkeletonNode>;

  /// Starts, ends or abandons the cut.
  explicit KaryoTransCutOverlap(OverlapMode mode) : KaryoTransformer(kAll), fMode(mode) {}

  /// One cut along a copy of the polygon, in metaphase coordinates. A polygon no longer than a click makes a
  /// click cut; one of more than kKaryoMaxDrawingVertices vertices fails with an assertion.
  KaryoTransCutOverlap(const ImgPolygonPtr& polygon, bool polygonOnly);

  // The steps of a click cut.

  /// The two chromosomes, each with the crossing; the object's own domain alone when none is found.
  static KaryoPieces AutoCutOverlap(const KaryoSegObjectPtr& object, const ImgPolygonPtr& click);

  /// The crossing of the object's skeleton that is nearest to the click, or else the click.
  static ImgFVertex2 GetReferencePoint(const KaryoSegObjectPtr& object, const ImgPolygonPtr& click);

  /// The nodes where four branches meet, and then the midpoints of successive forks that lie close together.
  static Nodes FindCon4Points(const Nodes& nodes);

  /// The distance to each vertex.
  static std::vector<double> DistGuidePointToContour(ImgFVertex2 point, const ImgPolygonPtr& outline);

  /// The sharp inward corners near the reference point, in outline order from the sharpest on.
  static std::vector<ImgFVertex2> CutPointsFromDistanceAndCurvature(const ImgPolygonPtr& outline,
                                                                    const std::vector<double>& curvature,
                                                                    const std::vector<double>& distance);

  /// The closed outline with a chord for the stretch between two vertices, starting at the first.
  static ImgPolygonPtr RemoveContourSegment(const ImgPolygonPtr& outline,
                                            std::pair<ImgFVertex2, ImgFVertex2> ends);

  bool Enabled(const KaryoStatePtr& state) const override;
  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  void CutByPolygon(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const;
  void CutByClick(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const;

  ImgPolygonPtr fPolygon;
  OverlapMode fMode;
};
