/*
 * Tests the mixture fitting of KaryoEMAlg on two-dimensional samples. The fixture draws repeatable
 * clouds of points and gives the algorithm an in-memory stream as its log, which Trace reads back.
 * Some tests check the outcome of a full run, others repeat single steps by hand and compare
 * priors, means and covariances, down to exact equality. The last ones cover input that cannot be
 * fitted and the log file used when no stream is passed.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "Utils/KaryoEMAlg.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

KaryoMVGDistPtr Seed(double x, double y, double variance = 1) {
  return new KaryoMVGDist(2, KaryoVector{x, y}, KaryoMatrix{{variance, 0}, {0, variance}});
}

class KaryoEMAlgTest : public testing::Test {
 protected:
  ~KaryoEMAlgTest() override {
    // The stream has to be closed first, as closing may still write to the buffer or move it. The
    // buffer then belongs to the caller and is released with free.
    std::fclose(fLog);
    std::free(fText);
  }

  /// Twelve uniform numbers add up to a nearly normal one of variance 1.
  void AddCloud(int count, double x, double y, double deviation) {
    const auto near = [&](double centre) {
      for (int i = 0; i < 12; ++i) centre += deviation * fRandom.Real(-0.5, 0.5);
      return centre;
    };
    for (int i = 0; i < count; ++i) fData.push_back({near(x), near(y)});
  }

  std::string Trace() {
    // With open_memstream, fText and fSize are up to date only after a flush or a close.
    std::fflush(fLog);
    return {fText, fSize};
  }

  Random fRandom{1};
  std::vector<KaryoVector> fData;
  // fText and fSize must be declared before fLog. Members are initialised in this order, so placed
  // later they would overwrite what open_memstream had stored in them.
  char* fText = nullptr;
  std::size_t fSize = 0;
  FILE* fLog = open_memstream(&fText, &fSize);
};

TEST_F(KaryoEMAlgTest, RecoversAKnownMixtureAndLeavesItsSeedsAlone) {
  AddCloud(1000, 0, 0, 0.5);
  AddCloud(600, 6, 1, 1);
  AddCloud(400, 1, 7, 0.25);
  const std::vector seeds{Seed(1, 1), Seed(5, 0), Seed(0, 6)};
  KaryoEMAlg em(fData, seeds, fLog);
  em.EMRunToConvergence();

  // The clouds hold 1000, 600 and 400 of 2000 samples, which gives these shares. The small
  // tolerance also covers the part that goes to the background.
  EXPECT_THAT(em.GetClusterPriors(), Pointwise(DoubleNear(0.01), {0.5, 0.3, 0.2}));
  const std::vector<KaryoMVGDistPtr> dists = em.GetClusterDists();
  const KaryoMatrix means{{0, 0}, {6, 1}, {1, 7}};
  const KaryoVector deviations{0.5, 1, 0.25};
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(dists[i]->Mean(), Pointwise(DoubleNear(0.1), means[i]));
    EXPECT_NEAR(std::sqrt(dists[i]->VCV()[1][1]) / deviations[i], 1, 0.1);
    EXPECT_EQ(em.ClassifyByMaxLik(means[i]), i);
  }
  EXPECT_THAT(seeds[0]->Mean(), ElementsAre(1, 1));
  // Three clusters and the background make four lines a block, and 21 blocks fit the starting
  // state plus twenty steps. The dashes that separate blocks end without a newline and so add
  // none.
  EXPECT_EQ(std::ranges::count(Trace(), '\n'), 21 * 4);
  EXPECT_THAT(Trace(), testing::EndsWith('\n' + std::string(26, '-')));
}

TEST_F(KaryoEMAlgTest, StepsAgreeWithTheirDefinitionToTheLastBit) {
  AddCloud(40, 0, 0, 1);
  AddCloud(30, 2, 1, 1);
  std::vector dists{Seed(-1, 0), Seed(3, 1)};
  KaryoEMAlg em(fData, dists, fLog);
  KaryoVector priors{0.475, 0.475};
  double background = 0.05;
  const auto posteriors = [&] {
    KaryoMatrix result(2);
    for (const KaryoVector& x : fData) {
      const double shares[] = {priors[0] * dists[0]->Density(x), priors[1] * dists[1]->Density(x)};
      // The background comes first in the sum on purpose: the test compares doubles exactly, and
      // another order of addition could change the last bit.
      const double total = background * em.BackgroundDensity() + shares[0] + shares[1];
      for (int j : {0, 1}) result[j].push_back(shares[j] / total);
    }
    return result;
  };

  for (int step = 0; step < 3; ++step) {
    KaryoMatrix weights = posteriors();
    for (int j : {0, 1}) dists[j] = new KaryoMVGDist(2, fData, weights[j]);
    // One step weighs the samples twice. The first weights refit the distributions, and the
    // second, taken with the new distributions but the old priors, give the new priors as their
    // sum over the 40 + 30 samples.
    weights = posteriors();
    for (int j : {0, 1}) priors[j] = std::accumulate(weights[j].begin(), weights[j].end(), 0.0) / 70;
    background = 1 - (priors[0] + priors[1]);
    em.EMStep();
  }
  const KaryoMatrix weights = posteriors();
  em.EMStepVarOnly();

  EXPECT_EQ(em.GetClusterPriors(), priors);
  for (int j : {0, 1}) {
    EXPECT_EQ(em.GetClusterDists()[j]->Mean(), dists[j]->Mean());
    // The variance-only step keeps means and priors, yet its covariance equals that of a complete
    // refit, which is measured around the refitted mean and not the one kept.
    EXPECT_EQ(em.GetClusterDists()[j]->VCV(), KaryoMVGDist(2, fData, weights[j]).VCV());
  }
}

TEST_F(KaryoEMAlgTest, AWanderingClusterGetsItsSeedBackOnlyOnRequest) {
  AddCloud(200, 0, 0, 1);
  const std::vector seeds{Seed(0, 0), Seed(8, 0, 16)};
  KaryoEMAlg em(fData, seeds, fLog);
  em.EMStep();
  const std::vector<KaryoMVGDistPtr> dists = em.GetClusterDists();
  const KaryoVector priors = em.GetClusterPriors();
  // Guards the setup: the wide second seed has been drawn to the cloud at the origin, so the seeds
  // now assign its mean to cluster 0.
  ASSERT_EQ(em.ClassifyByMaxLikFromSeedDists(dists[1]->Mean()), 0);

  em.CheckForAnyWanderingClusters(false);
  EXPECT_EQ(em.GetClusterDists(), dists);

  em.CheckForAnyWanderingClusters(true);
  EXPECT_EQ(em.GetClusterDists(), (std::vector{dists[0], seeds[1]}));
  // The reset prior enters as 0.5 and then all are scaled to add up to 1 with the background. If
  // it had been 0.1, the total would be 1.4 and the new prior about 0.357.
  const double total = 1 - priors[1] + 0.5;
  EXPECT_THAT(em.GetClusterPriors(), Pointwise(DoubleNear(1e-12), {priors[0] / total, 0.5 / total}));
}

TEST_F(KaryoEMAlgTest, ARunIsTwentyStepsWithOneResetAfterTheEleventh) {
  AddCloud(200, 0, 0, 1);
  const std::vector seeds{Seed(0, 0), Seed(8, 0, 16)};
  KaryoEMAlg run(fData, seeds, fLog), byHand(fData, seeds, fLog);
  run.EMRunToConvergence();
  for (int step = 1; step <= 20; ++step) {
    byHand.EMStep();
    byHand.CheckForAnyWanderingClusters(step == 11);
  }
  EXPECT_EQ(run.GetClusterPriors(), byHand.GetClusterPriors());
}

TEST_F(KaryoEMAlgTest, ShowsItsStartingState) {
  const KaryoEMAlg em({{10, 0}, {0, 2}, {3, 5}}, {Seed(1, -2.5), Seed(10, 0, 0.25)}, fLog);
  em.Show(fLog);
  // The s columns are deviations, so the variance 0.25 shows as 0.50. The clusters share equally
  // what the background leaves: 0.95 / 2 = 0.475.
  EXPECT_EQ(Trace(),
            "0:  a= 0.475    m=(  1.00  -2.50 )  s=[  1.00   1.00 ]\n"
            "1:  a= 0.475    m=( 10.00   0.00 )  s=[  0.50   0.50 ]\n"
            "Background:  0.050\n");
  // The samples span 10 by 5, and a uniform density over that box is 1 / 50.
  EXPECT_EQ(em.BackgroundDensity(), 0.02);
}

TEST_F(KaryoEMAlgTest, RefusesWhatItCannotFit) {
  const struct {
    std::vector<KaryoVector> data;
    std::vector<KaryoMVGDistPtr> seeds;
    std::string failure;
  } cases[] = {
      {{}, {Seed(0, 0)}, "KaryoEMAlg - no samples"},
      {{{0, 0}, {1}}, {Seed(0, 0)}, "KaryoEMAlg - samples of unequal length"},
      {{{0, 0}, {1, 1}}, {KaryoMVGDistPtr()}, "KaryoEMAlg - bad seed"},
      {{{0}, {1}}, {Seed(0, 0)}, "KaryoEMAlg - bad seed"},
      {{{0, 0}, {1, 1}}, {}, "CheckPriors"},
      {{{0, 0}}, {Seed(0, 0)}, "KaryoMVGDist::ComputeVCVMatrix A"},
      {{{0, 3}, {1, 3}}, {Seed(0, 0)}, "KaryoEMAlg::EMStepPrior - zero prior"},
  };
  for (const auto& test : cases)
    EXPECT_FAILS(KaryoEMAlg(test.data, test.seeds, fLog).EMRunToConvergence(),
                 "Assertion in KaryoLib: " + test.failure);
}

TEST_F(KaryoEMAlgTest, WithoutAStreamWritesAndClosesItsOwnLog) {
  namespace fs = std::filesystem;
  AddCloud(20, 0, 0, 1);
  KaryoEMAlg(fData, {Seed(0, 0)}, fLog).EMRunToConvergence();

  const fs::path before = fs::current_path();
  std::string folder = testing::TempDir() + "em-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder.data()));
  // EM.log is opened relative to the current folder, so the test moves into an empty one of its
  // own. The temporary object ends with the statement below, which closes the log before it is
  // read.
  fs::current_path(folder);
  KaryoEMAlg(fData, {Seed(0, 0)}, nullptr).EMRunToConvergence();
  EXPECT_EQ((std::ostringstream() << std::ifstream("EM.log").rdbuf()).str(), Trace());

  fs::remove("EM.log");
  // A folder of the same name makes opening the log for writing fail.
  fs::create_directory("EM.log");
  EXPECT_FAILS(KaryoEMAlg(fData, {Seed(0, 0)}, nullptr), "Assertion in KaryoLib: Couldn't open logfile");
  fs::current_path(before);
  fs::remove_all(folder);
}

}  // namespace
