/*
 * Checks KaryoSegObject through its Rep methods, which return the object itself when nothing
 * changes or the edit is refused, and an edited copy otherwise; comparing handles tells the two
 * apart. Contents reads the derived values and so fills the caches, after which Shared shows the
 * cached records an edit passed on. Further tests compare the upright frame with a reference built
 * from ImageLib calls, and check hit tests, codes and profile measures on inputs small enough to
 * work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "State/KaryoOverlay.h"
#include "State/KaryoSegObject.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Profile.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"

namespace {

using std::numbers::pi;
using Edit = std::function<KaryoSegObjectPtr(const KaryoSegObjectPtr&)>;

/// A bent shape over noise, the same at every call.
KaryoSegObjectPtr Hook() {
  return ObjectOver(
      Shape({"####......", "#####.....", ".#####....", "..######..", "....######", ".....#####"}, 4, 5),
      Random(1).Image({0, 0, 19, 15}, IMG_GREY_SHORT, 20, 200));
}

ImgRectangularImagePtr Coding(unsigned seed) {
  return ImgRectangularImagePtr(Random(seed).Image({0, 0, 19, 15}, IMG_GREY_UBYTE, 0, 3).Get());
}

TEST(KaryoSegObject, ClassifiesUnlessLockedOrUnchanged) {
  const struct {
    int fromClass;
    bool locked;
    int toClass;
    bool lock, copies, endsLocked;
  } kCases[] = {{0, false, 0, true, true, false},   {3, true, 0, true, true, false},
                {3, false, 5, false, true, false},  {3, false, -1, true, true, true},
                {3, true, 5, false, false, true},   {3, true, 5, true, true, true},
                {3, false, 3, false, false, false}, {3, true, 3, false, false, true},
                {3, true, 3, true, false, true},    {3, false, 3, true, true, true}};
  // A locked object refuses another class, except 0, which also unlocks it: from 3 locked, 5
  // returns the same object but 0 makes a copy. A lock requested together with class 0 does not
  // take hold. Asking for the present class copies only when it asks for a lock that is not there
  // yet.
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    // Rank and type are set last because a successful RepKaryClass resets the rank to 0 and makes
    // a chromosome of the cluster unless the new class is 0.
    const auto before =
        Hook()->RepKaryClass(c.fromClass, c.locked)->RepKaryRank(2)->RepType(KaryoSegObject::kCluster);
    const auto after = before->RepKaryClass(c.toClass, c.lock);
    ASSERT_EQ(after != before, c.copies);
    EXPECT_EQ(after->ClassificationLocked(), c.endsLocked);
    if (!c.copies) continue;
    EXPECT_EQ(after->KaryClass(), c.toClass);
    EXPECT_EQ(after->KaryRank(), 0);
    EXPECT_EQ(after->Type(), c.toClass ? KaryoSegObject::kChromosome : KaryoSegObject::kCluster);
  }
}

TEST(KaryoSegObject, IsItsOwnReplacementWhenNothingChanges) {
  // With false as second argument an angle is set only if none was set before, so
  // RepRotationAngle(2, false) below changes nothing. RepRotationAngle(1, true) changes nothing
  // because the angle is already 1.
  const auto object = Hook()->RepRotationAngle(1, false);
  for (const auto& same :
       {object->RepMetaDomain(object->MetaDomain()), object->RepIsSelected(false), object->RepKaryRank(0),
        object->RepRotationAngle(2, false), object->RepRotationAngle(1, true),
        object->RepType(object->Type()), object->RepModalType(KaryoSegObject::kModalNone),
        object->RepMicroMove({0, 0}), object->RepResetMicroMove(), object->RepFilterParams(0, 0),
        object->RepAllFilterParams({0}), object->RepMFISHMetaphaseCoding({})})
    EXPECT_EQ(same, object);
  EXPECT_FAILS(object->RepFilterParams(1, 0), kAssertionFailed);
}

TEST(KaryoSegObject, RefusesToMakeAChromosomeOfAHugeObject) {
  const Object image = Image(IMG_GREY_SHORT, {{0}});
  // The rectangle runs from column 1 to column area, both included, so it has exactly that many
  // pixels. 50000 may still become a chromosome; 50001 gets the same object back.
  for (int area : {50000, 50001}) {
    const auto other = ObjectOver(Rectangle({1, 0, area, 0}), image)->RepType(KaryoSegObject::kOther);
    EXPECT_EQ(other->RepType(KaryoSegObject::kChromosome) == other, area > 50000);
  }
}

TEST(KaryoSegObject, WrapsAnyFiniteAngleAndRefusesTheRest) {
  const auto object = Hook();
  EXPECT_EQ(object->RepRotationAngle(4, false)->RotationAngle(), static_cast<float>(4 - 2 * pi));
  // The float nearest to pi is about 3.14159274, slightly more than the double, so it must come
  // back as about -3.1415925. At -3e38, adding single turns would be lost in rounding and never
  // reach the range.
  for (float angle : {-20.0f, static_cast<float>(pi), 1e9f, -3e38f}) {
    const double wrapped = object->RepRotationAngle(angle, true)->RotationAngle();
    EXPECT_LE(std::abs(wrapped), pi) << angle;
    EXPECT_NEAR(std::remainder(wrapped - std::remainder(angle, 2 * pi), 2 * pi), 0, 1e-5) << angle;
  }
  for (float angle : {NAN, INFINITY, -INFINITY})
    EXPECT_FAILS(object->RepRotationAngle(angle, true), kAssertionFailed);
}

TEST(KaryoSegObject, AddsUpMicroMovesWithinALimit) {
  const auto moved = Hook()->RepMicroMove({2, -3})->RepMicroMove({2, -3});
  EXPECT_EQ(moved->MicroMove(), (ImgIVertex2{4, -6}));
  EXPECT_EQ(moved->RepResetMicroMove()->MicroMove(), (ImgIVertex2{0, 0}));
  // The limit applies to the sum. The object already stands at 4 and -6, so kMaxMicroMove goes
  // beyond it, and adding INT_MAX or INT_MIN would overflow an int.
  for (ImgIVertex2 delta : {ImgIVertex2{INT_MAX, 0}, {0, INT_MIN}, {KaryoSegObject::kMaxMicroMove, 0}})
    EXPECT_FAILS(moved->RepMicroMove(delta), kAssertionFailed);
}

TEST(KaryoSegObject, MeasuresAndHitsItsDomain) {
  const auto object = ObjectOver(Shape({"#..", "#..", "###"}, 1, 0),
                                 Image(IMG_GREY_SHORT, {{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}}));
  EXPECT_EQ(object->Area(), 5);
  // The hull joins the pixels (1, 0), (1, 2) and (3, 2). Pixel (2, 1) lies on its slanting side
  // and counts, which makes 6, and the sides are 2, 2 and sqrt(8).
  EXPECT_EQ(object->AreaConvexHull(), 6);
  EXPECT_DOUBLE_EQ(object->PerimeterConvexHull(), 4 + std::sqrt(8));
  EXPECT_EQ(ValueList(object->AnalysisImage().Get()), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ValueList(object->MetaImage().Elem(0).Get()), (std::vector<double>{1, 4, 7, 8, 9}));

  EXPECT_TRUE(object->Hit(ImgFVertex2{.vtY = 1.5f, .vtX = 3}));
  EXPECT_FALSE(object->Hit(ImgIBox2{2, 0, 9, 1}));
  ImgPolygonPtr stroke(2);
  EXPECT_FALSE(object->Hit(stroke));
  stroke.SetPoint(1, 2, 2);
  EXPECT_TRUE(object->Hit(stroke));
}

// Caches.

/// Every derived value, by content.
auto Contents(const KaryoSegObject& o) {
  // The factor 1.0 is needed because a braced list of doubles does not accept an int variable or
  // result without a cast.
  std::vector<double> numbers{1.0 * o.Area(),
                              1.0 * o.AreaConvexHull(),
                              o.PerimeterConvexHull(),
                              o.RotationAngle(),
                              o.RotationTransform()->matrix[0][0],
                              o.NSSD(),
                              o.MPWDD(1, false),
                              1.0 * o.MajorityMFISHClass()};
  return std::tuple(numbers, PixelsOf(o.MetaBoundary().ToDomain().Get()), PixelsOf(o.UprightDomain().Get()),
                    PixelsOf(o.UprightBoundary().ToDomain().Get()), ValuesOf(o.UprightImage().Elem(0).Get()),
                    ValuesOf(o.UprightImageRect().Elem(0).Get()), ValuesOf(o.UprightAnalysisImage().Get()),
                    ValuesOf(o.UprightMFISHImageRect().Get()));
}

/// One letter for each record that the two objects share.
std::string Shared(const KaryoSegObject& a, const KaryoSegObject& b) {
  const auto same = [&](auto getter, const char* letter) {
    return (a.*getter)() == (b.*getter)() ? letter : ".";
  };
  using O = KaryoSegObject;
  return std::string(same(&O::ConvexHull, "h")) + same(&O::MetaBoundary, "b") +
         same(&O::RotationTransform, "t") + same(&O::UprightDomain, "d") + same(&O::UprightBoundary, "o") +
         same(&O::UprightAnalysisImage, "a") + same(&O::ShapeProfile, "s") + same(&O::BandingProfile, "p") +
         same(&O::UprightImage, "i") + same(&O::UprightImageRect, "r") + same(&O::UprightMFISHImageRect, "m");
}

TEST(KaryoSegObject, CarriesExactlyTheValidCachesAndAnswersAsIfFresh) {
  const ImgDomainObjectPtr wedge(Shape({"##...", "####.", "#####"}, 2, 2).Get());
  const struct {
    Edit edit;
    // One place per record, in the order of Shared. The hull and the boundary, h and b, belong to
    // the metaphase and survive a flip or a new angle, while upright records do not. A filter
    // drops the upright images i and r but keeps the analysis image and the profiles. A new domain
    // drops everything.
    const char* shared;
    // Expected from EqEverythingExceptSelection, which also treats a flip and new filter
    // parameters as equal.
    bool keepsLayout;
  } kCases[] = {
      {[](auto& o) { return o->RepIsSelected(true); }, "hbtdoaspir.", true},
      {[](auto& o) { return o->RepKaryClass(4, true); }, "hbtdoaspir.", false},
      {[](auto& o) { return o->RepKaryRank(4); }, "hbtdoaspir.", false},
      {[](auto& o) { return o->RepType(KaryoSegObject::kOther); }, "hbtdoaspir.", false},
      {[](auto& o) { return o->RepModalType(KaryoSegObject::kModalChosen); }, "hbtdoaspir.", false},
      {[](auto& o) {
         return o->RepMicroMove({1, 0});
       },
       "hbtdoaspir.", false},
      {[](auto& o) { return o->RepMFISHMetaphaseCoding(Coding(2)); }, "hbtdoaspir.", false},
      {[](auto& o) { return o->RepFilterParams(0, 3); }, "hbtdoasp...", true},
      {[](auto& o) { return o->RepHorizontalFlip(); }, "hb.........", true},
      {[](auto& o) { return o->RepRotationAngle(0.3f, true); }, "hb.........", false},
      {[&](auto& o) { return o->RepMetaDomain(wedge); }, "...........", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    // Contents has to run before the edit, since empty caches would leave nothing to carry over.
    const auto warm = Hook()->RepMFISHMetaphaseCoding(Coding(1));
    const auto before = Contents(*warm);
    const auto edited = c.edit(warm);
    EXPECT_EQ(Shared(*warm, *edited), c.shared);
    // The same edit on an object with cold caches gives the reference, so a stale record carried
    // over by mistake shows up as a difference.
    EXPECT_EQ(Contents(*edited), Contents(*c.edit(Hook()->RepMFISHMetaphaseCoding(Coding(1)))));
    EXPECT_EQ(edited->Token(), warm->Token());
    EXPECT_EQ(edited->EqEverythingExceptSelection(*warm), c.keepsLayout);

    warm->PurgeCache();
    EXPECT_EQ(Contents(*warm), before);
  }
}

// The upright frame.

TEST(KaryoSegObject, StandsUprightWithTheCentromereInTheUpperHalf) {
  for (double angle = 0; angle < 2 * pi; angle += pi / 8) {
    SCOPED_TRACE(angle);
    const Rod rod{60, 60, 90, angle, 4};
    const auto object = ObjectAt(SegmentedSpread({rod}, {.width = 400, .height = 120}), rod);
    ASSERT_TRUE(object);
    // The sum is compared modulo a full turn, not a half turn. A rod standing upside down would
    // fill much the same box but be off by pi here. A rod at pi / 4 needs a rotation of about pi /
    // 4.
    EXPECT_NEAR(std::remainder(angle + object->RotationAngle() - pi / 2, 2 * pi), 0, 0.05);
    const ImgIBox2 box = object->UprightBBox();
    EXPECT_EQ(box.xMin, 0);
    EXPECT_EQ(box.yMin, 0);
    EXPECT_NEAR(box.Height(), rod.length, 3);
    EXPECT_NEAR(box.Width(), rod.width, 4);
  }
}

TEST(KaryoSegObject, TurnsItsImagesAsTheImageLayerDoes) {
  Random random(2);
  for (int trial = 0; trial < 200; ++trial) {
    SCOPED_TRACE(trial);
    // Some shapes leave the image, and small angles count as shifts.
    const Object image = random.Image({-10, -10, 20, 20}, IMG_GREY_SHORT);
    auto object = ObjectOver(random.Shape({-12, -3, random.Int(0, 24), 9}), image);
    if (object->Area() < 40) continue;
    // Remainder 0 keeps the automatic angle. As 3 and 4 have no common factor, all three kinds of
    // angle meet both flipped and unflipped objects within 12 trials.
    if (trial % 3) object = object->RepRotationAngle(trial % 3 == 1 ? random.Real(-4, 4) : 0.001, true);
    if (trial % 4 == 0) object = object->RepHorizontalFlip();

    // The reference uses the object's own RotationTransform, so that transform has to include the
    // flip as well.
    const ImgObjectPtr source = KaryoOverlay(object->MetaDomain(), ImgRectangularImagePtr(image.Get()));
    const Object turned = ImgTry(ImgAffineTransformObj, source.Get(), object->RotationTransform().Get(),
                                 IMG_INTERPOLATION_LINEAR);
    const ImgObjectPtr atOrigin = KaryoImgUtils::ShiftToOrigin(turned.Get());
    ASSERT_EQ(ValuesOf(object->UprightAnalysisImage().Get()), ValuesOf(turned.Get()));
    ASSERT_EQ(ValuesOf(object->UprightImage().Elem(0).Get()), ValuesOf(atOrigin.Get()));
    ASSERT_EQ(PixelsOf(object->UprightDomain().Get()), PixelsOf(atOrigin.Get()));
  }
}

TEST(KaryoSegObject, ClampsItsUprightImageWithoutWritingToThePlane) {
  const Object image = Image(IMG_GREY_SHORT, {{9, -5, 300}, {9, 1, 2}});
  const auto object = ObjectOver(Rectangle({1, 0, 2, 1}), image)->RepRotationAngle(0, true);
  EXPECT_EQ(ValueList(object->UprightImageRect().Elem(0).Get()), (std::vector<double>{0, 255, 1, 2}));
  EXPECT_EQ(ValueList(object->RepHorizontalFlip()->UprightImageRect().Elem(0).Get()),
            (std::vector<double>{255, 0, 2, 1}));
  EXPECT_EQ(ValueList(image.Get()), (std::vector<double>{9, -5, 300, 9, 1, 2}));
}

TEST(KaryoSegObject, NeedsAHullOnlyForTheAutomaticAngle) {
  // Three pixels in a row have a hull without area, so the automatic angle fails. Once an angle is
  // given the hull is not consulted.
  const auto line = ObjectOver(Shape({"###"}), Image(IMG_GREY_SHORT, {{1, 2, 3}}));
  EXPECT_FAILS(line->UprightBBox(), "ImageLib error 67");
  EXPECT_EQ(line->RepRotationAngle(0, false)->UprightBBox(), (ImgIBox2{0, 0, 2, 0}));
}

TEST(KaryoSegObject, ReadsItsCodesUnblended) {
  const auto plain =
      ObjectOver(Rectangle({0, 0, 2, 1}), Image(IMG_GREY_SHORT, {{0}}))->RepRotationAngle(0.7f, true);
  EXPECT_FAILS(plain->MajorityMFISHClass(), "Null");
  EXPECT_FAILS(plain->UprightMFISHImageRect(),
               "Assertion in KaryoLib: KaryoSegObject::UprightMFISHImageRect");
  EXPECT_FAILS(plain->UprightMFISHImage(), "Assertion in KaryoLib: KaryoSegObject::UprightMFISHImage A");

  const auto coded = [&](const std::vector<std::vector<double>>& codes) {
    return plain->RepMFISHMetaphaseCoding(ImgRectangularImagePtr(Image(IMG_GREY_UBYTE, codes).Get()));
  };
  // Inside the 3 x 2 rectangle 50 and 30 have three pixels each, and the lower code wins. Counting
  // column 3, which lies outside, would make it 50.
  const auto tie = coded({{50, 50, 50, 50}, {30, 30, 30, 50}});
  EXPECT_EQ(tie->MajorityMFISHClass(), 30);
  for (double code : ValueList(tie->UprightMFISHImageRect().Get()))
    EXPECT_TRUE(code == 0 || code == 30 || code == 50);
  EXPECT_EQ(coded({{255, 255, 255}, {255, 1, 1}})->MajorityMFISHClass(), 255);
  // The coding covers two of the six pixels. The other four count as 0 and outvote the 7s.
  EXPECT_EQ(coded({{7, 7}})->MajorityMFISHClass(), 0);
}

// Profiles.

TEST(KaryoSegObject, WeighsAProfileByATriangleWave) {
  // The result is the average weight, with the profile's values as shares. For order 1 the weight
  // rises from -0.5 at the first value; for order 2 both ends weigh -0.5; for order 6 every second
  // of seven values weighs 0.5.
  EXPECT_EQ(KaryoSegObject::WDD(1, false, Profile({1, 0, 0, 0, 0})), -0.5);
  EXPECT_EQ(KaryoSegObject::WDD(2, false, Profile({2, 0, 2})), -0.5);
  EXPECT_EQ(KaryoSegObject::WDD(6, false, Profile({0, 1, 0, 1, 0, 1, 0})), 0.5);
  // GWDD weighs the steps between neighbours. The step from 4 to 2 has size 2 and weight -0.25,
  // midway between -0.5 and 0, and the sum of the values is 8.
  EXPECT_EQ(KaryoSegObject::GWDD(1, false, Profile({4, 2, 2})), -0.25 * 2 / 8);
  EXPECT_TRUE(std::isnan(KaryoSegObject::WDD(1, false, Profile({3}))));
  EXPECT_EQ(KaryoSegObject::GWDD(1, false, Profile({3})), 0);
  EXPECT_FAILS(KaryoSegObject::WDD(7, false, Profile({1, 2})), kAssertionFailed);

  const std::vector<float> values{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5};
  const ImgHistogramPtr backwards = Profile({values.rbegin(), values.rend()});
  for (int order = 1; order <= KaryoSegObject::kMaxWDDOrder; ++order) {
    // Passing true must equal reading the profile from its other end. The tolerance allows for
    // terms added in another order.
    for (auto measure : {KaryoSegObject::WDD, KaryoSegObject::GWDD})
      EXPECT_NEAR(measure(order, true, Profile(values)), measure(order, false, backwards), 1e-12) << order;
  }
}

TEST(KaryoSegObject, MeasuresTheRoughnessOfItsBanding) {
  const auto object = ObjectOver(Rectangle({0, 0, 1, 1}), Image(IMG_GREY_SHORT, {{1, 0}, {1, 2}}));
  EXPECT_EQ(object->RepRotationAngle(0, true)->NSSD(), 0.5);
}

}  // namespace
