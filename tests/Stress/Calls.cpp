/*
 * Draws one engine call at random, with its arguments, and runs it on a given state. RandomEdit
 * and RandomQuery each build a Scene, which aims at one object of the state or at none, then pick
 * a function from kEdits or kQueries and pass the Scene to it. The edits chain their transformers
 * through After and return the last state, while the queries drop their answers. All draws come
 * from the one Arguments object, so a seed repeats its calls only while the order of draws and of
 * table entries stays the same. Nothing is caught here, so a refusal reaches the caller.
 */
#include "Stress/Calls.h"

#include "ImageLib/Img/Ops/ImgPolygonFill.h"
#include "Transformers/KaryoTransAddObject.h"
#include "Transformers/KaryoTransClassify.h"
#include "Transformers/KaryoTransClassifyAll.h"
#include "Transformers/KaryoTransClassifyByMFISH.h"
#include "Transformers/KaryoTransCutCluster.h"
#include "Transformers/KaryoTransCutOverlap.h"
#include "Transformers/KaryoTransDelete.h"
#include "Transformers/KaryoTransEnhancement.h"
#include "Transformers/KaryoTransHorizontalFlip.h"
#include "Transformers/KaryoTransJoinObjects.h"
#include "Transformers/KaryoTransKaryotypeLayoutConfig.h"
#include "Transformers/KaryoTransMFISHPixels.h"
#include "Transformers/KaryoTransMFISHTable.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "Transformers/KaryoTransMorphology.h"
#include "Transformers/KaryoTransPlaneMeanings.h"
#include "Transformers/KaryoTransRank.h"
#include "Transformers/KaryoTransReThreshold.h"
#include "Transformers/KaryoTransRotateAll.h"
#include "Transformers/KaryoTransRotationAngle.h"
#include "Transformers/KaryoTransSelect.h"
#include "Transformers/KaryoTransSetClassLabel.h"
#include "Transformers/KaryoTransSetObjType.h"
#include "Transformers/KaryoTransSplitAllClusters.h"
#include "Transformers/KaryoTransTrim.h"
#include "Transformers/KaryoTransUnclassify.h"

namespace {

using Action = KaryoTransformer::ObjectAction;

/// A state, and arguments aimed at one of its objects.
class Scene {
 public:
  Scene(const KaryoStatePtr& state, Arguments& arguments) : state(state), any(arguments) {
    // The count is tested first because OneOf on an empty list would ask for an index from 0 to
    // -1. With objects present, about one scene in ten still goes without a target; Token then
    // gives a default token, and the two boxes fall back to wide ones.
    if (state->NumSegObjects() > 0 && !any.OneIn(10)) fTarget = any.OneOf(state->SegObjects());
  }

  KaryoSegObjectTok Token() const { return fTarget ? fTarget->Token() : KaryoSegObjectTok(); }
  ImgIBox2 MetaBox() const { return fTarget ? fTarget->MetaBBox() : state->Metaphase()->MetaphaseBBox(); }
  ImgIBox2 KaryBox() const {
    const ImgIBox2 box = fTarget ? state->KaryBBox(fTarget) : kImgEmptyBox;
    // Without a target the box is empty, and so it can be for an object without a place in the
    // karyogram. The fixed box keeps points and strokes spread over some area in both cases.
    return box.IsEmpty() ? ImgIBox2{0, 0, 800, 600} : box;
  }
  int NumPlanes() const { return state->Metaphase()->MetaphaseImage().Size(); }
  int Plane() const { return any.Whole(0, NumPlanes() - 1); }
  /// Now and then one that the layout does not hold.
  int Class() const { return any.OneIn(8) ? any.Whole(-12, 45) : any.Whole(-3, 24); }
  Action Chosen() const { return any.Flag() ? KaryoTransformer::kSelected : KaryoTransformer::kAll; }
  KaryoTransSelect::Mode Mode() const { return any.Tagged(KaryoTransSelect::kToggle); }

