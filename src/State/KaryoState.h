// One snapshot of an analysis: a metaphase, a karyogram configuration, and the karyogram that follows.
//
// A state never changes. An edit derives another that shares all that it left alone, caches included, so the
// states of one analysis belong to one thread at a time.
#pragma once

#include <string>
#include <vector>

#include "State/KaryoImmutable.h"
#include "State/KaryoLayout.h"
#include "State/KaryoLayoutConfig.h"
#include "State/KaryoMetaphase.h"

class KaryoState;
using KaryoStatePtr = ImgSmartPtr<KaryoState>;

class KaryoState : public KaryoImmutable<KaryoState> {
 public:
  /// A state without objects. It shares the pixels of the planes, which must be rectangular images, but
  /// holds an array of its own with a new head for each plane, whose background is 255 for a bright
  /// background and else 0: the caller's array and planes stay as they were. An empty `config` stands for
  /// layout 0, and `mfishTable`, the text of a probe table, may be null.
  KaryoState(const ImgCompoundArrayPtr& planes, KaryoMetaphase::ImageSenseTag sense,
             const KaryoLayoutConfigPtr& config, const std::string* mfishTable);

  KaryoMetaphasePtr Metaphase() const { return fMetaphase; }
  KaryoLayoutConfigPtr KaryotypeLayoutConfig() const { return fKaryotypeLayoutConfig; }

  /// Built on first request; an edit that only selects, mirrors or filters hands it on.
  KaryoLayoutPtr KaryotypeLayout() const;

  /// This state when it already holds that very object.
  KaryoStatePtr RepMetaphase(const KaryoMetaphasePtr& metaphase) const;
  KaryoStatePtr RepKaryotypeLayoutConfig(const KaryoLayoutConfigPtr& config) const;

  /// Shares the layout between two states whose layouts would be equal.
  static void MergeCache(const KaryoStatePtr& a, const KaryoStatePtr& b);
  void PurgeCache() const override { fKaryotypeLayout.Clear(); }

  // The metaphase's answers.
  const std::vector<KaryoSegObjectTok>& SegObjectTokens() const { return fMetaphase->SegObjectTokens(); }
  const std::vector<KaryoSegObjectPtr>& SegObjects() const { return fMetaphase->SegObjects(); }
  const std::vector<KaryoSegObjectPtr>& ChromsInOrder() const { return fMetaphase->ChromsInOrder(); }
  KaryoSegObjectPtr Object(KaryoSegObjectTok token) const { return fMetaphase->Object(token); }
  int NumSegObjects() const { return fMetaphase->NumSegObjects(); }
  int NumSelectedObjects() const { return fMetaphase->NumSelectedObjects(); }

  // Whether the other state would give the same answer.
  bool EqMetaphase(const KaryoState& other) const;
  bool EqKaryotypeLayoutConfig(const KaryoState& other) const;
  bool EqKaryotypeLayout(const KaryoState& other) const;
  bool EqObjectTokens(const KaryoState& other) const;
  bool EqSegObjects(const KaryoState& other) const;
  bool EqChromsInOrder(const KaryoState& other) const;
  bool EqObject(KaryoSegObjectTok token, const KaryoState& other) const;
  bool EqNumSegObjects(const KaryoState& other) const;
  bool EqNumSelectedObjects(const KaryoState& other) const;

  // Pixel queries take the nearest pixel, halves going to the even one, and answer this where there is none.
  static constexpr int kNoValue = -1;

  /// One value for each captured plane.
  std::vector<int> ImageValuesAtMetaphaseCoord(ImgFVertex2 point) const;

  /// The value of the coding image; kNoValue everywhere outside M-FISH mode.
  int MFISHProbeAtMetaphaseCoord(ImgFVertex2 point) const;

  // The rest works in karyogram coordinates, where only chromosomes exist.

  /// A precise test asks the upright domain; the other asks the box, less its last line and column.
  bool KaryHitTest(const KaryoSegObjectPtr& object, ImgFVertex2 point, bool precise) const;

  /// Whether a pixel of the chromosome lies in the box.
  bool KaryHitTest(const KaryoSegObjectPtr& object, const ImgIBox2& box) const;

  /// The first chromosome in metaphase order that the point hits, or an empty handle.
  KaryoSegObjectPtr FindKaryObject(ImgFVertex2 point, bool precise) const;

  /// kImgEmptyBox for any object but a chromosome, for a chromosome of a class that the layout does not
  /// hold, and for a selection without a chromosome on the karyogram.
  ImgIBox2 KaryBBox(const KaryoSegObjectPtr& object) const;
  ImgIBox2 KarySelectionBBox() const;

  /// One value for each upright plane of the chromosome that the point hits precisely.
  std::vector<int> ImageValuesAtKaryotypeCoord(ImgFVertex2 point) const;

  /// The upright coding of the chromosome whose box the point hits; it fails if that has no coding image.
  int MFISHProbeAtKaryotypeCoord(ImgFVertex2 point) const;

 private:
  static int ValueAt(const ImgRectangularImagePtr& image, ImgFVertex2 point);
  static std::vector<int> ValuesAt(const ImgCompoundArrayPtr& planes, ImgFVertex2 point);
  static ImgIVertex2 NearestPixel(ImgFVertex2 point);

  /// A karyogram point in the chromosome's upright frame.
  ImgFVertex2 ToUpright(const KaryoSegObjectPtr& chromosome, ImgFVertex2 point) const;

  KaryoMetaphasePtr fMetaphase;
  KaryoLayoutConfigPtr fKaryotypeLayoutConfig;
  mutable KaryoCache<KaryoLayoutPtr> fKaryotypeLayout;
};
