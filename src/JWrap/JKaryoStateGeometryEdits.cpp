// Edits that turn, move, reshape, add and remove objects.
#include "ImageLib/Img/Model/ImgRounding.h"
#include "JWrap/JKaryoState.h"
#include "Transformers/KaryoTransAddObject.h"
#include "Transformers/KaryoTransCutCluster.h"
#include "Transformers/KaryoTransCutOverlap.h"
#include "Transformers/KaryoTransDelete.h"
#include "Transformers/KaryoTransHorizontalFlip.h"
#include "Transformers/KaryoTransJoinObjects.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "Transformers/KaryoTransMorphology.h"
#include "Transformers/KaryoTransRank.h"
#include "Transformers/KaryoTransRotateAll.h"
#include "Transformers/KaryoTransRotationAngle.h"
#include "Transformers/KaryoTransTrim.h"

namespace {

using enum KaryoTransformer::ObjectAction;

// Gives the wrapper's own handle, not a copy, so the reference holds only while the wrapper is
// open. A null or closed wrapper fails before the dereference.
const ImgPolygonPtr& GetPolygon(JNIEnv* env, jobject jpolygon) {
  return *JKaryoConv::GetImgPolgonPtr(env, jpolygon);
}

/// Asked before a boundary is filled, so that a wild vertex costs nothing.
bool LiesWithin(const ImgPolygonPtr& polygon, const ImgIBox2& box) {
  for (int k = 0; k < polygon.NumPoints(); ++k) {
    // Points come with y first. A single vertex outside settles the answer, and a polygon without
    // points passes.
    const auto [y, x] = polygon.GetPoint(k);
    // The range tests come before ImgRound, since a coordinate too large for an int could not be
    // rounded into one.
    if (!ImgRoundsToInt(x) || !ImgRoundsToInt(y) || !box.Contains(ImgRound(x), ImgRound(y))) return false;
  }
  // Testing the vertices is enough: a box is convex, so an edge between two points inside it stays
  // inside.
  return true;
}

/// Fails for a boundary that leaves the image, naming the hole that does, and for one that encloses only a
/// straight line.
KaryoSegObjectPtr NewObject(JNIEnv* env, const KaryoMetaphasePtr& metaphase, jobject jboundary) {
  const ImgBoundListObjectPtr& boundary = *JKaryoConv::GetImgBoundListObjectPtr(env, jboundary);
  const ImgIBox2 box = metaphase->CorrectedCounterImage().Box();
  // Polygon 0 is the outer boundary and the others are its holes, which is why the loop starts at
  // 1 and the number in its message is the polygon's index.
  kStateUnit.Assert(env, LiesWithin(boundary.GetPolygon(0), box), "boundary lies within the image");
  for (int hole = 1, count = boundary.NumPolygons(); hole < count; ++hole) {
    if (LiesWithin(boundary.GetPolygon(hole), box)) continue;
    ThrowText("Hole " + std::to_string(hole) + " of the boundary leaves the image, columns " +
              std::to_string(box.xMin) + " to " + std::to_string(box.xMax) + " and lines " +
              std::to_string(box.yMin) + " to " + std::to_string(box.yMax));
  }
  // The boundary is filled only here, after its polygons have all passed.
  const KaryoSegObjectPtr object = metaphase->NewObject(boundary.ToDomain());
  object->ConvexHull();  // Without a hull the object could never be stood upright.
  return object;
}

}  // namespace

jobject STATE_NATIVE(repRotateSelected)(JNIEnv* env, jobject self, jfloat angle) {
  return Edit(env, self, "repRotateSelected",
              [&](const KaryoStatePtr& state) { return Apply(state, KaryoTransRotationAngle(angle)); });
}

jobject STATE_NATIVE(repRotateAll)(JNIEnv* env, jobject self, jdoubleArray jincrements) {
  return Edit(env, self, "repRotateAll", [&](const KaryoStatePtr& state) {
    // The state has been fetched by now, so a closed wrapper is reported ahead of a null array.
    kStateUnit.Assert(env, jincrements, "jincrements != NULL");
    // The transformer is given a pointer and a count, so the vector must stay alive until Apply
    // returns.
    const std::vector<double> increments = CopyOfArray(env, jincrements);
    return Apply(state, KaryoTransRotateAll(increments.data(), static_cast<int>(increments.size())));
  });
}

jobject STATE_NATIVE(repHorizontalFlip)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repHorizontalFlip",
              [&](const KaryoStatePtr& state) { return Apply(state, KaryoTransHorizontalFlip()); });
}

jobject STATE_NATIVE(repMicroMoveSelected)(JNIEnv* env, jobject self, jint dx, jint dy) {
  return Edit(env, self, "repMicroMoveSelected", [&](const KaryoStatePtr& state) {
    // The host gives x before y, but the vertex has y first, so the fields are named: dx 3 and dy
    // -2 become vtY -2 and vtX 3.
    return Apply(state, KaryoTransMicroMove(ImgIVertex2{.vtY = dy, .vtX = dx}));
  });
}