  /// About `count` values.
  template <class Make>
  auto List(int count, Make&& make) const {
    // About one list in ten gets a length from 0 to count + 1, so that edits also meet arrays that
    // are too short or too long: for 46 objects, anything from no entry to 47. The other lists
    // match the count exactly.
    std::vector<decltype(make())> list(any.OneIn(10) ? any.Int(0, count + 1) : count);
    std::ranges::generate(list, make);
    return list;
  }

  /// The state after the edits, one upon the other.
  template <class... Edits>
  KaryoStatePtr After(const Edits&... edits) const {
    // The comma fold runs from left to right, so each edit gets the state that the one before it
    // returned. If an edit throws, the rest of the chain is skipped and no state is returned.
    KaryoStatePtr result = state;
    ((result = edits.Transform(result)), ...);
    return result;
  }

  /// The same with the target as the only selected object.
  template <class... Edits>
  KaryoStatePtr OnTarget(const Edits&... edits) const {
    // The first edit clears the selection; without it, objects selected by earlier random edits
    // would stay selected beside the target.
    return After(KaryoTransSelect(KaryoTransSelect::kDeselect),
                 KaryoTransSelect(Token(), KaryoTransSelect::kSelect), edits...);
  }

  const KaryoStatePtr& state;
  // Being a reference, it lets the const methods above draw values and so advance the caller's
  // generator. Two calls of Plane or Class can therefore differ, and the Scene must not outlive
  // the state pointer and the Arguments it was built from.
  Arguments& any;

