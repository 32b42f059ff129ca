/*
 * Checks the M-FISH side of a metaphase: which probe table it takes, which planes serve as
 * counterstain and fluors, how planes are registered and how chromosomes get their class. A
 * metaphase is changed through Rep methods that return a new one, or the same pointer when nothing
 * changes, and many checks rest on that identity. Derived images are worked out on request, so
 * some tests call a getter just to see that accepted settings can be used.
 */
#include <gtest/gtest.h>

#include "State/KaryoMetaphase.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"

namespace {

const std::vector<Rod> kRods{
    {40, 40, 60, 1, 1}, {100, 90, 50, 2, 2}, {160, 40, 40, 0, 10}, {60, 130, 55, 3, 16}};
constexpr SpreadOptions kField{.width = 200, .height = 180};

// The 0 that ends the header is the table's MaxAutoAlignment, which turns registration off. The
// four-fluor table leaves that field out.
const std::string kFiveFluors = "5 1 1 Own 0\n0 0 00000 0\n1 1 01000 1";
const std::string kFourFluors = "4 1 1 Own\n0 0 0000 0\n1 1 0100 1";

KaryoMetaphasePtr Metaphase(int numPlanes, const std::string* table = nullptr,
                            KaryoMetaphase::ImageSenseTag sense = KaryoMetaphase::kDarkBackground) {
  std::vector<Object> planes = DrawMFISHPlanes(kRods, kField);
  // Cuts the drawn planes down to the first numPlanes. A number above what was drawn would add
  // default-made objects instead.
  planes.resize(numPlanes);
  return NewState(PlanesOf(planes), sense, table)->Metaphase();
}

bool HasMeanings(const KaryoMetaphasePtr& metaphase, int counterstain, const std::vector<int>& fluorPlanes) {
  // Setting the meanings that are already in force returns the same pointer, so identity tells
  // whether they match.
  return metaphase->RepPlaneMeanings(counterstain, fluorPlanes) == metaphase;
}

TEST(KaryoMetaphaseMFISH, ChoosesATableThatFitsThePlanes) {
  const struct {
    int numPlanes;
    const std::string* text;
    const char* probeSet;
    int counterstain;
    std::vector<int> fluorPlanes;
  } kCases[] = {{6, nullptr, "Standard5Fluor", 5, {0, 1, 2, 3, 4}},
                {6, &kFourFluors, "Standard5Fluor", 5, {0, 1, 2, 3, 4}},
                {6, &kFiveFluors, "Own", 0, {1, 2, 3, 4, 5}},
                {3, &kFiveFluors, "Dummy probe set", 0, {1, 2}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    const auto metaphase = Metaphase(c.numPlanes, c.text);
    EXPECT_EQ(metaphase->MFISHTable()->ProbeSetName(), c.probeSet);
    EXPECT_EQ(metaphase->MFISHState()->NumFluors(), c.numPlanes - 1);
    EXPECT_TRUE(HasMeanings(metaphase, c.counterstain, c.fluorPlanes));
  }
}

TEST(KaryoMetaphaseMFISH, HasNoAnalysisOutsideItsMode) {
  for (const auto& metaphase :
       {Metaphase(2), Metaphase(6, nullptr, KaryoMetaphase::kDarkBackgroundNoMFISH)}) {
    EXPECT_FALSE(metaphase->MFISHTable());
    EXPECT_FALSE(metaphase->MFISHState());
    EXPECT_FAILS(metaphase->MFISHCodingImage(), "Null");
  }
  EXPECT_FAILS(
      Metaphase(6, nullptr, KaryoMetaphase::kBrightBackground)->MFISHCodingImage(),
      "Assertion in KaryoLib: KaryoMetaphase::BackgroundCorrectedMetaphaseImage - background-high image");
}

TEST(KaryoMetaphaseMFISH, RebuildsTheFluorListOnlyWhenANewTableMovesTheCounterstain) {
  const auto own = Metaphase(6, &kFiveFluors);
  // The four-fluor text does not fit, so the standard table comes in and moves the counterstain
  // from plane 0 to 5. The old list {1, 2, 3, 4, 5} would then contain the counterstain, so it is
  // built anew.
  const auto standard = own->RepMFISHTable(kFourFluors);
  EXPECT_TRUE(HasMeanings(standard, 5, {0, 1, 2, 3, 4}));
  EXPECT_NE(standard->MFISHState(), own->MFISHState());

  const auto swapped = standard->RepPlaneMeanings(5, {1, 0, 2, 3, 4});
  // The counterstain is on plane 5 already and both texts leave it there, so the swapped fluor
  // order survives.
  EXPECT_TRUE(HasMeanings(swapped->RepMFISHTable(kFourFluors), 5, {1, 0, 2, 3, 4}));
  EXPECT_TRUE(HasMeanings(swapped->RepMFISHTable(kFiveFluors), 5, {1, 0, 2, 3, 4}));
  EXPECT_THROW(own->RepMFISHTable("no table"), const char*);
}

TEST(KaryoMetaphaseMFISH, RefusesPlaneMeaningsThatNameNoPlane) {
  const auto one = Metaphase(1);
  const auto mfish = Metaphase(3);
  const auto plain = Metaphase(6, nullptr, KaryoMetaphase::kDarkBackgroundNoMFISH);
  // The counterstain is checked before the fluors, and the first bad fluor in list order is the
  // one named: {1, 5, -2} reports 5. Repeated planes are accepted. Without an analysis the list
  // may have any of the lengths tried here, but with one a list shorter than its fluors fails an
  // assertion.
  const struct {
    const KaryoMetaphasePtr& metaphase;
    int counterstain;
    std::vector<int> fluorPlanes;
    std::string refusal;  // Empty when the meanings are taken.
  } kCases[] = {
      {one, 2, {0}, "Counterstain plane 2 lies outside the 1 plane of the analysis"},
      {one, -1, {}, "Counterstain plane -1 lies outside the 1 plane of the analysis"},
      {one, 0, {1}, "Fluor plane 1 lies outside the 1 plane of the analysis"},
      {one, 0, {0, -1}, "Fluor plane -1 lies outside the 1 plane of the analysis"},
      {one, 0, {0, 0}, ""},
      {mfish, 3, {1, 2}, "Counterstain plane 3 lies outside the 3 planes of the analysis"},
      {mfish, -1, {7}, "Counterstain plane -1 lies outside the 3 planes of the analysis"},
      {mfish, 0, {1, 3}, "Fluor plane 3 lies outside the 3 planes of the analysis"},
      {mfish, 0, {-1, 2}, "Fluor plane -1 lies outside the 3 planes of the analysis"},
      {mfish, 0, {1, 5, -2}, "Fluor plane 5 lies outside the 3 planes of the analysis"},
      {mfish, 0, {1}, kAssertionFailed},  // A fluor without a plane.
      {mfish, 2, {1, 0}, ""},
      {plain, 0, {1, 2, 3, 4, 7}, "Fluor plane 7 lies outside the 6 planes of the analysis"},
      {plain, 6, {}, "Counterstain plane 6 lies outside the 6 planes of the analysis"},
      {plain, 5, {0, 1, 2, 3, 4}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    if (!c.refusal.empty()) {
      EXPECT_FAILS(c.metaphase->RepPlaneMeanings(c.counterstain, c.fluorPlanes), c.refusal);
      continue;
    }
    const auto taken = c.metaphase->RepPlaneMeanings(c.counterstain, c.fluorPlanes);
    EXPECT_NE(taken, c.metaphase);
    EXPECT_TRUE(HasMeanings(taken, c.counterstain, c.fluorPlanes));
    // Thrown gives an empty string when nothing is thrown, so this shows that the accepted
    // meanings also work once a plane is asked for.
    EXPECT_EQ(Thrown([&] { taken->counterstainPlane(); }), "");
  }

  // A new counterstain alone keeps the analysis.
  const auto moved = mfish->RepPlaneMeanings(2, {1, 2});
  EXPECT_EQ(moved->MFISHState(), mfish->MFISHState());
  EXPECT_EQ(Thrown([&] { moved->ThresholdLevel(); }), "");
}

TEST(KaryoMetaphaseMFISH, RegistersThePlanesUnlessTheTableForbidsIt) {
  std::vector<Object> planes;
  for (int i = 0; i < 6; ++i) {
    std::vector<Rod> rods = kRods;
    for (Rod& rod : rods) rod.y += i == 5 ? 3 : 0;
    planes.push_back(DrawCounterstain(rods, kField));
  }
  const auto metaphase = NewState(PlanesOf(planes))->Metaphase();
  EXPECT_EQ(metaphase->counterstainPlane(), (ImgIBox2{0, -3, 199, 176}));
  EXPECT_EQ(ImgRectangularImagePtr(metaphase->AlignedImage().Elem(5)).Box(), (ImgIBox2{50, 0, 249, 179}));

  // With a MaxAutoAlignment of 0 the registered planes are the background-corrected ones
  // themselves, not a shifted copy.
  const auto unaligned = metaphase->RepMFISHTable(kFiveFluors);
  EXPECT_EQ(unaligned->RegisteredPlanes(), unaligned->BackgroundCorrectedMetaphaseImage());
}

TEST(KaryoMetaphaseMFISH, CodesTheSegmentedChromosomes) {
  const auto state = SegmentedMFISHSpread(kRods, kField);
  const auto blank = state->Metaphase();
  const auto coded = blank->RepMFISHState(blank->MFISHState(), KaryoMFISHAnalysis::kMFISHMidpoint);
  // Two calls must give the same image, so it is kept after the first one.
  EXPECT_EQ(coded->MFISHCodingImage(), coded->MFISHCodingImage());
  for (const Rod& rod : kRods) {
    EXPECT_EQ(ObjectAt(state, rod)->MajorityMFISHClass(), 0);
    // An object takes its class from the metaphase that makes it, so the domain goes through coded
    // again; the object in state still says 0.
    EXPECT_EQ(coded->NewObject(ObjectAt(state, rod)->MetaDomain())->MajorityMFISHClass(), rod.karyotypeClass);
  }
  EXPECT_EQ(coded->RepDeactivateMFISH()->MFISHCodingImage(), blank->MFISHCodingImage());

  const auto debris = blank->SegObjects()[0]->RepType(KaryoSegObject::kOther);
  // The M-FISH domain is built from chromosomes, so a lone object of type kOther leaves it empty.
  EXPECT_TRUE(blank->RepSegObjects({debris})->MFISHDomain().IsEmpty());
}

}  // namespace
