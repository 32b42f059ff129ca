/*
 * Checks how KaryoMFISHAnalysis turns one plane per fluor into a coding image. Pixel values are
 * scaled by the range found within the chromosome domain, and the resulting fluor vector becomes a
 * probe either by a threshold rule or by a fit of clusters. In the image 0 stands for pixels
 * outside the domain and 255 for pixels inside it that match no probe. The tests go from single
 * vectors and a naive reference, through noise and degenerate planes, to a painted cell and a real
 * spread.
 */
#include <gtest/gtest.h>

#include "State/KaryoMFISHAnalysis.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Thrown.h"
#include "support/engine/Analyses.h"
#include "support/engine/RealSpreads.h"

namespace {

using Analysis = KaryoMFISHAnalysis;
using enum Analysis::MethodTag;

/// Planes of noise over one box, bright enough to be painted everywhere.
ImgCompoundArrayPtr NoisePlanes(int count, const ImgIBox2& box) {
  // The fixed seed makes the planes the same for every call with the same count and box.
  Random random(7);
  std::vector<Object> planes;
  for (int i = 0; i < count; ++i) planes.push_back(random.Image(box, IMG_GREY_SHORT, 100, 255));
  return PlanesOf(planes);
}

// The domain is the whole box, so no pixel of the planes falls outside it. One plane is made for
// each fluor of the table, a match that the constructor insists on.
KaryoMFISHAnalysisPtr NoiseAnalysis(const KaryoMFISHTablePtr& table, const ImgIBox2& box = {0, 0, 19, 19}) {
  return new Analysis(NoisePlanes(table->NumFluors(), box), ImgDomainObjectPtr(box), table);
}

/// The coding image, without the trace of its fit.
ImgRectangularImagePtr Coding(const KaryoMFISHAnalysisPtr& analysis, Analysis::MethodTag method, int dx = 0,
                              int dy = 0) {
  testing::internal::CaptureStdout();
  // The destructor ends the capture even when CodingImage throws, as some tests expect it to.
  // GoogleTest permits one stdout capture at a time, so one left open would break the next.
  struct Release {
    ~Release() { testing::internal::GetCapturedStdout(); }
  } release;
  return analysis->CodingImage(method, dx, dy);
}

ImgRectangularImagePtr Coding(const KaryoStatePtr& state, Analysis::MethodTag method) {
  // The corner of the counterstain plane is passed on as the offset between the analysis and the
  // image.
  const ImgIBox2 box = state->Metaphase()->counterstainPlane();
  return Coding(state->Metaphase()->UpToDateMFISH(), method, box.xMin, box.yMin);
}

std::set<double> CodesOf(const ImgRectangularImagePtr& image) {
  const std::vector values = ValueList(image);
  return {values.begin(), values.end()};
}

TEST(KaryoMFISHAnalysis, TheThresholdRulesCutAFluorVectorIntoACode) {
  const KaryoMFISHAnalysisPtr analysis = NoiseAnalysis(KaryoMFISHTable::Standard5fluorMFISHTable());
  const struct {
    // The largest gap of the first vector lies between 0.8 and 0.2, so fluors 0 and 2 are on,
    // which the table lists as 4. In the second, the largest gap is under 1, which leaves fluor 0
    // alone, while the midpoint 0.5 also lets 0.55 through, hence 2 against 9.
    KaryoVector fluors;
    double threshold;
    int biggestGap, midpoint;
  } cases[] = {
      {{0.9, 0.1, 0.8, 0.2, 0.05}, 0, 4, 4}, {{1, 0.55, 0.4, 0.2, 0}, 0, 2, 9},
      {{1, 0.5, 0, 0, 0}, 0, 9, 9},  // Of equal gaps the lowest cuts, and the cut itself is on.
      {{0.5, 0.5, 0.5, 0.5, 0.5}, 0, 0, 0},  {{0.6, 0, 0, 0, 0}, 0.3, 0, 0},
      {{0.7, 0, 0, 0, 0}, 0.3, 2, 2},
  };
  KaryoVector scratch(5);
  for (const auto& [fluors, threshold, biggestGap, midpoint] : cases) {
    SCOPED_TRACE(testing::PrintToString(fluors));
    EXPECT_EQ(analysis->ClassifyPixelByLantoBiggestGap(fluors, scratch, threshold), biggestGap);
    EXPECT_EQ(analysis->ClassifyPixelByOrvelMethod(fluors, threshold), midpoint);
  }
  EXPECT_FAILS(analysis->ClassifyPixelByOrvelMethod({1, 0}, 0), kAssertionFailed);
}

// Planes of differing boxes, a domain of random shape and a random offset are coded by the class
// and again pixel by pixel here, and the two must agree exactly.
TEST(KaryoMFISHAnalysis, CodesAsNaivePixelCodeDoesWhereverPlanesAndDomainLie) {
  Random random(3);
  const KaryoMFISHTablePtr table = new KaryoMFISHTable(3);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const int dx = random.Int(-3, 3), dy = random.Int(-3, 3);
    std::vector<Object> planes;
    for (int i = 0; i < 3; ++i) {
      const ImgIBox2 box{random.Int(-3, 3), random.Int(-3, 3), random.Int(12, 20), random.Int(12, 20)};
      planes.push_back(random.Image(box, IMG_GREY_SHORT));
    }
    const Object shape = random.Shape({-5, -5, 24, 24});
    const KaryoMFISHAnalysisPtr analysis = new Analysis(PlanesOf(planes), shape.Get(), table);
    // Outside its own box a plane reads as its background, so a domain that reaches past a plane
    // still has a value everywhere.
    const auto processed = [&](int i, int x, int y) {
      const ImgRectangularImagePtr plane = analysis->ProcessedPlanes().Elem(i);
      const KaryoMaybe<int> value = KaryoImgUtils::LookupPixelInt(plane, x, y);
      return value.IsValid() ? value.Value() : ImgPixelAs<int>(plane.Table().background);
    };

    const PixelSet domain = PixelsOf(shape.Get());
    std::vector<std::pair<int, int>> ranges;
    for (int i = 0; i < 3; ++i) {
      std::vector<int> values;
      for (auto [y, x] : domain) values.push_back(processed(i, x, y));
      std::ranges::sort(values);
      // The range runs from the 5th to the 95th percentile of the values in the domain, by
      // truncated index: 250 values give indices 12 and 237.
      ranges.emplace_back(values[values.size() * 5 / 100], values[values.size() * 95 / 100]);
    }
    ASSERT_EQ(analysis->FluorMinMax(), ranges);

    // The coding image takes the size of plane 0, whatever the boxes of the others.
    const ImgIBox2 first = ImgDomainOf(*planes[0]).Box();
    PixelMap expected;
    for (int y = 0; y < first.Height(); ++y)
      for (int x = 0; x < first.Width(); ++x) {
        expected[{y, x}] = 0;
        if (!domain.contains({y, x}) || !first.Contains(x - dx, y - dy)) continue;
        KaryoVector fluors;
        // Values are divided by the upper end of the range alone; the lower end is not subtracted.
        for (int i = 0; i < 3; ++i) fluors.push_back(1.0 * processed(i, x + dx, y + dy) / ranges[i].second);
        const int probe = analysis->ClassifyPixelByOrvelMethod(fluors, 0.3);
        // 0 is already taken by pixels outside the domain, so a pixel without a probe is written
        // as 255.
        expected[{y, x}] = probe == 0 ? 255 : probe;
      }
    ASSERT_EQ(ValuesOf(analysis->CodingImage(kMFISHMidpoint, dx, dy)), expected);
  }
}

