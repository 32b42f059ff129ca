// Queries about the metaphase and the karyogram as a whole.
#include "JWrap/JKaryoState.h"

namespace {

// Stands for a point where nothing can be dropped. It is converted to a rectangle like any other
// box, so for karyDropZoneIndicator a null answer means a failure and not a missing zone.
constexpr ImgIBox2 kNoDropZone{0, 0, 0, 0};

/// Null, with its error pending, when the virtual machine cannot make the array.
jintArray ToJavaArray(JNIEnv* env, const std::vector<int>& values) {
  // An empty vector gives a Java array of length 0, not null.
  const auto length = static_cast<jsize>(values.size());
  const jintArray array = env->NewIntArray(length);
  // The region may be written only when the array exists, as JNI does not accept a null array
  // here.
  if (array) env->SetIntArrayRegion(array, 0, length, values.data());
  return array;
}

// Asks the layout what a drop at the point would hit, rules out the drops that have no effect, and
// otherwise has the layout draw up the indicator box for as many objects as are selected.
ImgIBox2 DropZone(const KaryoStatePtr& state, ImgIVertex2 point) {
  const KaryoLayoutPtr layout = state->KaryotypeLayout();
  const KaryoLayout::DropTarget drop = layout->ClassAndRankForDrop(point);
  if (drop.kind == KaryoLayout::kDropNone) return kNoDropZone;
  // Two objects can change places only when a single one is being dragged, so the partners are
  // looked up just for a selection of one. With three selected, a drop onto an object goes
  // straight to the indicator.
  if (drop.kind == KaryoLayout::kDropOnto && state->NumSelectedObjects() == 1) {
    const auto [selected, target] = JSwapPartners(state, drop.karyClass, drop.rank);
    // Equal partners mean that the object would be dropped onto itself, which would change
    // nothing.
    if (selected == target) return kNoDropZone;
  }
  return layout->ClassAndRankDropIndicator(drop, state->NumSelectedObjects());
}

}  // namespace

jintArray STATE_NATIVE(getCursorOverMeta)(JNIEnv* env, jobject self, jobject jpoint) {
  return Guarded(env, "getCursorOverMeta", nullptr, [&] {
    // The point is checked before the state is fetched, so a null point is reported first. In
    // getCursorOverKary, Query supplies the state before the check runs.
    kStateUnit.Assert(env, jpoint, "jpt != NULL");
    const KaryoStatePtr state = GetNativeKaryoState(env, self);
    return ToJavaArray(env, state->ImageValuesAtMetaphaseCoord(JKaryoConv::JPointToImgFVertex2(env, jpoint)));
  });
}

jintArray STATE_NATIVE(getCursorOverKary)(JNIEnv* env, jobject self, jobject jpoint) {
  return Query(env, self, "getCursorOverKary", nullptr, [&](const KaryoStatePtr& state) {
    kStateUnit.Assert(env, jpoint, "jpt != NULL");
    return ToJavaArray(env, state->ImageValuesAtKaryotypeCoord(JKaryoConv::JPointToImgFVertex2(env, jpoint)));
  });
}

jint STATE_NATIVE(getMFISHCursorOverMeta)(JNIEnv* env, jobject self, jobject jpoint) {
  return Guarded(env, "getMFISHCursorOverMeta", -1, [&] {
    kStateUnit.Assert(env, jpoint, "jpt");
    return GetNativeKaryoState(env, self)->MFISHProbeAtMetaphaseCoord(
        JKaryoConv::JPointToImgFVertex2(env, jpoint));
  });
}

jint STATE_NATIVE(getMFISHCursorOverKary)(JNIEnv* env, jobject self, jobject jpoint) {
  return Query(env, self, "getMFISHCursorOverKary", -1, [&](const KaryoStatePtr& state) {
    const ImgFVertex2 point = JKaryoConv::JPointToImgFVertex2(env, jpoint);
    // The karyogram is probed only where the precise search finds an object; elsewhere the answer
    // is kNoValue, without an exception. Both returns need the same type, because the lambda's
    // result is deduced from them.
    if (!state->FindKaryObject(point, /*precise=*/true)) return KaryoState::kNoValue;
    return state->MFISHProbeAtKaryotypeCoord(point);
  });
}

jobject STATE_NATIVE(getMetaphaseImage)(JNIEnv* env, jobject self) {
  return Query(env, self, "getMetaphaseImage", nullptr, [&](const KaryoStatePtr& state) {
    return JKaryoConv::CreateJImgCompoundArrayFromImgCompoundArrayPtr(env,
                                                                      state->Metaphase()->MetaphaseImage());
  });
}

