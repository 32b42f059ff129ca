#pragma once

#include "Transformers/KaryoPieces.h"

/// Cuts objects into pieces that share no pixel: an open line removes the pixels under it, a closed polygon
/// its area, and a click splits the object where it is faintest nearby. KaryoPieces.h says what becomes of
/// the pieces.
class KaryoTransCutCluster : public KaryoTransformer {
 public:
  /// The polygon is in metaphase coordinates.
  KaryoTransCutCluster(const ImgPolygonPtr& polygon, ObjectAction action)
      : KaryoTransformer(action), fPolygon(polygon) {}

  /// Appends the pieces of one object, none if the polygon covers it. Never fails: an object that is missed
  /// or cannot be cut is appended as it is, and so is every object for a drawing of more than
  /// kKaryoMaxDrawingVertices vertices or longer than 2^18 pixels.
  static void StaticDoTransform(const ImgPolygonPtr& polygon, const KaryoSegObjectPtr& object, Objects* out,
                                const KaryoStatePtr& state);

  // These three return two or more pieces, or none. `image` holds the grey values over the domain's box.

  /// Raises a threshold until two bright cores lie by the click, and splits the domain between them.
  static KaryoPieces AutoCut(const ImgRectangularImagePtr& image, const ImgDomainObjectPtr& domain,
                             ImgFVertex2 click);

  /// Raises a threshold until there are two large cores, and splits the domain along the skeleton of the
  /// gaps. Each piece is then closed by a pixel.
  static KaryoPieces FullyAutoCut(const ImgRectangularImagePtr& image, const ImgDomainObjectPtr& domain);

  /// Grows two seeds in turn, `maxCycles` + 1 times at most, until the band where they meet parts the whole.
  static KaryoPieces SplitByRedilation(const ImgDomainObjectPtr& whole, ImgDomainObjectPtr a,
                                       ImgDomainObjectPtr b, int maxCycles);

  /// Whether `a` is at least as large as `b`.
  static bool AreaSort(const ImgObject* a, const ImgObject* b);

  void DoTransform(const KaryoSegObjectPtr& object, Objects* out, const KaryoStatePtr& state) const override;

 private:
  ImgPolygonPtr fPolygon;
};
