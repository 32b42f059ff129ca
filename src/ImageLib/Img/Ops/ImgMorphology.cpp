/*
 * Dilates and erodes a domain line by line on its runs, without visiting pixels. For each result
 * line, LinesAround supplies the three source lines under the element with their run ends already
 * moved; the dilation unites these runs and the erosion intersects them. Apply sorts out empty
 * objects and bad types before either one runs, and the public functions wrap it in a guard.
 */
#include "ImageLib/Img/Ops/ImgMorphology.h"

#include <array>

#include "ImageLib/Img/Model/ImgDomainBuilder.h"
#include "ImageLib/Img/Ops/ImgRunList.h"

namespace {

enum class Element { kSquare, kCross };

Element ElementOf(ImgConnectType connectivity) {
  // The range test relies on the enumerators from IMG_CONNECT_8 to IMG_CONNECT_26 being
  // consecutive; IMG_CONNECT_NONE falls outside it.
  ImgRequire(IMG_CONNECT_8 <= connectivity && connectivity <= IMG_CONNECT_26, IMG_ERR_CONNECTIVITY_TYPE);
  return connectivity == IMG_CONNECT_4 || connectivity == IMG_CONNECT_6 ? Element::kCross : Element::kSquare;
}

/// The runs of one line, each with both ends moved outwards by `growth`.
struct GrownLine {
  ImgLineRuns runs;
  int growth;

  // A line with no runs left sorts behind the others, so the dilation's minimum picks it only when
  // all three are used up.
  int Left() const { return runs.empty() ? INT_MAX : runs.front().left - growth; }
  int Right() const { return runs.front().right + growth; }
};

/// The three lines under the element at `line`, each grown by `sign` times the element's reach on it.
std::array<GrownLine, 3> LinesAround(const ImgIntervalDomain& domain, int line, Element element, int sign) {
  // The cross reaches sideways on its middle line only. When dilating, a run 5..9 counts as 4..10
  // on its own line, but for the lines above and below it stays 5..9 under the cross and becomes
  // 4..10 under the square.
  const int outer = element == Element::kSquare ? sign : 0;
  return {{{{domain, line - 1}, outer}, {{domain, line}, sign}, {{domain, line + 1}, outer}}};
}

ImgOwned<ImgObject> Dilated(const ImgIntervalDomain& domain, Element element) {
  const ImgIBox2 box = domain.Box().Grown(1);
  // Under the cross a grown rectangle lacks its corners, so it has to go through the runs.
  if (domain.IsRect() && element == Element::kSquare) return ImgRectangleObject(box);

  ImgDomainBuilder builder(ImgRequireRuns(domain) + std::size_t{2});
  for (int line = box.yMin; line <= box.yMax; ++line) {
    for (auto lines = LinesAround(domain, line, element, 1);;) {
      // A three-way merge: taking the run with the least left end each time hands the builder its
      // runs in ascending order of that end.
      GrownLine& first = *std::ranges::min_element(lines, {}, &GrownLine::Left);
      if (first.runs.empty()) break;
      builder.Merge(line, first.Left(), first.Right());
      ++first.runs;
    }
  }
  return builder.ObjectWithin(box);
}

ImgOwned<ImgObject> Eroded(const ImgIntervalDomain& domain, Element element) {
  const ImgIBox2 box = domain.Box().Grown(-1);
  if (box.IsEmpty()) return ImgEmptyObject();
  // Holds for both elements: a pixel whose four edge neighbours lie in a rectangle has its corner
  // neighbours there too.
  if (domain.IsRect()) return ImgRectangleObject(box);

  ImgDomainBuilder builder(ImgRequireRuns(domain));
  for (int line = box.yMin; line <= box.yMax; ++line) {
    auto [above, middle, below] = LinesAround(domain, line, element, -1);
    while (!above.runs.empty() && !middle.runs.empty() && !below.runs.empty()) {
      // The overlap of the three current runs. Shrunk runs 3..8, 2..4 and 1..11 give 3..4. A run
      // of one pixel, 5..5, shrinks to 6..4, and the test below then drops it.
      const int left = std::max({above.Left(), middle.Left(), below.Left()});
      const int right = std::min({above.Right(), middle.Right(), below.Right()});
      if (left <= right) builder.Add(line, left, right);
      // A run that ends where the overlap ends can meet nothing further right, so it is passed. At
      // least one of the three always does, which ends the loop; the others may still overlap a
      // later run.
      if (above.Right() == right) ++above.runs;
      if (middle.Right() == right) ++middle.runs;
      if (below.Right() == right) ++below.runs;
    }
  }
  return element == Element::kSquare ? builder.Object() : builder.ObjectWithin(box);
}

ImgOwned<ImgObject> Apply(decltype(Dilated) operation, const ImgObject* object, ImgConnectType connectivity) {
  if (ImgIsEmptyObject(object)) return ImgEmptyObject();
  const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
  // Read after the test for an empty object, so a dilation of one succeeds whatever the
  // connectivity.
  const Element element = ElementOf(connectivity);
  if (domain.type == IMG_EMPTY_DOMAIN && element == Element::kSquare) return ImgEmptyObject();
  ImgRequire(domain.HasKnownType(), IMG_ERR_DOMAIN_TYPE);
  return operation(domain, element);
}

}  // namespace

ImgObject* ImgDilation(const ImgObject* object, ImgConnectType connectivity, ImgErrorNum* err) {
  return ImgGuarded(err, [&] { return Apply(Dilated, object, connectivity); });
}

ImgObject* ImgDilation4(const ImgObject* object, ImgErrorNum* err) {
  return ImgDilation(object, IMG_CONNECT_4, err);
}

ImgObject* ImgErosion(const ImgObject* object, ImgConnectType connectivity, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    ElementOf(connectivity);  // Unlike the dilation, this refuses a bad connectivity whatever the object.
    return Apply(Eroded, object, connectivity);
  });
}

ImgObject* ImgErosion4(const ImgObject* object, ImgErrorNum* err) {
  return ImgErosion(object, IMG_CONNECT_4, err);
}
