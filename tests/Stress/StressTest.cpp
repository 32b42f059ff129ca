// For a longer run, set KARYO_STRESS_STEPS, and KARYO_STRESS_SEED for another one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "Stress/RandomHost.h"

namespace {

long Setting(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : otherwise;
}

void RunHost(unsigned seed, long numSteps) {
  RandomHost host(seed);
  host.Run(numSteps);
  // A run of nothing but refusals, or without any, would prove little.
  EXPECT_GT(host.NumChanges(), numSteps / 5);
  EXPECT_GT(host.NumRefusals(), numSteps / 50);
}

TEST(Stress, RandomCallsSucceedOrThrowATextAndLeaveOlderStatesAlone) {
  RunHost(Setting("KARYO_STRESS_SEED", 1), Setting("KARYO_STRESS_STEPS", 4000));
}

TEST(Stress, SeparateAnalysesRunOnSeparateThreads) {
  const long numSteps = Setting("KARYO_STRESS_STEPS", 1000);
  const std::jthread first(RunHost, 2, numSteps), second(RunHost, 3, numSteps);
}

}  // namespace
