// The start of a segmentation: threshold, one erosion, and the connected parts of what is left.
#include <opencv2/imgproc.hpp>

#include "Bench.h"
#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "ImageLib/Img/Ops/ImgThreshold.h"

namespace {

/// Above the whole of the spread's sloping background.
constexpr short kLevel = 70;
constexpr int kMaxParts = 5000;
constexpr int kNumChromosomes = 46;

void RequireEveryChromosome(benchmark::State& state, int nParts) {
  if (nParts != kNumChromosomes) state.SkipWithError("the parts are not the chromosomes");
}

void Label(benchmark::State& state) {
  const ImgObject* spread = StandardSpread();
  int nParts = 0;
  for (auto _ : state) {
    const ImgOwned bright = ImgTry(ImgThreshold, spread, ImgPixel(kLevel), IMG_THRESHOLD_AT_OR_ABOVE);
    const ImgOwned eroded = ImgTry(ImgErosion, bright.Get(), IMG_CONNECT_8);
    ImgObject** parts = nullptr;
    ImgCheck(ImgLabel(eroded.Get(), &nParts, &parts, kMaxParts, 0, IMG_CONNECT_8));
    std::for_each_n(parts, nParts, ImgFreeObj);
    MemFree(parts);
  }
  RequireEveryChromosome(state, nParts);
}

void LabelInOpenCV(benchmark::State& state) {
  const cv::Mat spread = MatOf(StandardSpread());
  int nParts = 0;
  for (auto _ : state) {
    cv::Mat bright, eroded, labels, statistics, centroids;
    cv::compare(spread, kLevel, bright,
                cv::CMP_GE);  // Its quickest threshold from shorts to a mask of bytes.
    cv::erode(bright, eroded, cv::Mat(), {-1, -1}, 1, cv::BORDER_CONSTANT, 0);
    nParts = cv::connectedComponentsWithStats(eroded, labels, statistics, centroids, 8) - 1;
  }
  RequireEveryChromosome(state, nParts);
}

const Case kLabel("Label", Label, OpenCV{LabelInOpenCV}, 0.5);

}  // namespace
