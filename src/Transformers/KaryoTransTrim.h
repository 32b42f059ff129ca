#pragma once

#include "Transformers/KaryoTransformer.h"

/// Cuts the chosen chromosomes as KaryoTransCutCluster does, with a drawing made on the karyogram.
class KaryoTransTrim : public KaryoTransformer {
 public:
  /// The polygon must have float vertices. One of more than kKaryoMaxDrawingVertices vertices changes
  /// nothing.
  KaryoTransTrim(const ImgPolygonPtr& polygon, ObjectAction action)
      : KaryoTransformer(action), fPolygon(polygon) {}

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  ImgPolygonPtr fPolygon;
};
