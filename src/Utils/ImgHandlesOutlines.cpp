// The handles over polygons and boundary lists, and chain codes.

#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

#include "ImageLib/Img/Model/ImgConvexHullDomain.h"
#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Ops/ImgPolygon.h"
#include "ImageLib/Img/Ops/ImgPolygonFill.h"
#include "ImageLib/Img/Ops/ImgSetOps.h"
#include "Utils/ImgHandles.h"
#include "Utils/ImgOops.h"

namespace {

/// The step of each chain-code character from '0' on.
constexpr int xtable[] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
// The digit is the index into both tables: '1' steps x by 1, '3' steps y by 1 and '0' stays put.
// Odd digits move along one axis, the even ones from '2' on move diagonally.
constexpr int ytable[] = {0, 0, 1, 1, 1, 0, -1, -1, -1};

/// The characters as they lie around the pixel, line by line.
constexpr std::string_view kChainCodes = "678501432";
// Lies outside '0' to '8', so ChainCodeString can find a failed step in the finished string.
constexpr char kNoChainCode = '?';

/// The pixels that an int polygon can hold, which a chain code's path must not leave.
constexpr std::string_view kWholePixels = "the whole pixels from -2147483648 to 2147483647";

/// The start of a path, which truncates toward zero to a whole pixel without being limited.
ImgIVertex2 ChainStart(const ImgFVertex2& start) {
  // Never returns, because ThrowText throws; the conversion at the end relies on both checks
  // having passed.
  const auto fails = [&](std::string_view what) {
    std::ostringstream text;
    text << "The start of a chain code, (" << start.vtX << ", " << start.vtY << "), " << what;
    ThrowText(text.str());
  };
  if (!std::isfinite(start.vtX) || !std::isfinite(start.vtY)) fails("is not finite");
  if (!ImgTruncatesToInt(start.vtX) || !ImgTruncatesToInt(start.vtY))
    fails("lies outside " + std::string(kWholePixels));
  return {ImgTruncate(start.vtY), ImgTruncate(start.vtX)};
}

/// Step `step`, counted from 1, of a path.
ImgIVertex2 chainDecode(ImgIVertex2 from, char code, std::size_t step) {
  // Must come before the tables are read, since the character less '0' is their index.
  if (code < '0' || code > '8') throw "Invalid chaincode";
  // Added in 64 bits, so that code '1' from x 2147483647 gives 2147483648 and is reported instead
  // of overflowing.
  const std::int64_t y = std::int64_t{from.vtY} + ytable[code - '0'],
                     x = std::int64_t{from.vtX} + xtable[code - '0'];
  if (!std::in_range<int>(y) || !std::in_range<int>(x))
    ThrowText("Step " + std::to_string(step) + " of a chain code leads outside " + std::string(kWholePixels));
  return {.vtY = static_cast<int>(y), .vtX = static_cast<int>(x)};
}

// The inverse of chainDecode. The offsets pick a cell of the 3 by 3 layout: dx 1 and dy 0 give
// index 3 * 1 + 2 = 5, which is '1'. The test for longer steps keeps the index within 0 to 8, and
// 64 bits hold the difference of any two ints.
char chainCode(ImgIVertex2 from, ImgIVertex2 to) {
  const std::int64_t dx = std::int64_t{to.vtX} - from.vtX, dy = std::int64_t{to.vtY} - from.vtY;
  return std::abs(dx) > 1 || std::abs(dy) > 1 ? kNoChainCode : kChainCodes[3 * (dy + 1) + (dx + 1)];
}

/// Null on failure.
const ImgPolygonDomain* NewPolygonOfHull(const ImgConvexHullDomain2& hull) {
  // The range is checked first because whatever is neither I2 nor F2 is taken as double below.
  softAssert(IMG_VERTEX_I2 <= hull.vtxType && hull.vtxType <= IMG_VERTEX_D2);
  const ImgPolygonType type = hull.vtxType == IMG_VERTEX_I2   ? IMG_POLYGON_INT
                              : hull.vtxType == IMG_VERTEX_F2 ? IMG_POLYGON_FLOAT
                                                              : IMG_POLYGON_DOUBLE;
  return ImgMakePolygonDomain(type, hull.nVertices, hull.vertices, hull.nVertices, 1, nullptr);
}

ImgDomainObjectPtr Filled(const ImgBoundList& node, ImgPolygonFillMode mode) {
  return ImgCall<ImgDomainObjectPtr>(ImgPolyToObj, node.poly, mode);
}

}  // namespace

