// Queries about the objects of a state.
#include <algorithm>

#include "JWrap/JKaryoState.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// The index of an object among the state's; -1 for an empty handle.
int IndexOf(const KaryoStatePtr& state, const KaryoSegObjectPtr& object) {
  // A const reference keeps the vector usable even if SegObjects() returned it by value, and both
  // iterators below come from this one vector, as std::find needs.
  const std::vector<KaryoSegObjectPtr>& objects = state->SegObjects();
  const auto found = std::find(objects.begin(), objects.end(), object);
  // The distance from the start is the zero-based index: a match in the third place gives 2. A
  // handle that is not empty but is missing from the list also gives -1, and of several equal
  // entries the first one counts.
  return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

}  // namespace

// An empty state answers 0, so -1 is left to mean failure. The count also bounds the n of
// getNthObjectFeature.
jint STATE_NATIVE(getNumSegObjects)(JNIEnv* env, jobject self) {
  return Query(env, self, "getNumSegObjects", -1,
               [&](const KaryoStatePtr& state) { return state->NumSegObjects(); });
}

jint STATE_NATIVE(getNumSelectedObjects)(JNIEnv* env, jobject self) {
  return Query(env, self, "getNumSelectedObjects", -1,
               [&](const KaryoStatePtr& state) { return state->NumSelectedObjects(); });
}

// GetNthSegObject runs inside the lambda so that whatever it throws is caught by Guarded. Called
// outside, its exception would leave the native and cross into the virtual machine.
jint STATE_NATIVE(getNthObjectClass)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthObjectClass", -1, [&] { return GetNthSegObject(env, self, n)->KaryClass(); });
}

jint STATE_NATIVE(getNthObjectRank)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthObjectRank", -1, [&] { return GetNthSegObject(env, self, n)->KaryRank(); });
}

// The failure value -1 is converted to the type that the lambda returns. Where -1 could also be a
// real angle, the pending Java exception is what tells a failure apart.
jfloat STATE_NATIVE(getNthObjectRotation)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthObjectRotation", -1,
                 [&] { return GetNthSegObject(env, self, n)->RotationAngle(); });
}

// As with the rotation, a move of -1 looks like the failure value, so a caller has to go by the
// pending exception.
jint STATE_NATIVE(getNthObjectMicroMoveX)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthObjectMicroMoveX", -1,
                 [&] { return GetNthSegObject(env, self, n)->MicroMove().vtX; });
}

jint STATE_NATIVE(getNthObjectMicroMoveY)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthObjectMicroMoveY", -1,
                 [&] { return GetNthSegObject(env, self, n)->MicroMove().vtY; });
}

jint STATE_NATIVE(getNthObjectTokenInt)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthObjectTokenInt", -1,
                 [&] { return GetNthSegObject(env, self, n)->Token().IntValue(); });
}

// False stands both for an unselected object and for a failure; the latter also leaves a Java
// exception pending.
jboolean STATE_NATIVE(getNthIsSelected)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthIsSelected", false, [&] { return GetNthSegObject(env, self, n)->IsSelected(); });
}

jboolean STATE_NATIVE(getNthObjectIsFlipped)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthObjectIsFlipped", false,
                 [&] { return GetNthSegObject(env, self, n)->HorizontalFlip(); });
}

// The int{} makes the lambda return an int. Guarded takes its failure value in the lambda's result
// type, and -1 does not convert implicitly to an enumeration.
jint STATE_NATIVE(getNthImageType)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthImageType", -1, [&] { return int{GetNthSegObject(env, self, n)->Type()}; });
}

jint STATE_NATIVE(getNthImageModalType)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthImageModalType", -1,
                 [&] { return int{GetNthSegObject(env, self, n)->ModalType()}; });
}

// The metaphase is asked by index, not through GetNthSegObject, so this native checks the range of
// n itself. The range is tested first, then the name, then the metaphase.
jdouble STATE_NATIVE(getNthObjectFeature)(JNIEnv* env, jobject self, jint n, jstring jname,
                                          jboolean reversed) {
  return Query(env, self, "getNthObjectFeature", -1, [&](const KaryoStatePtr& state) {
    // With 46 objects, 0 to 45 pass while -1 and 46 fail; in a state without objects every n
    // fails.
    kStateUnit.Assert(env, n >= 0 && n < state->NumSegObjects(), "n >= 0 && n < state->NumSegObjects()");
    const std::string name = GetText(env, jname, "name != NULL");
    const KaryoMetaphasePtr metaphase = state->Metaphase();
    // An empty handle has to fail here, before the arrow on the next line dereferences it.
    kStateUnit.Assert(env, metaphase.Get(), "meta");
    return metaphase->NthChromNormalisedFeature(name, n, reversed);
  });
}