TEST(KaryoMFISHAnalysis, ComputesOnceAndHandsOnOnlyTheProcessedPlanes) {
  const ImgDomainObjectPtr domain(ImgIBox2{2, 2, 9, 9});
  const KaryoMFISHAnalysisPtr analysis = NoiseAnalysis(new KaryoMFISHTable(2))->RepChromDom(domain);
  const ImgRectangularImagePtr image = Coding(analysis, kMFISHBiggestGap);
  // Handles are compared, so the second request must return the stored image and not an equal one.
  EXPECT_EQ(Coding(analysis, kMFISHBiggestGap), image);
  EXPECT_EQ(CodesOf(Coding(analysis, kMFISHNone)), std::set{0.0});
  EXPECT_EQ(analysis->RepChromDom(domain), analysis);

  const KaryoMFISHAnalysisPtr emptied = analysis->RepChromDom(Shape({"."}).Get());
  // Changing the domain keeps the processed planes but not the coding images: the codes below are
  // 0 throughout, as nothing lies in the emptied domain.
  EXPECT_EQ(emptied->ProcessedPlanes(), analysis->ProcessedPlanes());
  for (auto method : {kMFISHBiggestGap, kMFISHEMFit})
    EXPECT_EQ(CodesOf(Coding(emptied, method)), std::set{0.0});

  EXPECT_FAILS(Coding(analysis, kNumMethodTags), kAssertionFailed);
  EXPECT_FAILS(Analysis(NoisePlanes(3, {0, 0, 4, 4}), domain, new KaryoMFISHTable(2)), kAssertionFailed);
}