ImgPolygonPtr::ImgPolygonPtr(int nPoints)
    : ImgPolygonPtr(
          ImgCall<ImgPolygonPtr>(ImgMakePolygonDomain, IMG_POLYGON_FLOAT, nPoints, nullptr, nPoints, 1)) {}

ImgPolygonPtr::ImgPolygonPtr(const ImgFVertex2& start, const std::string& chain) {
  // Strictly less, so that the point added for the start still fits an int.
  softAssert(chain.size() < INT_MAX);
  const ImgIVertex2 first = ChainStart(start);
  const int count = static_cast<int>(chain.size()) + 1;
  *this = ImgCall<ImgPolygonPtr>(ImgMakePolygonDomain, IMG_POLYGON_INT, count, nullptr, count, 1);

  const std::span path = Get()->Vertices<int>();
  path[0] = first;
  // Each step starts from the point just written, so the order matters. From (0, 0), "112" gives
  // the x, y points (0, 0), (1, 0), (2, 0) and (3, 1); an empty chain leaves the start alone.
  for (std::size_t i = 0; i < chain.size(); ++i) path[i + 1] = chainDecode(path[i], chain[i], i + 1);
}

ImgPolygonPtr::ImgPolygonPtr(const ImgPolygonDomain* polygon) : ImgPolygonPtr(ImgDomainPtr(polygon)) {}

ImgPolygonPtr::ImgPolygonPtr(const ImgDomainPtr& domain) : ImgDomainPtr(domain) {
  softAssert(!domain || (IMG_POLYGON_INT <= domain->type && domain->type <= IMG_POLYGON_DOUBLE));
}

// A polygon object's domain is shared, while a 2D convex hull is turned into a new polygon. Any
// other kind leaves the handle empty and fails the last assertion, as does a hull whose conversion
// returned null.
ImgPolygonPtr::ImgPolygonPtr(const ImgObjectPtr& object) {
  softAssert(object && object->domain && !object->values);
  if (object->type == IMG_2D_POLYGON) {
    *this = object->domain.As<ImgPolygonDomain>();
  } else if (object->type == IMG_CONV_HULL && object->domain->type == IMG_CONVHULL_DOMAIN_2D) {
    *this = NewPolygonOfHull(*object->domain.As<ImgConvexHullDomain2>());
  }
  softAssert(Get());
}

int ImgPolygonPtr::NumPoints() const {
  softAssert(Get());
  return Get()->nVertices;
}

ImgFVertex2 ImgPolygonPtr::GetPoint(int i) const {
  softAssert(0 <= i && i < NumPoints() && Get()->HasKnownType());
  // Reads whichever vertex type the polygon has and converts to float. SetPoint is stricter and
  // takes float polygons only, so a polygon built from a chain code can be read here but not
  // changed there.
  return ImgWithVertices(*Get(), [i](auto vertices) { return ImgConvertVertex<float>(vertices[i]); });
}

void ImgPolygonPtr::SetPoint(int i, float x, float y) {
  softAssert(0 <= i && i < NumPoints() && Get()->type == IMG_POLYGON_FLOAT);
  Get()->Vertices<float>()[i] = {.vtY = y, .vtX = x};
}

