#pragma once

#include "Transformers/KaryoTransformer.h"

/// Unites a polygon's area with the selected objects that it touches. The result is selected and stands last;
/// it is a new object unless exactly one went into it.
class KaryoTransJoinObjects : public KaryoTransformer {
 public:
  /// A polygon that leaves the image or has more than kKaryoMaxDrawingVertices vertices, or a result that is
  /// only a straight line, fails with an assertion.
  explicit KaryoTransJoinObjects(const ImgPolygonPtr& polygon)
      : KaryoTransformer(kNoObjects), fPolygon(polygon) {}

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;

 private:
  ImgPolygonPtr fPolygon;
};