jobject STATE_NATIVE(getNthUprightCompoundImage)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthUprightCompoundImage", nullptr, [&] {
    return JKaryoConv::CreateJImgCompoundArrayFromImgCompoundArrayPtr(
        env, GetNthSegObject(env, self, n)->UprightImageRect());
  });
}

jobject STATE_NATIVE(getNthUprightMFISHImage)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthUprightMFISHImage", nullptr, [&] {
    return JKaryoConv::CreateJImgRectangularImage(env,
                                                  GetNthSegObject(env, self, n)->UprightMFISHImageRect());
  });
}

jobject STATE_NATIVE(getNthMetaBoundary)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthMetaBoundary", nullptr, [&] {
    return JKaryoConv::CreateJImgBoundList(env, GetNthSegObject(env, self, n)->MetaBoundary());
  });
}

// Java gets the polygon at index 0 of the boundary; polygons after it are not passed on.
jobject STATE_NATIVE(getNthUprightBoundary)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthUprightBoundary", nullptr, [&] {
    return JKaryoConv::CreateJImgPolygon(env, GetNthSegObject(env, self, n)->UprightBoundary().GetPolygon(0));
  });
}

// The __I in the tag is JNI's suffix for an overload that takes an int. It appears in the tag
// alone, not in the name given to STATE_NATIVE.
jobject STATE_NATIVE(getNthMetaRectangle)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthMetaRectangle__I", nullptr, [&] {
    return JKaryoConv::ImgBoxToJRectangle(env, GetNthSegObject(env, self, n)->MetaBBox());
  });
}

jobject STATE_NATIVE(getNthMetaConvHull)(JNIEnv* env, jobject self, jint n) {
  return Guarded(env, "getNthMetaConvHull", nullptr, [&] {
    return JKaryoConv::CreateJImgPolygon(env, ImgPolygonPtr(GetNthSegObject(env, self, n)->ConvexHull()));
  });
}

// The rectangle is the object's upright box moved to the place that the layout gives its token. A
// box reaching from (0, 0) to x 20, y 60, placed at x 100, y 300, spans x 100 to 120 and y 300 to
// 360.
jobject STATE_NATIVE(getNthImageKaryLoc)(JNIEnv* env, jobject self, jint n) {
  return Query(env, self, "getNthImageKaryLoc", nullptr, [&](const KaryoStatePtr& state) {
    const KaryoSegObjectPtr object = GetNthSegObject(env, self, n);
    // The type is checked before the layout is asked, so the position of any other type of object
    // is never looked up.
    kStateUnit.Assert(env, object->Type() == KaryoSegObject::kChromosome,
                      "segobj->Type() == KaryoSegObject::kChromosome");
    const ImgIVertex2 position = state->KaryotypeLayout()->Position(object->Token());
    const ImgIBox2 box = object->UprightBBox();
    // The position becomes the corner of the result just because the box starts at zero. A box
    // starting at x 5 would end up 5 too far along.
    kStateUnit.Assert(env, box.xMin == 0 && box.yMin == 0, "bbox.xMin == 0 && bbox.yMin == 0");
    return JKaryoConv::ImgBoxToJRectangle(env, KaryoImgUtils::ShiftBox(box, position));
  });
}

// The search gives a handle and IndexOf turns it into the index that the getNth natives take. A
// point that hits nothing answers -1 without an exception, while a failure answers -1 with one
// pending.
jint STATE_NATIVE(getHitMetaObject)(JNIEnv* env, jobject self, jobject jpoint) {
  return Query(env, self, "getHitMetaObject", -1, [&](const KaryoStatePtr& state) {
    return IndexOf(state, state->Metaphase()->FindObject(JKaryoConv::JPointToImgFVertex2(env, jpoint)));
  });
}

// The point is in karyogram coordinates and the state does the search, not the metaphase. The flag
// `precise` goes to that search unchanged, and a miss again answers -1.
jint STATE_NATIVE(getHitKaryObject)(JNIEnv* env, jobject self, jobject jpoint, jboolean precise) {
  return Query(env, self, "getHitKaryObject", -1, [&](const KaryoStatePtr& state) {
    return IndexOf(state, state->FindKaryObject(JKaryoConv::JPointToImgFVertex2(env, jpoint), precise));
  });
}
