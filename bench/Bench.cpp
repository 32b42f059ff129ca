/*
 * Gives the benchmarks their shared inputs, an OpenCV correlation and the table of cases. The two
 * Standard functions draw once, on first use, and read from the same images afterwards. A Case
 * does its work in its constructor: it registers one or two runs and appends a row with their
 * names, by which the measured times are later looked up.
 */
#include "Bench.h"

namespace {

// A static inside the function is built at its first use, so Case objects at namespace scope can
// register in whatever order their files are initialised.
std::vector<Case::Row>& RegisteredRows() {
  static std::vector<Case::Row> rows;
  return rows;
}

std::string OurRun(const std::string& name) { return name + "/karyo"; }

std::string Register(const std::string& run, Work work) {
  benchmark::RegisterBenchmark(run.c_str(), work)->Unit(benchmark::kMillisecond);
  return run;
}

}  // namespace

const ImgObject* StandardSpread() {
  static const ImgOwned<ImgObject> spread = DrawCounterstain(MaleCell());
  return spread.Get();
}

ImgCompoundArrayPtr StandardMFISHPlanes() {
  constexpr SpreadOptions kOptions{.width = 645, .height = 517};
  static const auto planes = DrawMFISHPlanes(MaleCell(kOptions), kOptions);
  return ImgCompoundArrayPtr::Of(static_cast<int>(planes.size()), [](int i) { return planes[i].Get(); });
}

cv::Mat MatOf(const ImgObject* image) {
  const ImgIBox2 box = ImgDomainOf(*image).Box();
  const ImgRectValues& table = *image->values.As<ImgRectValues>();
  CV_Assert(table.type == ImgTableCode(IMG_GREY_TAB_RECT, IMG_GREY_SHORT));
  short* first = table.At<short>(box.yMin, box.xMin);
  // The step is the table's width, which may exceed the box's; the clone drops that surplus and
  // the tie to the image's memory.
  return cv::Mat(box.Height(), box.Width(), CV_16S, first, table.width * sizeof(short)).clone();
}

cv::Mat CorrelateInOpenCV(const cv::Mat& first, const cv::Mat& second) {
  cv::Mat a, b;
  cv::dft(first, a);
  cv::dft(second, b);
  // Conjugating the second spectrum gives correlation instead of convolution. The inverse below is
  // unscaled, so for 1024 x 1024 arrays each sum comes back multiplied by 1048576.
  cv::mulSpectrums(a, b, a, 0, true);
  cv::idft(a, a, cv::DFT_REAL_OUTPUT);
  return a;
}

Case::Case(const std::string& name, Work work, OpenCV yardstick, double limit) {
  RegisteredRows().push_back(
      {Register(OurRun(name), work), Register(name + "/opencv", yardstick.work), limit});
}

Case::Case(const std::string& name, Work work, const OurCase& yardstick, double limit) {
  RegisteredRows().push_back({Register(OurRun(name), work), OurRun(yardstick.name), limit});
}

Case::Case(const std::string& name, Work work) {
  RegisteredRows().push_back({Register(OurRun(name), work), "", 0});
}

const std::vector<Case::Row>& Case::Rows() { return RegisteredRows(); }