std::string ImgPolygonPtr::ChainCodeString() const {
  if (NumPoints() < 2) return {};
  // The polygon is first turned into one of single-pixel steps with int vertices. No error code is
  // asked for; a null result is caught by the assertion in the ImgPolygonPtr constructor.
  const ImgPolygonPtr stepped(ImgObjectPtr(ImgPolyTo8Polygon(Get(), 0, nullptr)));
  const std::span path = stepped.Get()->Vertices<int>();

  std::string chain;
  // One character for each pair of neighbouring points, so n points give n - 1. A step that is too
  // long is only marked here and reported once after the loop.
  for (std::size_t i = 1; i < path.size(); ++i) chain += chainCode(path[i - 1], path[i]);
  if (chain.find(kNoChainCode) != std::string::npos) throw "Polyline cannot be converted to chaincode";
  return chain;
}

ImgBoundListObjectPtr::ImgBoundListObjectPtr(const ImgObject* object) : ImgObjectPtr(object) {
  softAssert(!object || (object->type == IMG_BOUNDLIST && object->domain &&
                         object->domain->type == IMG_BOUNDLIST_PIECE));
}

ImgBoundListObjectPtr::ImgBoundListObjectPtr(const ImgPolygonPtr& outline) {
  // The calls inside report failure as ImgFailure, which ImgChecked turns into the engine's thrown
  // text.
  ImgChecked([&] {
    const ImgOwned piece = ImgTry(ImgMakeBoundList, IMG_BOUNDLIST_PIECE, 1, outline);
    Set(ImgShapeObject(IMG_BOUNDLIST, piece.Get()).Get());
  });
}

void ImgBoundListObjectPtr::AddHole(const ImgPolygonPtr& hole) {
  ImgBoundList* piece = *this;
  softAssert(piece && hole);
  const ImgOwned node = ImgChecked([&] { return ImgTry(ImgMakeBoundList, IMG_BOUNDLIST_HOLE, 1, hole); });
  // The hole goes to the front of the list and the former head becomes its successor, so adding A
  // and then B gives B, A. The list takes its own link on the node, apart from the one that the
  // local owner gives up on return.
  node->next = std::exchange(piece->down, ImgAssign(node.Get()));
}

ImgDomainObjectPtr ImgBoundListObjectPtr::ToDomain() const {
  const ImgBoundList* piece = *this;
  softAssert(piece);
  ImgDomainObjectPtr region = Filled(*piece, IMG_POLYFILL_SIMPLE);
  for (const ImgBoundList* hole = piece->down; hole; hole = hole->next) {
    // What is cut out is the hole's simple fill less its vertex fill, so pixels of the vertex fill
    // are not removed by that hole. Each cut works on the result of the one before, so overlapping
    // holes do no harm.
    const auto inside = ImgCall<ImgDomainObjectPtr>(ImgDiffDomain, Filled(*hole, IMG_POLYFILL_SIMPLE),
                                                    Filled(*hole, IMG_POLYFILL_VERTEX));
    region = ImgCall<ImgDomainObjectPtr>(ImgDiffDomain, region, inside);
  }
  return region;
}

int ImgBoundListObjectPtr::NumPolygons() const {
  // Starting below 0, the index never meets Traverse's stop at 0, so the whole list is walked. A
  // piece with two holes takes three steps, ending at -4, and -1 - (-4) = 3; an empty handle gives
  // 0.
  int index = -1;
  Traverse(*this, &index);
  return -1 - index;
}

ImgPolygonPtr ImgBoundListObjectPtr::GetPolygon(int i) const {
  // Index 0 is the outline and the holes follow, the latest added first. A negative index is
  // refused here because Traverse would walk on to the end; one past the end gives an empty
  // handle.
  const ImgBoundList* node = i < 0 ? nullptr : Traverse(*this, &i);
  return node ? node->poly : nullptr;
}

ImgBoundList* ImgBoundListObjectPtr::Traverse(ImgBoundList* node, int* index) {
  // Only the first move goes down, from the piece to its first hole; later moves go along the
  // holes.
  for (bool atPiece = true; node && *index != 0; atPiece = false, --*index)
    node = atPiece ? node->down : node->next;
  return node;
}