TEST(KaryoMFISHAnalysis, SamplesUnitVectorsOnAGridThatWidensWithTheArea) {
  // An area of 100 * 59 = 5900 is sampled at every pixel. At 100 * 60 = 6000 the grid steps by two
  // in both directions, which leaves 50 * 30 = 1500 samples.
  for (auto [height, count] : {std::pair{59, 5900u}, {60, 1500u}}) {
    // Starts with three entries to show that sampling replaces what the vector held.
    std::vector<KaryoVector> samples(3);
    NoiseAnalysis(new KaryoMFISHTable(2), {1, 1, 100, height})->SampleFeatures(samples);
    ASSERT_EQ(samples.size(), count);
    EXPECT_NEAR(std::hypot(samples[0][0], samples[0][1]), 1, 1e-12);
  }
}

TEST(KaryoMFISHAnalysis, SeedsAClusterForEachProbeAndRejectsTheOtherCodes) {
  const KaryoMFISHAnalysisPtr analysis = NoiseAnalysis(KaryoMFISHTable::Standard5fluorMFISHTable());
  Analysis::Distributions seeds = analysis->SeedDistrubutions(kMFISHEMFit);
  analysis->AddRejectDistributions(seeds);
  // Five fluors have 2^5 - 1 = 31 combinations with at least one on, and probes and rejects
  // together cover them.
  ASSERT_EQ(seeds.size(), 31u);
  // A vector with one fluor at 0.8 and four at 0.2 has the squared length 0.64 + 4 * 0.04 = 0.8;
  // dividing by its root gives the unit vector that the seed uses.
  EXPECT_DOUBLE_EQ(seeds[0]->Mean()[1], 0.8 / std::sqrt(0.8));
  EXPECT_EQ(seeds[0]->VCV()[4], (KaryoVector{0, 0, 0, 0, 0.010000000707805157}));
  EXPECT_EQ(Analysis::ClassifyTransformedVec({0.7, 0, 0.7, 0, 0}, seeds), 4);
  EXPECT_EQ(Analysis::ClassifyTransformedVec(KaryoVector(5, 0.45), seeds), 31);
}

TEST(KaryoMFISHAnalysis, ADarkFluorCountsAsOff) {
  std::vector<Object> planes;
  // The second plane is 0 throughout, so it has no top value to scale by. Code 2 is binary 10: the
  // first fluor, which is the higher bit, is on and the second off.
  for (double level : {100, 0})
    planes.push_back(Image(IMG_GREY_SHORT, std::vector(6, std::vector(6, level))));
  const KaryoMFISHAnalysisPtr analysis =
      new Analysis(PlanesOf(planes), ImgDomainObjectPtr(ImgIBox2{0, 0, 5, 5}), new KaryoMFISHTable(2));
  EXPECT_EQ(CodesOf(Coding(analysis, kMFISHBiggestGap)), std::set{2.0});
  EXPECT_EQ(CodesOf(Coding(analysis, kMFISHMidpoint)), std::set{2.0});
  EXPECT_EQ(CodesOf(Coding(analysis, kMFISHEMFit)), std::set{255.0});
}