jobject STATE_NATIVE(getMetaphaseEnhancedCompoundImage)(JNIEnv* env, jobject self) {
  return Query(env, self, "getMetaphaseEnhancedCompoundImage", nullptr, [&](const KaryoStatePtr& state) {
    return JKaryoConv::CreateJImgCompoundArrayFromImgCompoundArrayPtr(
        env, state->Metaphase()->EnhancedMetaphaseImage());
  });
}

jobject STATE_NATIVE(getMFISHMetaphaseImage)(JNIEnv* env, jobject self) {
  return Query(env, self, "getMFISHMetaphaseImage", nullptr, [&](const KaryoStatePtr& state) {
    const ImgRectangularImagePtr coding = state->Metaphase()->MFISHCodingImage();
    // A metaphase without a coding image gives an empty handle, which fails here and does not
    // reach the conversion.
    kStateUnit.Assert(env, coding.Get(), "im != (const ImgObject*) NULL");
    return JKaryoConv::CreateJImgRectangularImage(env, coding);
  });
}

// Despite its name this answers a rectangle, made from a box, and not the index of a plane.
jobject STATE_NATIVE(counterstainPlane)(JNIEnv* env, jobject self) {
  return Query(env, self, "counterstainPlane", nullptr, [&](const KaryoStatePtr& state) {
    return JKaryoConv::ImgBoxToJRectangle(env, state->Metaphase()->counterstainPlane());
  });
}

jint STATE_NATIVE(getNumClasses)(JNIEnv* env, jobject self) {
  return Query(env, self, "getNumClasses", -1,
               [&](const KaryoStatePtr& state) { return state->KaryotypeLayoutConfig()->NumClasses(); });
}

jint STATE_NATIVE(getNumMarkerClasses)(JNIEnv* env, jobject self) {
  return Query(env, self, "getNumMarkerClasses", -1, [&](const KaryoStatePtr& state) {
    return state->KaryotypeLayoutConfig()->NumMarkerClasses();
  });
}

jobject STATE_NATIVE(getNthClassLabel)(JNIEnv* env, jobject self, jint karyClass) {
  return Query(env, self, "getNthClassLabel", nullptr, [&](const KaryoStatePtr& state) {
    const KaryoLayoutPtr layout = state->KaryotypeLayout();
    // Vertices unpack with y first, whereas the Java label takes x first. A position of y 40 and x
    // 10 is passed on as 10, 40; swapping the names here would compile and misplace the label
    // without notice.
    const auto [y, x] = layout->ClassLabelPosition(karyClass);
    return JKaryoConv::CreateJavaLabelInfo(env, layout->ClassLabelText(karyClass), x, y);
  });
}

jobject STATE_NATIVE(getNthClassIdeogram)(JNIEnv* env, jobject self, jint karyClass) {
  return Query(env, self, "getNthClassIdeogram", nullptr, [&](const KaryoStatePtr& state) {
    const KaryoLayoutPtr layout = state->KaryotypeLayout();
    const auto [y, x] = layout->ClassIdeogramPosition(karyClass);
    // Sizes follow the same order, height before width, and are turned round for Java as well.
    const auto [height, width] = layout->ClassIdeogramSize(karyClass);
    return JKaryoConv::CreateJavaIdeogramInfo(env, x, y, width, height);
  });
}

jobject STATE_NATIVE(getNthClassCentromereLine)(JNIEnv* env, jobject self, jint karyClass) {
  return Query(env, self, "getNthClassCentromereLine", nullptr, [&](const KaryoStatePtr& state) {
    return JKaryoConv::ImgBoxToJRectangle(env,
                                          state->KaryotypeLayout()->ClassCentromereLinePosition(karyClass));
  });
}

jobject STATE_NATIVE(getKarySize)(JNIEnv* env, jobject self) {
  return Query(env, self, "getKarySize", nullptr, [&](const KaryoStatePtr& state) {
    // The height comes first here too, while CreateDimension takes the width first: a karyogram
    // 600 high and 800 wide is passed as 800, 600.
    const auto [height, width] = state->KaryotypeLayout()->KarySize();
    return JKaryoConv::CreateDimension(env, width, height);
  });
}

jobject STATE_NATIVE(karySelectionRect)(JNIEnv* env, jobject self) {
  return Query(env, self, "karySelectionRect", nullptr, [&](const KaryoStatePtr& state) {
    return JKaryoConv::ImgBoxToJRectangle(env, state->KarySelectionBBox());
  });
}

jobject STATE_NATIVE(karyDropZoneIndicator)(JNIEnv* env, jobject self, jobject jpoint) {
  return Query(env, self, "karyDropZoneIndicator", nullptr, [&](const KaryoStatePtr& state) {
    // The point is converted to whole coordinates, as the layout's drop search takes them, unlike
    // the floating-point vertices of the cursor queries.
    return JKaryoConv::ImgBoxToJRectangle(env, DropZone(state, JKaryoConv::JPointToImgIVertex2(env, jpoint)));
  });
}