jobject STATE_NATIVE(repDeleteSelected)(JNIEnv* env, jobject self) {
  return Guarded(env, "repDeleteSelected", self, [&] {
    // The log line goes out before the state is fetched, so it can appear for a call that then
    // fails.
    JKaryoConv::JPrintln(env, "repDeleteSelected");
    return ToJKaryoState(env, Apply(GetNativeKaryoState(env, self), KaryoTransDelete(kSelected)));
  });
}

jobject STATE_NATIVE(repAddObject)(JNIEnv* env, jobject self, jobject jboundary, jint type, jint karyClass,
                                   jint rank, jfloat angle, jboolean selected, jint microX, jint microY,
                                   jboolean flipped) {
  return Edit(env, self, "repAddObject", [&](const KaryoStatePtr& state) {
    // Checked ahead of NewObject, so that a wrong type costs no filling of a boundary and TypeTag
    // gets a value within its range.
    kStateUnit.Assert(env, type >= KaryoSegObject::kChromosome && type <= KaryoSegObject::kOther,
                      "type >= KaryoSegObject::kChromosome && type <= KaryoSegObject::kOther");
    // Each Rep call works on the object that the one before it returned, and only the last result
    // is kept. The object is not in any state until KaryoTransAddObject runs, so a failure in the
    // chain leaves the analysis as it was.
    const KaryoSegObjectPtr object = NewObject(env, state->Metaphase(), jboundary)
                                         ->RepKaryClass(karyClass, /*lock=*/false)
                                         ->RepKaryRank(rank)
                                         ->RepType(KaryoSegObject::TypeTag{type})
                                         ->RepRotationAngle(angle, /*override=*/true)
                                         ->RepIsSelected(selected)
                                         ->RepMicroMove({.vtY = microY, .vtX = microX});
    // The flip is applied last and only on request; otherwise the object goes in as built above.
    return Apply(state, KaryoTransAddObject(flipped ? object->RepHorizontalFlip() : object));
  });
}

jobject STATE_NATIVE(repMorphologySelected)(JNIEnv* env, jobject self, jint operation) {
  return Guarded(env, "repMorphologySelected", self, [&] {
    JKaryoConv::JPrintln(env, "repMorphologySelected");
    const KaryoTransMorphology reshape(KaryoTransMorphology::MophologyTag{operation}, kSelected);
    return ToJKaryoState(env, Apply(GetNativeKaryoState(env, self), reshape));
  });
}

jobject STATE_NATIVE(repCutCluster)(JNIEnv* env, jobject self, jobject jpolygon) {
  return Edit(env, self, "repCutCluster", [&](const KaryoStatePtr& state) {
    // With nothing selected the cut is offered all objects; with two selected, just those two.
    const auto action = state->NumSelectedObjects() == 0 ? kAll : kSelected;
    return Apply(state, KaryoTransCutCluster(GetPolygon(env, jpolygon), action), KaryoTransRank());
  });
}

jobject STATE_NATIVE(repTrim)(JNIEnv* env, jobject self, jobject jpolygon) {
  return Edit(env, self, "repTrim", [&](const KaryoStatePtr& state) {
    // Unlike repCutCluster, this passes a fixed choice of objects and does not ask whether
    // anything is selected.
    return Apply(state, KaryoTransTrim(GetPolygon(env, jpolygon), kChromosomes), KaryoTransRank());
  });
}

jobject STATE_NATIVE(repJoinObjects)(JNIEnv* env, jobject self, jobject jpolygon) {
  return Edit(env, self, "repJoinObjects", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransJoinObjects(GetPolygon(env, jpolygon)));
  });
}

// Cutting an overlap takes several calls: start, then a cut with a polygon, then end or abandon.
// No progress is kept in this file, so each call has to be made on the JKaryoState that the one
// before returned.
jobject STATE_NATIVE(repStartCutOverlap)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repStartCutOverlap", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransCutOverlap(KaryoTransCutOverlap::kStartOverlap));
  });
}

jobject STATE_NATIVE(repCutOverlap)(JNIEnv* env, jobject self, jobject jpolygon, jboolean polygonOnly) {
  return Edit(env, self, "repCutOverlap", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransCutOverlap(GetPolygon(env, jpolygon), polygonOnly));
  });
}

jobject STATE_NATIVE(repEndCutOverlap)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repEndCutOverlap", [&](const KaryoStatePtr& state) {
    // Ranking waits for this closing step; starting, cutting and abandoning do not run
    // KaryoTransRank here.
    return Apply(state, KaryoTransCutOverlap(KaryoTransCutOverlap::kEndOverlap), KaryoTransRank());
  });
}

// Takes the place of repEndCutOverlap when the cut is given up. Success brings a new wrapper here
// too, and the one it was called on keeps its own state.
jobject STATE_NATIVE(repAbandonCutOverlap)(JNIEnv* env, jobject self) {
  return Edit(env, self, "repAbandonCutOverlap", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransCutOverlap(KaryoTransCutOverlap::kAbandonOverlap));
  });
}
