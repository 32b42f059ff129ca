/*
 * Checks the way from a counterstain plane to typed objects: background correction, threshold,
 * split into candidates, then objects with a type. Drawn spreads with known rods test polarity,
 * grey type and typing, small hand-made pixel sets test the limits of single steps, and real
 * spreads are held against figures from an independent model. RepSegment turns the threshold
 * result into the metaphase's objects, while NewObject makes one object from a domain without
 * adding it.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "ImageLib/Img/Model/ImgMeasure.h"
#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "State/KaryoMetaphase.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"
#include "support/engine/RealSpreads.h"

namespace {

/// A metaphase that is to be thresholded at exactly the given pixels, without morphology.
KaryoMetaphasePtr Stained(const PixelSet& pixels, int width, int height) {
  std::vector lines(height, std::vector<double>(width));
  // A pixel is line first, then column, and must lie within width by height because the index is
  // not checked. The value 100 equals the level set below, and a pixel at the level counts as
  // stained.
  for (auto [line, column] : pixels) lines[line][column] = 100;
  return NewState(PlanesOf(Image(IMG_GREY_SHORT, lines)))->Metaphase()->RepThresholdLevel(100, 0);
}

TEST(KaryoMetaphaseSegmentation, FindsEveryChromosomeInEitherSenseAndGreyType) {
  const std::vector<Rod> rods = MaleCell(kSmallSpread);
  const auto reference = SegmentedSpread(rods);
  for (bool bright : {false, true}) {
    for (ImgGreyType type : {IMG_GREY_SHORT, IMG_GREY_UBYTE}) {
      SpreadOptions options = kSmallSpread;
      options.bright = bright;
      options.greyType = type;
      const auto state = SegmentedSpread(rods, options);
      ASSERT_EQ(state->ChromsInOrder().size(), rods.size());
      EXPECT_EQ(state->NumSegObjects(), 46);
      EXPECT_EQ(ImgPixelAs<int>(ImgTry(ImgGetBackground, state->Metaphase()->CorrectedCounterImage().Get())),
                0);
      // Objects are matched by rod, not by position in the list, and must agree pixel for pixel,
      // so neither polarity nor grey type may shift an outline.
      for (const Rod& rod : rods)
        EXPECT_EQ(PixelsOf(ObjectAt(state, rod)->MetaDomain().Get()),
                  PixelsOf(ObjectAt(reference, rod)->MetaDomain().Get()));
    }
  }
}

TEST(KaryoMetaphaseSegmentation, TypesClustersDebrisAndBlobs) {
  const SpreadOptions options{.width = 900, .height = 480};
  std::vector<Rod> rods = MaleCell(kSmallSpread);
  const Rod cross{760, 80, 70, 0.4, 1, 10}, debris{760, 200, 6, 0, 1, 6}, blob{760, 330, 110, 0, 1, 38};
  // The second rod has the same centre and is turned by a right angle, so the two form one cross
  // and segment as a single cluster.
  rods.insert(rods.end(), {cross, {760, 80, 70, 0.4 + std::numbers::pi / 2, 2, 10}, debris, blob});
  const auto state = SegmentedSpread(rods, options);
  EXPECT_EQ(ObjectAt(state, cross)->Type(), KaryoSegObject::kCluster);
  EXPECT_EQ(ObjectAt(state, debris)->Type(), KaryoSegObject::kOther);
  EXPECT_EQ(ObjectAt(state, blob)->Type(), KaryoSegObject::kOther);
  EXPECT_EQ(state->ChromsInOrder().size(), 46u);

  // An object made by hand gets the same type as in segmentation. Its token is new, so state
  // cannot find it, and it already has the filter value 1, so setting that again returns the same
  // object.
  const auto copy =
      state->Metaphase()->RepFilterParams(0, 1)->NewObject(ObjectAt(state, cross)->MetaDomain());
  EXPECT_EQ(copy->Type(), KaryoSegObject::kCluster);
  EXPECT_FALSE(state->Object(copy->Token()));
  EXPECT_EQ(copy->RepAllFilterParams({1}), copy);
}

TEST(KaryoMetaphaseSegmentation, DropsExactlyThePiecesWithoutAHull) {
  Random random(1);
  PixelSet speckle;
  // Pixels drawn twice merge in the set. The fixed seed gives the same speckle on each run.
  for (int i = 0; i < 3000; ++i) speckle.insert({random.Int(0, 119), random.Int(0, 119)});
  const auto metaphase = Stained(speckle, 120, 120);

  std::size_t withHull = 0;
  for (const auto& piece : KaryoImgUtils::Label(metaphase->ThresholdDomain(), 5000, 0, IMG_CONNECT_8))
    withHull += ErrorOf(ImgObjToConvexHull, piece.Get()) == IMG_ERR_NONE;
  // Guards the comparison below, which would also hold if both counts were zero.
  EXPECT_GT(withHull, 100u);
  EXPECT_EQ(metaphase->AutoUntypedObjects().size(), withHull);
}

TEST(KaryoMetaphaseSegmentation, TakesTheLowerMedianOfTheLargestAreas) {
  // Bar i is 2 wide and i + 2 high, so four bars have 4, 6, 8 and 10 pixels and the lower middle
  // is 6. For 100 bars the lower middle of all would be 102; 156 is that of the 46 largest, 112 to
  // 202.
  for (auto [count, median] : {std::pair{1, 4}, {4, 6}, {5, 8}, {100, 156}}) {
    PixelSet bars;  // Of 4, 6, 8 and so on pixels.
    // Bars start 5 columns apart and are 2 wide, so they stay separate pieces.
    for (int i = 0; i < count; ++i) bars.merge(PixelsOf(Rectangle({5 * i, 1, 5 * i + 1, i + 2}).Get()));
    EXPECT_EQ(Stained(bars, 500, 110)->MedianAutoObjectArea(), median) << count;
  }
}

TEST(KaryoMetaphaseSegmentation, ComparesWithALevelBeyondThePixelRangeAsGiven) {
  const auto metaphase = Stained(PixelsOf(Rectangle({2, 2, 6, 6}).Get()), 10, 10);
  EXPECT_EQ(metaphase->ThresholdDomainArea(), 25);
  // Cut to 16 bits, both this level and 65536 + 100 would turn into 100 and find the 25 pixels.
  // Compared as given, this one lets all 100 pixels through and the other none.
  EXPECT_EQ(metaphase->RepThresholdLevel(-65536 + 100, 0)->ThresholdDomainArea(), 100);
  EXPECT_EQ(metaphase->RepThresholdLevel(100, INT_MAX)->ThresholdDomainArea(), 0);

  // Segmenting an empty threshold domain succeeds with no objects, but making an object by hand
  // then fails, even from a domain inside the image.
  const auto blank = metaphase->RepThresholdLevel(65536 + 100, 0)->RepSegment();
  EXPECT_EQ(blank->NumSegObjects(), 0);
  EXPECT_FAILS(blank->NewObject(ImgDomainObjectPtr(3, 3, 0, 0)), "KaryoMaybe - invalid");
}

TEST(KaryoMetaphaseSegmentation, MakesNoObjectOfNothingOrOutsideTheCounterstain) {
  const auto metaphase = Stained(PixelsOf(Rectangle({2, 2, 6, 6}).Get()), 10, 10);
  // A domain need not keep to the stained pixels: the whole 10 by 10 image is accepted.
  EXPECT_EQ(metaphase->NewObject(ImgDomainObjectPtr(10, 10, 0, 0))->Area(), 100);
  // The refused domains are a null one, an empty one, one whose columns 8 to 10 pass the last
  // column 9, and one that starts a line above the image.
  for (const auto& domain : {ImgDomainObjectPtr(), ImgDomainObjectPtr(Shape({}).Get()),
                             ImgDomainObjectPtr(3, 3, 8, 0), ImgDomainObjectPtr(3, 3, 0, -1)})
    EXPECT_FAILS(metaphase->NewObject(domain), "Assertion in KaryoLib: KaryoMetaphase::NewObject");
}

TEST(KaryoMetaphaseSegmentation, GivesCandidatesAndObjectsThePresentFilters) {
  const auto metaphase = Stained(PixelsOf(Rectangle({2, 2, 6, 6}).Get()), 10, 10);
  ASSERT_EQ(metaphase->AutoUntypedObjects().size(), 1u);
  const auto filtered = metaphase->RepFilterParams(0, 4);
  const KaryoSegObjectPtr candidate = filtered->AutoUntypedObjects()[0];
  // Getting the same pointer back shows that the candidate was made with filter value 4 already.
  EXPECT_EQ(candidate->RepAllFilterParams({4}), candidate);
  const KaryoSegObjectPtr object = filtered->RepSegment()->SegObjects()[0];
  EXPECT_EQ(object->RepAllFilterParams({4}), object);
}

TEST_F(RealSpreads, SegmentAsAnIndependentModelDoes) {
  const struct {
    const char* spread;
    int level, sensibleMax, objects;
  } kCases[] = {{"separated", 32, 151, 41}, {"crossing", 30, 147, 38}, {"mfish", 36, 163, 39}};
  for (const auto& c : kCases) {
    for (bool bright : {false, true}) {
      SCOPED_TRACE(std::string(c.spread) + (bright ? ", bright" : ", dark"));
      const auto sense = bright ? KaryoMetaphase::kBrightBackground : KaryoMetaphase::kDarkBackground;
      // Both polarities share one set of expected figures, so levels are counted on the corrected
      // counterstain and not on the raw grey values.
      const auto metaphase =
          Segmented(NewState(PlanesOf(Plane(c.spread, "dapi", bright)), sense))->Metaphase();
      EXPECT_EQ(metaphase->ThresholdLevel(), c.level);
      EXPECT_EQ(metaphase->ThresholdSensibleMin(), 0);
      EXPECT_EQ(metaphase->ThresholdSensibleMax(), c.sensibleMax);
      EXPECT_EQ(metaphase->NumSegObjects(), c.objects);
    }
  }
}

}  // namespace