 private:
  KaryoSegObjectPtr fTarget;
};

// Arguments stand in braces, where the order in which they are drawn is defined.
constexpr KaryoStatePtr (*kEdits[])(const Scene&) = {
    [](auto& s) { return s.After(KaryoTransReThreshold{s.any.Flag()}); },
    [](auto& s) {
      return s.After(KaryoTransReThreshold{s.any.Whole(0, 120), s.any.Whole(0, 4), s.any.Flag()});
    },
    [](auto& s) { return s.After(KaryoTransSplitAllClusters{}); },
    [](auto& s) { return s.After(KaryoTransSelect{s.Mode()}); },
    [](auto& s) {
      return s.After(KaryoTransSelect{s.Token(), s.Mode()});
    },
    [](auto& s) {
      return s.After(KaryoTransSelect{s.any.Point(s.MetaBox()), Action::kMetaPoint, s.Mode()});
    },
    [](auto& s) {
      return s.After(KaryoTransSelect{s.any.Point(s.KaryBox()), Action::kKaryPoint, s.Mode()});
    },
    [](auto& s) {
      return s.After(KaryoTransSelect{s.any.Region(s.MetaBox()), Action::kMetaBox, s.Mode()});
    },
    [](auto& s) {
      return s.After(KaryoTransSelect{s.any.Region(s.KaryBox()), Action::kKaryBox, s.Mode()});
    },
    [](auto& s) {
      return s.After(KaryoTransSetObjType{s.Token(), s.any.Tagged(KaryoSegObject::kOther)});
    },
    [](auto& s) { return s.After(KaryoTransHorizontalFlip{s.Token()}); },
    [](auto& s) {
      return s.After(KaryoTransRotationAngle{s.Token(), static_cast<float>(s.any.Number(-7, 7))});
    },
    [](auto& s) {
      // The edit gets only a pointer and a count, so the values need a named vector that lives
      // until After has returned. The count comes from the vector itself and always fits the
      // array, though not always the number of objects.
      const auto angles = s.List(s.state->NumSegObjects(), [&] { return s.any.Number(-1, 1); });
      return s.After(KaryoTransRotateAll(angles.data(), static_cast<int>(angles.size())));
    },
    [](auto& s) {
      return s.After(KaryoTransMicroMove{s.Token(), {s.any.Whole(-9, 9), s.any.Whole(-9, 9)}});
    },
    [](auto& s) { return s.After(KaryoTransMicroMove{}); },
    [](auto& s) { return s.OnTarget(KaryoTransDelete{Action::kSelected}); },
    [](auto& s) {
      return s.After(KaryoTransClassify{s.any.Tagged(KaryoTransClassify::kSexUnknown)}, KaryoTransRank{});
    },
    [](auto& s) { return s.After(KaryoTransClassify{s.Class()}); },
    [](auto& s) { return s.After(KaryoTransRank{}, KaryoTransRank{s.any.Whole(0, 3)}); },
    [](auto& s) {
      // The partner's half of a swap, which takes a class that the state held, even one beyond the layout.
      return s.OnTarget(KaryoTransClassify::Unchecked(s.any.Whole(-12, 45)), KaryoTransRank{},
                        KaryoTransRank{s.any.Whole(0, 3)});
    },
    [](auto& s) { return s.After(KaryoTransUnclassify{}); },
    [](auto& s) {
      // Each entry is drawn on its own, so long lists seldom stay within the usual range: with 20
      // entries, about 93 lists in 100 hold at least one value from the wider draw in Class.
      const auto classes = s.List(s.state->NumSegObjects(), [&] { return s.Class(); });
      return s.After(KaryoTransClassifyAll(classes.data(), static_cast<int>(classes.size())));
    },
    [](auto& s) {
      return s.After(KaryoTransKaryotypeLayoutConfig{s.any.Tagged(KaryoLayoutConfig::kCentromereOption),
                                                     s.any.Whole(0, 2)});
    },
    [](auto& s) { return s.After(KaryoTransSetClassLabel{"mar"}); },
    [](auto& s) {
      // The length is drawn with Int and not with Whole, whose wild values could be negative;
      // converted to the string's unsigned size, those would ask for a huge label.
      return s.After(KaryoTransSetClassLabel{s.any.Whole(-6, 0), std::string(s.any.Int(0, 200), 'm')});
    },
    [](auto& s) {
      return s.After(KaryoTransCutCluster{s.any.Stroke(s.MetaBox()), s.Chosen()});
    },
    [](auto& s) {
      return s.After(KaryoTransTrim{s.any.Stroke(s.KaryBox()), Action::kChromosomes});
    },
    [](auto& s) { return s.After(KaryoTransJoinObjects{s.any.Stroke(s.MetaBox())}); },
    [](auto& s) {
      return s.After(KaryoTransMorphology{s.any.Tagged(KaryoTransMorphology::kAutoSplit), s.Chosen()});
    },
    [](auto& s) {
      const auto domain =
          ImgCall<ImgDomainObjectPtr>(ImgPolyToObj, s.any.Stroke(s.MetaBox()), IMG_POLYFILL_SIMPLE);
      return s.After(KaryoTransAddObject{s.state->Metaphase()->NewObject(domain)});
    },
    [](auto& s) {
      // Two steps as a user would take them: start the overlap on the selected target, then give
      // the stroke. The next entry gives a stroke without the starting step, whatever the state is
      // at.
      return s.OnTarget(KaryoTransCutOverlap{KaryoTransCutOverlap::kStartOverlap},
                        KaryoTransCutOverlap{s.any.Stroke(s.MetaBox()), s.any.Flag()});
    },
    [](auto& s) {
      return s.After(KaryoTransCutOverlap{s.any.Stroke(s.MetaBox()), s.any.Flag()});
    },
    [](auto& s) {
      const ImgIBox2 box = s.MetaBox();
      // The centre of the box, rounded to whole pixels: columns 10 to 31 give 20. The box passed
      // to Stroke below has this point as all its corners, which draws the stroke towards the
      // middle of the target.
      const int x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
      return s.After(KaryoTransSelect{KaryoTransSelect::kDeselect},
                     KaryoTransCutOverlap{s.any.Stroke({x, y, x, y}), false});
    },
    [](auto& s) { return s.After(KaryoTransCutOverlap{s.any.Tagged(KaryoTransCutOverlap::kClickCut)}); },
    [](auto& s) {
      return s.After(KaryoTransEnhancement{s.Plane(), s.any.Whole(0, 9)});
    },
    [](auto& s) {
      // The planes are drawn with repetition, so one can occur twice in the list or equal the
      // plane given first.
      return s.After(
          KaryoTransPlaneMeanings{s.Plane(), s.List(s.NumPlanes() - 1, [&] { return s.Plane(); })});
    },
    [](auto& s) { return s.After(KaryoTransMFISHTable{s.any.TableText(s.NumPlanes() - 1)}); },
    [](auto& s) { return s.After(KaryoTransMFISHPixels{s.any.Tagged(KaryoMFISHAnalysis::kMFISHMidpoint)}); },
    [](auto& s) { return s.After(KaryoTransClassifyByMFISH{}, KaryoTransRank{}); },
};

constexpr const char* kFeatures[] = {"AREA", "CVHP", "NSSD", "DPWDD1", "MPWDD4", "DDWDD6", "DDWDD7", ""};

// The answers are not looked at: an entry only has to return or throw. Captureless lambdas convert
// to plain function pointers, which is what lets both tables be constexpr arrays.
constexpr void (*kQueries[])(const Scene&) = {
    [](auto& s) { s.state->ImageValuesAtMetaphaseCoord(s.any.Point(s.MetaBox())); },
    [](auto& s) { s.state->MFISHProbeAtMetaphaseCoord(s.any.Point(s.MetaBox())); },
    [](auto& s) { s.state->ImageValuesAtKaryotypeCoord(s.any.Point(s.KaryBox())); },
    [](auto& s) { s.state->MFISHProbeAtKaryotypeCoord(s.any.Point(s.KaryBox())); },
    [](auto& s) { s.state->Metaphase()->FindObject(s.any.Point(s.MetaBox())); },
    [](auto& s) { s.state->Metaphase()->PlaneFilterIndex(s.Plane()); },
    [](auto& s) { s.state->Metaphase()->AlignedImage(); },
    [](auto& s) {
      // The upper bound is the object count itself, one more than the last index into SegObjects.
      // The last argument follows the parity of n: 8 gives 0, 7 gives 1, and an odd negative n
      // gives -1.
      const int n = s.any.Whole(0, s.state->NumSegObjects());
      s.state->Metaphase()->NthChromNormalisedFeature(s.any.OneOf(kFeatures), n, n % 2);
    },
    [](auto& s) {
      const KaryoSegObjectPtr object = s.state->Object(s.Token());
      object->MetaBoundary().GetPolygon(0).ChainCodeString();
      object->UprightBoundary().GetPolygon(s.any.Whole(0, 1)).NumPoints();
    },
    [](auto& s) {
      const KaryoLayoutPtr layout = s.state->KaryotypeLayout();
      const ImgIBox2 at = s.any.Region(s.KaryBox());
      // One corner of the region serves as the drop point, with y given first. The target found
      // there goes straight into the next query, so the indicator is asked about a place that the
      // layout itself named.
      const KaryoLayout::DropTarget target = layout->ClassAndRankForDrop({at.yMin, at.xMax});
      layout->ClassAndRankDropIndicator(target, s.any.Whole(0, 3));
    },
    [](auto& s) {
      const KaryoLayoutPtr layout = s.state->KaryotypeLayout();
      // Drawn once, so that all three positions are asked for the same class. If the first query
      // refuses it, the other two are not reached.
      const int karyClass = s.Class();
      layout->ClassLabelPosition(karyClass);
      layout->ClassIdeogramPosition(karyClass);
      layout->ClassCentromereLinePosition(karyClass);
    },
};

}  // namespace

// The Scene draws its target before the table entry is drawn, and the entry draws the rest.
// Adding, removing or moving an entry thus changes what a given seed runs. The result can be the
// very pointer passed in, which RandomHost takes to mean that nothing changed.
KaryoStatePtr RandomEdit(const KaryoStatePtr& state, Arguments& arguments) {
  const Scene scene(state, arguments);
  return arguments.OneOf(kEdits)(scene);
}

void RandomQuery(const KaryoStatePtr& state, Arguments& arguments) {
  const Scene scene(state, arguments);
  arguments.OneOf(kQueries)(scene);
}
