// The median filter of the M-FISH planes.
#include <opencv2/imgproc.hpp>

#include "Bench.h"
#include "Utils/KaryoImgUtils.h"

namespace {

// The whole side of OpenCV's window, which must be odd. For pixels of more than 8 bits medianBlur
// accepts only 3 or 5, so a larger value would break the yardstick.
constexpr int kSide = 5;

void Median(benchmark::State& state) {
  const ImgRectangularImagePtr image = StandardSpread();
  for (auto _ : state) KaryoImgUtils::ImgMedianFilter(image, {kSide, kSide});
}

void MedianInOpenCV(benchmark::State& state) {
  const cv::Mat image = MatOf(StandardSpread());
  for (auto _ : state) {
    cv::Mat filtered;
    cv::medianBlur(image, filtered, kSide);
  }
}

const Case kMedian("Median", Median, OpenCV{MedianInOpenCV}, 1.0);

}  // namespace
