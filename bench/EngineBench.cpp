// The whole engine, as a host drives it: from planes to a karyogram, and the edits that follow the mouse.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <opencv2/imgproc.hpp>

#include "Bench.h"
#include "Transformers/KaryoTransClassify.h"
#include "Transformers/KaryoTransClassifyByMFISH.h"
#include "Transformers/KaryoTransMFISHPixels.h"
#include "Transformers/KaryoTransRank.h"
#include "Transformers/KaryoTransReThreshold.h"
#include "Transformers/KaryoTransSelect.h"

namespace {

constexpr int kNumChromosomes = 46;

ImgCompoundArrayPtr OnePlane(const ImgObject* plane) {
  return ImgCompoundArrayPtr::Of(1, [&](int) { return plane; });
}

KaryoStatePtr Segmented(const ImgCompoundArrayPtr& planes) {
  return KaryoTransReThreshold(true).Transform(
      new KaryoState(planes, KaryoMetaphase::kDarkBackground, {}, nullptr));
}

// Segments, classifies and ranks, in that order. The layout and the upright rectangles are then
// requested and their results dropped, so that a timed run includes the work of these calls.
KaryoStatePtr Karyotyped(const ImgCompoundArrayPtr& planes) {
  const KaryoStatePtr state = KaryoTransRank().Transform(KaryoTransClassify().Transform(Segmented(planes)));
  state->KaryotypeLayout();
  for (const KaryoSegObjectPtr& object : state->SegObjects()) object->UprightImageRect();
  return state;
}

// Each iteration builds a new KaryoState from the same planes, so no iteration starts from an
// earlier one's analysis. Only the wrapping of the image in a compound array stays outside the
// timing.
void Karyotype(benchmark::State& state, const ImgObject* spread, int numChromosomes) {
  const ImgCompoundArrayPtr planes = OnePlane(spread);
  for (auto _ : state)
    if (std::ssize(Karyotyped(planes)->ChromsInOrder()) != numChromosomes) state.SkipWithError("miscounted");
}

// Case takes a plain function pointer of type Work, and that type picks this overload by its
// single parameter.
void Karyotype(benchmark::State& state) { Karyotype(state, StandardSpread(), kNumChromosomes); }

void Karyotype4x(benchmark::State& state) {
  // Made once, like the single spread: freeing it between repetitions would shrink the heap for the next.
  static const cv::Mat tiled = cv::repeat(MatOf(StandardSpread()), 2, 2);
  const ImgOwned spread = ImgTry(ImgMakeRect, 0, tiled.rows - 1, 0, tiled.cols - 1, IMG_GREY_SHORT,
                                 tiled.data, ImgPixel(0), nullptr, nullptr);
  Karyotype(state, spread.Get(), 4 * kNumChromosomes);
}

/// Only as far as the hulls, and given the level that the engine has to find.
void FirstStepsInOpenCV(benchmark::State& state) {
  const cv::Mat spread = MatOf(StandardSpread());
  const cv::Mat window = cv::getStructuringElement(cv::MORPH_RECT, {41, 41});
  // Our own segmentation runs once here, ahead of the loop, so its time is not charged to OpenCV.
  const int level = Segmented(OnePlane(StandardSpread()))->Metaphase()->ThresholdLevel();
  for (auto _ : state) {
    cv::Mat background, corrected, bright, eroded, labels, statistics, centroids;
    cv::morphologyEx(spread, background, cv::MORPH_OPEN, window);
    cv::subtract(spread, background, corrected);
    cv::compare(corrected, level, bright, cv::CMP_GE);
    // An empty kernel means a 3 x 3 square to OpenCV.
    cv::erode(bright, eroded, cv::Mat());
    cv::connectedComponentsWithStats(eroded, labels, statistics, centroids);
    std::vector<std::vector<cv::Point>> contours;
    // Only outer boundaries are returned, so a hole inside a part adds no contour and the number
    // of contours can be checked against the number of chromosomes.
    cv::findContours(eroded, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    for (const std::vector<cv::Point>& contour : contours) {
      std::vector<cv::Point> hull;
      cv::convexHull(contour, hull);
    }
    if (contours.size() != kNumChromosomes) state.SkipWithError("miscounted");
  }
}

// The analysis is carried from one iteration to the next, so the karyotyping before the loop is
// paid for once and only the two selection steps and their lookups are timed.
void Select(benchmark::State& state) {
  KaryoStatePtr analysis = Karyotyped(OnePlane(StandardSpread()));
  int n = 0;
  for (auto _ : state) {
    // The remainder walks through the objects in turn and starts again after the 46th.
    const ImgIBox2 box = analysis->KaryBBox(analysis->SegObjects()[n++ % kNumChromosomes]);
    // Dividing by 2.0f keeps the half: a box from 10 to 15 has its centre at 12.5, where integer
    // division would give 12. The line comes before the column.
    const ImgFVertex2 centre{(box.yMin + box.yMax) / 2.0f, (box.xMin + box.xMax) / 2.0f};
    analysis = KaryoTransSelect(KaryoTransSelect::kDeselect).Transform(analysis);
    analysis =
        KaryoTransSelect(centre, KaryoTransformer::kKaryPoint, KaryoTransSelect::kSelect).Transform(analysis);
    if (!analysis->FindKaryObject(centre, true)->IsSelected()) state.SkipWithError("not selected");
  }
}

void Drag(benchmark::State& state) {
  KaryoStatePtr analysis = Karyotyped(OnePlane(StandardSpread()));
  // The token is taken once and still finds the chromosome in the later states that replace this
  // one.
  const KaryoSegObjectTok dragged = analysis->SegObjectTokens().front();
  analysis = KaryoTransSelect(dragged, KaryoTransSelect::kSelect).Transform(analysis);
  int n = 0;
  for (auto _ : state) {
    // Steps through the classes from 2 upwards and wraps to 1: with 24 classes, n = 1 gives 2, n =
    // 23 gives 24 and n = 24 gives 1. With more than one class, consecutive iterations therefore
    // ask for different ones.
    const int karyClass = 1 + ++n % analysis->KaryotypeLayoutConfig()->NumClasses();
    analysis = KaryoTransRank(1).Transform(
        KaryoTransRank().Transform(KaryoTransClassify(karyClass).Transform(analysis)));
    if (analysis->KaryotypeLayout()->ChromClassNumber(dragged) != karyClass) state.SkipWithError("not moved");
  }
}

/// Keeps the trace of the EM fit, which the engine writes to standard output, out of the table.
class MutedOutput {
 public:
  MutedOutput() { Redirect(open("/dev/null", O_WRONLY)); }
  ~MutedOutput() { Redirect(fOutput); }

 private:
  // Flushes first, because text still in the stdio buffer would otherwise come out at the new
  // target. After dup2 the descriptor passed in is a spare, so it is closed; in the destructor
  // that releases the saved copy as well.
  static void Redirect(int file) {
    std::fflush(stdout);
    dup2(file, STDOUT_FILENO);
    close(file);
  }

  // Member initialisers run before the constructor's body, so this duplicate is made while
  // standard output still points to its original target.
  int fOutput = dup(STDOUT_FILENO);
};

void MFISH(benchmark::State& state) {
  const ImgCompoundArrayPtr planes = StandardMFISHPlanes();
  // Lives until the function returns, so the whole loop is muted and standard output is back
  // before the table is printed.
  const MutedOutput muted;
  for (auto _ : state) {
    const KaryoStatePtr coded =
        KaryoTransMFISHPixels(KaryoMFISHAnalysis::kMFISHEMFit).Transform(Segmented(planes));
    const KaryoStatePtr classified = KaryoTransRank().Transform(KaryoTransClassifyByMFISH().Transform(coded));
    // A cheap check of the result: class 1 must have received its pair of chromosomes.
    if (classified->KaryotypeLayout()->NumChromsInClass(1) != 2) state.SkipWithError("misclassified");
  }
}

/// Each plane with the next, in the arrays that the registration uses.
void CorrelationsInOpenCV(benchmark::State& state) {
  constexpr int kSide = 1024;
  const ImgCompoundArrayPtr planes = StandardMFISHPlanes();
  std::vector<cv::Mat> arrays;
  for (int i = 0; i < planes.Size(); ++i) {
    const cv::Mat plane = MatOf(planes.Elem(i));
    // The plane goes into the top left corner of a zeroed square. The region already has the size
    // and type asked for, so convertTo writes into the square's own memory; with a mismatch it
    // would allocate a separate matrix and the square would stay zero.
    plane.convertTo(arrays.emplace_back(cv::Mat::zeros(kSide, kSide, CV_64F))(cv::Rect({}, plane.size())),
                    CV_64F);
  }
  // The index wraps round, so six planes make six correlations, the last of them between plane 5
  // and plane 0.
  for (auto _ : state)
    for (std::size_t i = 0; i < arrays.size(); ++i)
      CorrelateInOpenCV(arrays[i], arrays[(i + 1) % arrays.size()]);
}

const Case kKaryotype("Karyotype", Karyotype, OpenCV{FirstStepsInOpenCV}, 2.0);
const Case kMFISH("MFISH", MFISH, OpenCV{CorrelationsInOpenCV}, 2.0);
const Case kSelect("Select", Select, OurCase{"Karyotype"}, 0.01);
const Case kDrag("Drag", Drag, OurCase{"Karyotype"}, 0.05);
// Four times the pixels may cost up to five times the single spread, which leaves a quarter above
// proportional growth.
const Case kKaryotype4x("Karyotype4x", Karyotype4x, OurCase{"Karyotype"}, 5.0);

}  // namespace
