/*
 * Checks the metaphase as a value: its objects and their order, its Rep methods, its caches and
 * its feature normalisation. A Rep method leaves its source as it was and hands on those derived
 * records that the edit cannot have changed. The cache test therefore fills a metaphase first,
 * edits it, then compares which records are shared and whether the answers equal those of a copy
 * without caches. Features are scaled against the chromosomes alone, though any object can be
 * measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "State/KaryoMetaphase.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"

namespace {

using ScaleAndOffset = KaryoMetaphase::ScaleAndOffset;

const std::vector<Rod> kRods{{40, 40, 60, 1}, {100, 40, 50, 2, 5}, {160, 40, 40, 0, 9}, {220, 40, 55, 3, 13}};
constexpr SpreadOptions kStrip{.width = 260, .height = 200};

KaryoMetaphasePtr FourChromosomes() { return SegmentedSpread(kRods, kStrip)->Metaphase(); }

/// The metaphase with one of its objects edited.
template <class Edit>
KaryoMetaphasePtr Edited(const KaryoMetaphasePtr& metaphase, int n, Edit&& edit) {
  // Works on a copy of the list, since the metaphase and its objects are left alone. The index n
  // must be valid.
  std::vector<KaryoSegObjectPtr> objects = metaphase->SegObjects();
  objects[n] = edit(objects[n]);
  return metaphase->RepSegObjects(objects);
}

TEST(KaryoMetaphase, FindsItsObjectsAndOrdersItsChromosomes) {
  std::vector<KaryoSegObjectPtr> objects = FourChromosomes()->SegObjects();
  ASSERT_EQ(objects.size(), 4u);
  const int classes[] = {0, 3, -1, 1};
  // Classes -1, 1, 3 and 0 are expected in that order, so class 0 goes last.
  for (int i = 0; i < 4; ++i) objects[i] = objects[i]->RepKaryClass(classes[i], false);
  // This cluster keeps the token of objects[1]. It counts as selected but is no chromosome, so it
  // is absent from ChromsInOrder, and a search by token returns the earlier object.
  objects.push_back(objects[1]->RepType(KaryoSegObject::kCluster)->RepIsSelected(true));
  const auto metaphase = FourChromosomes()->RepSegObjects(objects);

  EXPECT_EQ(metaphase->ChromsInOrder(), (std::vector{objects[2], objects[3], objects[1], objects[0]}));
  EXPECT_EQ(metaphase->NumSelectedObjects(), 1);
  EXPECT_EQ(metaphase->Object(objects[4]->Token()), objects[1]);
  EXPECT_FALSE(metaphase->Object({}));
  EXPECT_FALSE(metaphase->FindObject({150, 10}));
  // The two metaphases come from separate segmentations; an empty token names no object in either
  // and counts as equal.
  EXPECT_TRUE(metaphase->EqObject({}, *FourChromosomes()));
}

TEST(KaryoMetaphase, IsItsOwnReplacementWhenNothingChanges) {
  // Fixes level and second argument first, so that the same call below has nothing to change.
  const auto metaphase = FourChromosomes()->RepThresholdLevel(40, 2);
  for (const auto& same :
       {metaphase->RepSegObjects(metaphase->SegObjects()), metaphase->RepFilterParams(0, 0),
        metaphase->RepThresholdLevel(40, 2), metaphase->RepDeactivateMFISH(),
        metaphase->RepPlaneMeanings(0, {}), metaphase->RepMFISHTable("no table")})
    EXPECT_EQ(same, metaphase);
  EXPECT_FAILS(metaphase->RepFilterParams(1, 0), "Assertion in KaryoLib: KaryoMetaphase::RepFilterParams");
  EXPECT_FAILS(metaphase->PlaneFilterIndex(-1), "Assertion in KaryoLib: KaryoMetaphase::PlaneFilterIndex");
}

// Caches.

/// Every derived value, by content. Tokens are told by their place.
auto Contents(const KaryoMetaphase& m) {
  std::vector<double> numbers{m.Normaliser("AREA").first};
  for (int number :
       {m.ThresholdLevel(), m.ThresholdSensibleMax(), m.ThresholdDomainArea(), m.MedianAutoObjectArea(),
        m.NumSelectedObjects(), m.MFISHDomain().Area(), m.counterstainPlane().xMin})
    numbers.push_back(number);
  // A candidate also shows the filters and the coding that it took from its metaphase.
  std::vector<std::vector<double>> candidatePixels;
  for (const auto& object : m.AutoUntypedObjects()) {
    numbers.push_back(object->Area());
    numbers.push_back(object->MajorityMFISHClass());
    const ImgCompoundArrayPtr planes = object->MetaImage();
    for (int i = 0; i < planes.Size(); ++i) candidatePixels.push_back(ValueList(planes.Elem(i).Get()));
  }
  for (const auto& object : m.ChromsInOrder())
    numbers.push_back(object->Area() * (object->IsSelected() ? -1 : 1));
  for (KaryoSegObjectTok token : m.SegObjectTokens()) numbers.push_back(m.Object(token)->Area());
  return std::tuple(numbers, candidatePixels, ValueList(m.CorrectedCounterImage().Get()),
                    PixelsOf(m.ThresholdDomain().Get()));
}

/// One letter for each record that the two metaphases share.
std::string Shared(const KaryoMetaphase& a, const KaryoMetaphase& b) {
  const auto same = [&](auto getter, const char* letter) {
    return (a.*getter)() == (b.*getter)() ? letter : ".";
  };
  using M = KaryoMetaphase;
  return std::string(same(&M::RegisteredPlanes, "r")) + same(&M::BackgroundCorrectedMetaphaseImage, "b") +
         same(&M::CorrectedCounterImage, "c") + same(&M::CorrectedCounterHistogram, "h") +
         same(&M::ThresholdDomain, "t") + same(&M::AutoUntypedObjects, "u") + same(&M::MFISHDomain, "d");
}

TEST(KaryoMetaphase, CarriesExactlyTheValidCachesAndAnswersAsIfFresh) {
  const auto select = [](auto& o) { return o->RepIsSelected(true); };
  const auto discard = [](auto& o) { return o->RepType(KaryoSegObject::kOther); };
  const auto reversed = [](auto& m) {
    // Both iterators must belong to one vector, so this needs SegObjects() to return a reference.
    return m->RepSegObjects({m->SegObjects().rbegin(), m->SegObjects().rend()});
  };
  const struct {
    std::function<KaryoMetaphasePtr(const KaryoMetaphasePtr&)> edit;
    const char* shared;
    bool keepsLayout;
  } kCases[] = {
      {[](auto& m) { return m->RepFilterParams(0, 2); }, "rbcht.d", true},
      {[](auto& m) { return m->RepMFISHState(m->MFISHState(), KaryoMFISHAnalysis::kMFISHMidpoint); },
       "rbcht.d", true},
      {[](auto& m) {
         const auto coded = m->RepMFISHState(m->MFISHState(), KaryoMFISHAnalysis::kMFISHMidpoint);
         // The change of coding has already dropped the candidates taken from warm. This makes new
         // ones, so that the change of fluor order has some to drop in turn.
         coded->AutoUntypedObjects();
         return coded->RepPlaneMeanings(5, {1, 0, 2, 3, 4});
       },
       "rbcht.d", true},
      {[](auto& m) { return m->RepAutoReThreshold(); }, "rbchtud", true},
      {[&](auto& m) { return Edited(m, 1, select); }, "rbchtud", true},
      {[&](auto& m) { return Edited(m, 1, discard); }, "rbchtu.", false},
      {reversed, "rbchtu.", false},
      {[](auto& m) { return m->RepThresholdLevel(90, 1); }, "rbch..d", true},
      {[](auto& m) { return m->RepThresholdLevel(40, 3); }, "rbch..d", true},
      {[](auto& m) { return m->RepSegment(); }, "rbch...", false},
      {[](auto& m) {
         return m->RepPlaneMeanings(1, {0, 5, 2, 3, 4});
       },
       "rb....d", true},
      {[](auto& m) { return m->RepMFISHTable("1 0 0 Misfit\n0 0 0 0"); }, ".......", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    const auto warm = SegmentedMFISHSpread(kRods, kStrip)->Metaphase();
    // Must come before the edit: only a filled cache can be handed on, and the same contents are
    // compared again at the end to show that the edit left warm alone.
    const auto before = Contents(*warm);
    const auto edited = c.edit(warm);
    EXPECT_EQ(Shared(*warm, *edited), c.shared);
    EXPECT_EQ(edited->EqObjectsExceptSelection(*warm), c.keepsLayout);

    // A plain copy starts without caches.
    EXPECT_EQ(Contents(*edited), Contents(KaryoMetaphase(*edited)));
    EXPECT_EQ(Contents(*warm), before);
  }
}

TEST(KaryoMetaphase, MergesCachesInBothDirections) {
  const auto older = NewState(PlanesOf(DrawCounterstain(kRods, kStrip)))->Metaphase();
  const auto newer = older->RepFilterParams(0, 1);
  // Filter values do not affect the threshold, so the domain worked out by newer is valid for
  // older too. Holding it here keeps the old record alive, so the one made after the purge cannot
  // have the same address.
  const ImgDomainObjectPtr domain = newer->ThresholdDomain();
  // A null partner is accepted and changes nothing.
  KaryoMetaphase::MergeCache(older, {});
  KaryoMetaphase::MergeCache(older, newer);
  EXPECT_EQ(older->ThresholdDomain(), domain);
  older->PurgeCache();
  EXPECT_NE(older->ThresholdDomain(), domain);
}

// Features.

TEST(KaryoMetaphase, NormalisesByMedianOrStandardScore) {
  // An even count takes the upper median: 300 of 100 to 400. NaN values rank last but still count,
  // so 1, 2, 4, NaN, NaN has the median 4 and the scale 0.25.
  std::vector<double> none, areas{400, 100, 300, 200}, signedValues{-4, 1, -2}, undefined{NAN, 4, NAN, 1, 2};
  EXPECT_EQ(KaryoMetaphase::MedianValueNormaliser(areas), ScaleAndOffset(1 / 300.0, 0));
  EXPECT_EQ(KaryoMetaphase::MedianAbsValNormaliser(signedValues), ScaleAndOffset(0.5, 0));
  EXPECT_EQ(KaryoMetaphase::MedianAbsValNormaliser(undefined), ScaleAndOffset(0.25, 0));
  // The deviation divides by n - 1: for 1, 2, 3 it is 1, with the mean 2 as negative offset. A
  // single value has no such deviation and gets the neutral pair (1, 0), as empty input does.
  EXPECT_EQ(KaryoMetaphase::GaussianNormaliser({1, 2, 3}), ScaleAndOffset(1, -2));
  EXPECT_EQ(KaryoMetaphase::MedianValueNormaliser(none), ScaleAndOffset(1, 0));
  EXPECT_EQ(KaryoMetaphase::MedianAbsValNormaliser(none), ScaleAndOffset(1, 0));
  EXPECT_EQ(KaryoMetaphase::GaussianNormaliser({5}), ScaleAndOffset(1, 0));
}

TEST(KaryoMetaphase, NormalisesAnyObjectAgainstTheChromosomes) {
  const auto metaphase =
      Edited(FourChromosomes(), 0, [](auto& o) { return o->RepType(KaryoSegObject::kOther); });
  const auto expectFeature = [&](const std::string& name, bool gaussian, auto measure) {
    std::vector<double> raw;
    // The chromosomes are measured with the flag false even though the object below is measured
    // with true, so the reference does not depend on the direction asked for.
    for (const auto& chromosome : metaphase->ChromsInOrder()) raw.push_back(measure(*chromosome, false));
    const auto [scale, offset] =
        gaussian ? KaryoMetaphase::GaussianNormaliser(raw) : KaryoMetaphase::MedianAbsValNormaliser(raw);
    double value = 0;
    metaphase->NthChromNormalisedFeatures({name}, &value, 0, true);
    // Object 0 is of type kOther, so it adds nothing to raw and is still normalised. The offset is
    // added before scaling.
    EXPECT_DOUBLE_EQ(value, (measure(*metaphase->SegObjects()[0], true) + offset) * scale) << name;
  };
  expectFeature("AREA", false, [](auto& o, bool) { return o.Area(); });
  expectFeature("CVHP", false, [](auto& o, bool) { return o.PerimeterConvexHull(); });
  expectFeature("NSSD", true, [](auto& o, bool) { return o.NSSD(); });
  for (int n = 1; n <= KaryoSegObject::kMaxWDDOrder; ++n) {
    const std::string digit = std::to_string(n);
    // Even orders use the standard score, odd ones the median of absolute values.
    expectFeature("DPWDD" + digit, n % 2 == 0, [&](auto& o, bool back) { return o.DPWDD(n, back); });
    expectFeature("MPWDD" + digit, n % 2 == 0, [&](auto& o, bool back) { return o.MPWDD(n, back); });
    expectFeature("DDWDD" + digit, n % 2 == 0, [&](auto& o, bool back) { return o.DDWDD(n, back); });
  }

  // The four objects have indices 0 to 3. The name "area" is unknown as well, names being
  // case-sensitive, so these failures show that the index is checked first.
  for (int n : {-1, 4})
    EXPECT_FAILS(metaphase->NthChromNormalisedFeature("area", n, false), "Object index out of range");
  EXPECT_FAILS(metaphase->NthChromNormalisedFeature("area", 0, false), "Feature not known");
  // An unknown name is refused even with no chromosomes to measure, but the raw values are then
  // simply an empty list.
  EXPECT_FAILS(metaphase->RepSegObjects({})->Normaliser("DPWDD7"), "Feature not known");
  EXPECT_TRUE(metaphase->RepSegObjects({})->AllRawFeatureValues("DPWDD7").empty());
}

}  // namespace
