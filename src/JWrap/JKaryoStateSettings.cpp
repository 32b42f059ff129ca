// The settings of a state, read and edited.
#include "JWrap/JKaryoState.h"
#include "Transformers/KaryoTransEnhancement.h"
#include "Transformers/KaryoTransKaryotypeLayoutConfig.h"
#include "Transformers/KaryoTransMFISHPixels.h"
#include "Transformers/KaryoTransMFISHTable.h"
#include "Transformers/KaryoTransMicroMove.h"
#include "Transformers/KaryoTransPlaneMeanings.h"
#include "Transformers/KaryoTransReThreshold.h"
#include "Transformers/KaryoTransSplitAllClusters.h"
#include "Utils/KaryoEnhancementKernels.h"

namespace {

/// From this aggression on, re-thresholding also splits every cluster.
constexpr int kMaxAggression = 5;
// The limit is inclusive, so planes 0 to 50 pass. The text of the check in repFilter spells the
// number out and has to change along with this constant.
constexpr int kMaxPlaneIndex = 50;

// Returns the index it checked, so the check can stand inside the argument of a kernel call and is
// sure to run before that call. With 8 filters, 0 to 7 pass.
int CheckedFilter(JNIEnv* env, int filter) {
  kStateUnit.Assert(env, filter >= 0 && filter < KaryoEnhancementKernels::GetNumberOfFilters(),
                    "filterIndex >= 0 && filterIndex < KaryoEnhancementKernels::GetNumberOfFilters()");
  return filter;
}

}  // namespace

// The karyogram.

jint STATE_NATIVE(getKaryotypeLayoutParam)(JNIEnv* env, jobject self, jint param) {
  // The braces turn Java's number into a tag and would not compile if the tag's underlying type
  // were too narrow for a jint.
  return Query(env, self, "getKaryotypeLayoutParam", -1, [&](const KaryoStatePtr& state) {
    return state->KaryotypeLayoutConfig()->Param(KaryoLayoutConfig::ParamTag{param});
  });
}

jobject STATE_NATIVE(repKarotypeLayoutConfigParam)(JNIEnv* env, jobject self, jint param, jint value) {
  return Edit(env, self, "repKarotypeLayoutConfigParam", [&](const KaryoStatePtr& state) {
    const KaryoTransKaryotypeLayoutConfig set(KaryoLayoutConfig::ParamTag{param}, value);
    // A change of the alignment method is followed by a micro move transformer built without
    // arguments, within the same edit, so Java receives one new state for both steps. Other
    // parameters are just set.
    return param == KaryoLayoutConfig::kAlignByMethod ? Apply(state, set, KaryoTransMicroMove())
                                                      : Apply(state, set);
  });
}

// Segmentation.

jint STATE_NATIVE(getAnalysisImageSense)(JNIEnv* env, jobject self) {
  // The int{} gives the lambda an int result, to which the failure value -1 converts.
  return Query(env, self, "getAnalysisImageSense", -1,
               [&](const KaryoStatePtr& state) { return int{state->Metaphase()->AnalysisImageSense()}; });
}

jint STATE_NATIVE(getThresholdLevel)(JNIEnv* env, jobject self) {
  return Query(env, self, "getThresholdLevel", -1,
               [&](const KaryoStatePtr& state) { return state->Metaphase()->ThresholdLevel(); });
}

jint STATE_NATIVE(getThresholdSensibleMin)(JNIEnv* env, jobject self) {
  return Query(env, self, "getThresholdSensibleMin", -1,
               [&](const KaryoStatePtr& state) { return state->Metaphase()->ThresholdSensibleMin(); });
}

jint STATE_NATIVE(getThresholdSensibleMax)(JNIEnv* env, jobject self) {
  return Query(env, self, "getThresholdSensibleMax", -1,
               [&](const KaryoStatePtr& state) { return state->Metaphase()->ThresholdSensibleMax(); });
}

jint STATE_NATIVE(getSegmentationAggressionParameter)(JNIEnv* env, jobject self) {
  return Query(env, self, "getSegmentationAggressionParameter", -1,
               [&](const KaryoStatePtr& state) { return state->Metaphase()->SegmentationAggression(); });
}

// A static native that needs no state. The value it answers is the same constant that
// repReThreshold compares with, so passing it back as the aggression brings on the splitting.
jint STATE_NATIVE(getMaxSegmentationAggression)(JNIEnv* env, jclass) {
  return Guarded(env, "getMaxSegmentationAggression", -1, [&] { return kMaxAggression; });
}