TEST(KaryoMFISHAnalysis, CodesNoProbeWhereThereIsNothingToFitOrNoByteForIt) {
  const KaryoMFISHTablePtr noProbes = new KaryoMFISHTable("2 0 0 None\n0 none 00 0");
  EXPECT_EQ(CodesOf(Coding(NoiseAnalysis(noProbes), kMFISHEMFit)), std::set{255.0});
  // A single pixel, and below it a strip of six pixels for five fluors, are too little to fit
  // clusters to.
  EXPECT_EQ(CodesOf(Coding(NoiseAnalysis(new KaryoMFISHTable(2), {0, 0, 0, 0}), kMFISHEMFit2)),
            std::set{255.0});
  const KaryoMFISHTablePtr standard = KaryoMFISHTable::Standard5fluorMFISHTable();
  EXPECT_EQ(CodesOf(Coding(NoiseAnalysis(standard, {0, 0, 5, 0}), kMFISHEMFit)), std::set{255.0});

  std::vector<Object> planes;
  // With nine fluors, the first and last on make 256 + 1 = 257, which does not fit into a byte.
  // Cut to eight bits it would pass for probe 1, so 255 is expected.
  for (int i = 0; i < 9; ++i) planes.push_back(Image(IMG_GREY_SHORT, {{i == 0 || i == 8 ? 100.0 : 0.0}}));
  const Analysis probe257(PlanesOf(planes), ImgDomainObjectPtr(ImgIBox2{0, 0, 0, 0}), new KaryoMFISHTable(9));
  EXPECT_EQ(CodesOf(probe257.CodingImage(kMFISHMidpoint, 0, 0)), std::set{255.0});
}

TEST(KaryoMFISHAnalysis, RefusesAFitOfTooManyClusters) {
  // Eleven fluors already make 2^11 - 1 = 2047 combinations. This table lists few probes but has
  // 31 fluors, so it is the combinations left over as rejects that make it too large.
  std::string manyRejects = "31 24 0 Wide\n";
  for (int probe = 0; probe <= 24; ++probe) manyRejects += std::to_string(probe) + " p 1 0\n";
  for (const KaryoMFISHTablePtr table : {new KaryoMFISHTable(11), new KaryoMFISHTable(manyRejects)})
    EXPECT_FAILS(Coding(NoiseAnalysis(table), kMFISHEMFit),
                 "Assertion in KaryoLib: KaryoMFISHAnalysis - too many distributions");
}

TEST(KaryoMFISHAnalysis, EveryMethodRecognisesEachChromosomeOfAPaintedCell) {
  const std::vector<Rod> rods = MaleCell(kSmallSpread);
  const KaryoStatePtr state = SegmentedMFISHSpread(rods);
  const KaryoMFISHAnalysisPtr analysis = state->Metaphase()->MFISHState();
  for (auto method : {kMFISHBiggestGap, kMFISHEMFit, kMFISHMidpoint}) {
    const ImgRectangularImagePtr image = Coding(state, method);
    // The majority over a chromosome's pixels has to be right, not every pixel.
    for (const Rod& rod : rods)
      EXPECT_EQ(ObjectAt(state, rod)->RepMFISHMetaphaseCoding(image)->MajorityMFISHClass(),
                rod.karyotypeClass)
          << method;
  }
  const KaryoStatePtr coded =
      state->RepMetaphase(state->Metaphase()->RepMFISHState(analysis, kMFISHMidpoint));
  EXPECT_EQ(coded->MFISHProbeAtMetaphaseCoord(ImgConvertVertex<float>(ImgDVertex2{rods[8].y, rods[8].x})),
            rods[8].karyotypeClass);
}

TEST_F(RealSpreads, MFISHCodingAgreesWithTheTrueClasses) {
  const KaryoStatePtr state = Segmented(NewState(MFISHPlanes()));
  const std::vector truth = ValueList(Plane("mfish", "truth").Get());
  // The percentages are the expected shares of correct pixels, each with two points of leeway, so
  // the fit must reach 92 and the largest gap 87.
  for (auto [method, percent] : {std::pair{kMFISHBiggestGap, 89}, {kMFISHMidpoint, 90}, {kMFISHEMFit, 94}}) {
    const std::vector codes = ValueList(Coding(state, method));
    ASSERT_EQ(codes.size(), truth.size());
    int judged = 0, right = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // Pixels outside the domain, and those whose truth is 0 or 255, are left out of both counts.
      // A pixel coded 255 where the truth names a class is judged, and counts as wrong.
      if (codes[i] == 0 || truth[i] == 0 || truth[i] == 255) continue;
      ++judged;
      right += codes[i] == truth[i];
    }
    EXPECT_NEAR(100.0 * right / judged, percent, 2) << method;
    RecordProperty("percentRight" + std::to_string(method), std::to_string(100.0 * right / judged));
  }
}

}  // namespace
