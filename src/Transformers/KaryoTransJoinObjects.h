#pragma once

#include "Transformers/KaryoTransformer.h"

/// Unites a polygon's area with the selected objects that it touches. The result is selected and stands last;
/// it is a new object unless exactly one went into it.
class KaryoTransJoinObjects : public KaryoTransformer {
 public:
  /// The edit fails with an assertion if the polygon leaves the image, or if the result is only a straight
  /// line.
  explicit KaryoTransJoinObjects(const ImgPolygonPtr& polygon)
      : KaryoTransformer(kNoObjects), fPolygon(polygon) {}

  KaryoMetaphasePtr DoTransform(const KaryoMetaphasePtr& metaphase,
                                const KaryoStatePtr& state) const override;

 private:
  ImgPolygonPtr fPolygon;
};