jobject STATE_NATIVE(repReThreshold)(JNIEnv* env, jobject self, jint level, jboolean resegment,
                                     jint aggression) {
  return Edit(env, self, "repReThreshold", [&](const KaryoStatePtr& state) {
    // A negative level selects the constructor that takes neither level nor aggression. Level 120
    // with aggression 3 hands both over; level -1 with aggression 3 hands over just `resegment`.
    const auto threshold =
        level < 0 ? KaryoTransReThreshold(resegment) : KaryoTransReThreshold(level, aggression, resegment);
    // The comparison uses the caller's aggression even when a negative level kept it out of the
    // transformer: level -1 with aggression 5 still splits. Splitting comes second because it
    // works on the clusters that the new threshold leaves.
    return aggression >= kMaxAggression ? Apply(state, threshold, KaryoTransSplitAllClusters())
                                        : Apply(state, threshold);
  });
}

// Enhancement filters.

jint STATE_NATIVE(getNumberOfFilters)(JNIEnv* env, jclass) {
  return Guarded(env, "getNumberOfFilters", -1,
                 [&] { return KaryoEnhancementKernels::GetNumberOfFilters(); });
}

jstring STATE_NATIVE(getFilterName)(JNIEnv* env, jclass, jint filter) {
  return Guarded(env, "getFilterName", nullptr, [&] {
    // The copy into a string ensures the terminating zero that NewStringUTF relies on. If the
    // virtual machine cannot make the Java string, the answer is null with its own exception
    // pending.
    const std::string name(KaryoEnhancementKernels::GetFilterName(CheckedFilter(env, filter)));
    return env->NewStringUTF(name.c_str());
  });
}

// Takes an index below the number of filters, as the other filter natives do, and answers the
// kernel's ID, which is a separate number and need not equal the index.
jint STATE_NATIVE(getFilterID)(JNIEnv* env, jclass, jint filter) {
  return Guarded(env, "getFilterID", -1,
                 [&] { return KaryoEnhancementKernels::GetFilterID(CheckedFilter(env, filter)); });
}

jint STATE_NATIVE(getFilterSize)(JNIEnv* env, jclass, jint filter) {
  return Guarded(env, "getFilterSize", -1,
                 [&] { return KaryoEnhancementKernels::GetFilterSize(CheckedFilter(env, filter)); });
}

jint STATE_NATIVE(getFilterHardness)(JNIEnv* env, jclass, jint filter) {
  return Guarded(env, "getFilterHardness", -1,
                 [&] { return KaryoEnhancementKernels::GetFilterHardness(CheckedFilter(env, filter)); });
}

jint STATE_NATIVE(getPlaneFilterIndex)(JNIEnv* env, jobject self, jint plane) {
  return Query(env, self, "getPlaneFilterIndex", -1,
               [&](const KaryoStatePtr& state) { return state->Metaphase()->PlaneFilterIndex(plane); });
}

jobject STATE_NATIVE(repFilter)(JNIEnv* env, jobject self, jint plane, jint filter) {
  return Guarded(env, "repFilter", self, [&] {
    // The filter is checked while the transformer is being built, so with both arguments out of
    // range the failure names the filter. The plane is checked before anything is applied.
    const KaryoTransEnhancement enhance(plane, CheckedFilter(env, filter));
    kStateUnit.Assert(env, plane >= 0 && plane <= kMaxPlaneIndex, "planeIndex >= 0 && planeIndex <= 50");
    // The state is fetched last, so a bad argument is reported before the wrapper is read.
    return ToJKaryoState(env, Apply(GetNativeKaryoState(env, self), enhance));
  });
}

// M-FISH.

jobject STATE_NATIVE(repPlaneMeanings)(JNIEnv* env, jobject self, jint counterstainPlane,
                                       jintArray jfluorPlanes) {
  return Edit(env, self, "repPlaneMeanings", [&](const KaryoStatePtr& state) {
    // The array has to be tested before CopyOfArray reads it. An empty array passes this test.
    kStateUnit.Assert(env, jfluorPlanes, "jfluorPlanes != NULL");
    // The metaphase itself refuses a plane that the analysis does not have, for every caller.
    return Apply(state, KaryoTransPlaneMeanings(counterstainPlane, CopyOfArray(env, jfluorPlanes)));
  });
}

jobject STATE_NATIVE(repMFISHProtocolTable)(JNIEnv* env, jobject self, jstring jtable) {
  return Guarded(env, "repMFISHProtocolTable", self, [&] {
    // A thrown literal reaches the `const char*` clause of ThrowCurrentFailureToJava, so the Java
    // exception carries just this text, without a unit or line as a failed Assert gives. An empty
    // table is not null and goes on.
    if (!jtable) throw "table is NULL in repMFISHProtocolTable!";
    std::string table;
    JKaryoConv::GetString(env, jtable, table);
    return ToJKaryoState(env, Apply(GetNativeKaryoState(env, self), KaryoTransMFISHTable(table)));
  });
}

jobject STATE_NATIVE(repMFISHPixels)(JNIEnv* env, jobject self, jint method) {
  return Edit(env, self, "repMFISHPixels", [&](const KaryoStatePtr& state) {
    return Apply(state, KaryoTransMFISHPixels(KaryoMFISHAnalysis::MethodTag{method}));
  });
}
