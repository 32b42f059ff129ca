// What the benchmark's cases share. A case is one line beside the functions that it times:
//
//   const Case kOpening("Opening", Opening, OpenCV{OpeningInOpenCV}, 1.0);
//   const Case kSelect("Select", Select, OurCase{"Karyotype"}, 0.01);
//   const Case kClustering("Clustering", Clustering);
#pragma once

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "Utils/ImgHandles.h"
#include "support/Spreads.h"

/// The counterstain of a male cell: 1280 x 1024 shorts with noise.
const ImgObject* StandardSpread();

/// The same cell as six M-FISH planes of 645 x 517.
ImgCompoundArrayPtr StandardMFISHPlanes();

/// A matrix with its own copy of the pixels of a rectangular short image.
cv::Mat MatOf(const ImgObject* image);

/// The circular cross-correlation of two arrays of doubles, in a new one.
cv::Mat CorrelateInOpenCV(const cv::Mat& first, const cv::Mat& second);

using Work = void (*)(benchmark::State&);

/// The yardsticks: the same work done by OpenCV, or another of our cases.
struct OpenCV {
  Work work;
};
struct OurCase {
  std::string name;
};

/// Registers NAME/karyo, and NAME/opencv where that is the yardstick. `limit` is the largest ratio of the two
/// times that is acceptable.
class Case {
 public:
  Case(const std::string& name, Work work, OpenCV yardstick, double limit);
  Case(const std::string& name, Work work, const OurCase& yardstick, double limit);
  Case(const std::string& name, Work work);

  /// One line of the table, by the names of its two runs; `yardstick` is empty where there is none.
  struct Row {
    std::string ours, yardstick;
    double limit;
  };
  static const std::vector<Row>& Rows();
};
