// The neighbourhood filters: the opening that estimates the background, and the enhancement kernels.
#include <opencv2/imgproc.hpp>

#include "Bench.h"
#include "ImageLib/Img/Model/ImgNewValues.h"
#include "ImageLib/Img/Ops/ImgConvolve.h"
#include "ImageLib/Img/Ops/ImgGreyRange.h"
#include "ImageLib/Img/Ops/ImgMinMax.h"
#include "Utils/KaryoEnhancementKernels.h"

namespace {

// Pixels on each side of the centre: 20 makes a window of 2 * 20 + 1 = 41 on a side.
constexpr int kHalfSize = 20;
constexpr int kHard9x9 = 9;

/// Nothing but ties: the worst case of a filter that searches its window again when the extreme leaves it.
const ImgObject* FlatImage() {
  static const ImgOwned<ImgObject> image = [] {
    ImgOwned flat = ImgTry(ImgNewGrey, StandardSpread());
    ImgCheck(ImgGreySetValue(flat.Get(), ImgPixel(0)));
    return flat;
  }();
  return image.Get();
}

// The input is a template argument, so each instantiation is still a plain function that converts
// to Work.
template <auto Input>
void Opening(benchmark::State& state) {
  const ImgObject* image = Input();
  // Minimum, then maximum: the reverse order would be a closing. The temporary that holds the
  // minimum lives to the end of the full expression, so the pointer from Get() stays valid during
  // the second filter.
  for (auto _ : state) ImgTry(ImgMaxFilter, ImgTry(ImgMinFilter, image, kHalfSize).Get(), kHalfSize);
}

template <auto Input>
void OpeningInOpenCV(benchmark::State& state) {
  const cv::Mat image = MatOf(Input());
  const cv::Mat window = cv::Mat::ones(2 * kHalfSize + 1, 2 * kHalfSize + 1, CV_8U);
  for (auto _ : state) {
    cv::Mat eroded, opened;
    cv::erode(image, eroded, window);
    cv::dilate(eroded, opened, window);
  }
}

void Convolve(benchmark::State& state) {
  const ImgOwned image(StandardSpread());
  const ImgConvolution* kernel = KaryoEnhancementKernels::LumoraStyleConvolutionKernel(kHard9x9);
  for (auto _ : state) ImgTry(ImgConvolveObj, image.Get(), kernel, 1);
}

void ConvolveInOpenCV(benchmark::State& state) {
  const cv::Mat image = MatOf(StandardSpread());
  const ImgConvolution& kernel = *KaryoEnhancementKernels::LumoraStyleConvolutionKernel(kHard9x9);
  cv::Mat_<float> weights(kernel.rows, kernel.cols);
  // The coefficients are read as one run of rows * cols values, line by line, which is also the
  // order of the matrix's iterator.
  std::copy_n(kernel.coeffs, weights.total(), weights.begin());
  for (auto _ : state) {
    cv::Mat filtered;
    // The anchor {-1, -1} is the kernel's centre. Pixels beyond the edge count as zero, and the
    // result is kept in shorts like the input.
    cv::filter2D(image, filtered, CV_16S, weights, {-1, -1}, 0, cv::BORDER_CONSTANT);
  }
}

const Case kOpening("Opening", Opening<StandardSpread>, OpenCV{OpeningInOpenCV<StandardSpread>}, 1.0);
const Case kOpeningFlat("OpeningFlat", Opening<FlatImage>, OpenCV{OpeningInOpenCV<FlatImage>}, 1.0);
const Case kConvolve("Convolve", Convolve, OpenCV{ConvolveInOpenCV}, 1.0);

}  // namespace
