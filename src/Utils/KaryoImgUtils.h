// The engine's utility layer over the image operations. Members take and return handles, and fail by throwing
// a `const char*` text.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "ImageLib/Img/Ops/ImgLabel.h"
#include "Utils/ImgHandles.h"
#include "Utils/KaryoMaybe.h"

class KaryoImgUtils {
 public:
  KaryoImgUtils() = delete;

  // Failures

  static void CheckImgErr(ImgErrorNum err) { ImgOops::CheckImgErr(err); }

  static void Assert(bool condition) {
    if (!condition) [[unlikely]]
      throw "Assertion failed in KaryoLib";
  }
  static void Assert(bool condition, const char* message) {
    if (!condition) [[unlikely]]
      FailAssertion(message);
  }

  /// The code's low byte is appended as a character.
  static void Assert(bool condition, const char* message, int code);

  /// Throws the format itself, unformatted. To throw a composed text, use ThrowText.
  template <class... Arguments>
  [[noreturn]] static void Fail(const char* format, Arguments... arguments) {
    Message(format, arguments...);
    StackTrace();
    throw format;
  }

  /// The diagnostic sinks; they write nothing. INT_MAX stands for a number that is left out.
  static void Message(const char* /*format*/, ...) {}
  static void StackTrace() { Message("StackTrace disabled\n"); }
  static void JPrintln(const std::string& /*text*/, int = INT_MAX, int = INT_MAX, int = INT_MAX) {}

  // Boxes and vertices

  static constexpr ImgIBox2 EmptyBox() { return kImgEmptyBox; }
  static constexpr ImgIBox2 UnionBox(const ImgIBox2& a, const ImgIBox2& b) { return a.Union(b); }
  static constexpr ImgIVertex2 MakeIVertex2(int x, int y) { return {.vtY = y, .vtX = x}; }

  /// The bounds stop at the ends of the int range.
  static ImgIBox2 ShiftBox(const ImgIBox2& box, const ImgIVertex2& offset);

  /// The differences are formed in float when either vertex is a float one.
  static double EuclideanDistance(const ImgFVertex2& a, const ImgFVertex2& b);
  static double EuclideanDistance(const ImgIVertex2& a, const ImgIVertex2& b);
  static double EuclideanDistance(const ImgIVertex2& a, const ImgFVertex2& b);

  // Domains. A result without pixels is an empty object, never an empty handle.

  /// The object with its box starting at (0, 0), sharing its grey values.
  static ImgObjectPtr ShiftToOrigin(const ImgObjectPtr& object);

  static ImgDomainObjectPtr Shift(const ImgDomainObjectPtr& domain, int dx, int dy);
  static ImgDomainObjectPtr Shift(const ImgDomainObjectPtr& domain, const ImgIVertex2& offset);

  static ImgDomainObjectPtr Intersect(const ImgDomainObjectPtr& a, const ImgDomainObjectPtr& b);
  static ImgDomainObjectPtr Union(const ImgDomainObjectPtr& a, const ImgDomainObjectPtr& b);
  static ImgDomainObjectPtr Difference(const ImgDomainObjectPtr& a, const ImgDomainObjectPtr& b);

  /// The union of one part is that part itself.
  static ImgDomainObjectPtr Union(const std::vector<ImgDomainObjectPtr>& parts);

  /// One step for each whole number from 2 that is below the radius, 4- and 8-connected in turn; but for
  /// radius 1.5, one 8-connected step. Without a step the result is the domain itself.
  static ImgDomainObjectPtr Dilate(const ImgDomainObjectPtr& domain, float radius);
  static ImgDomainObjectPtr Erode(const ImgDomainObjectPtr& domain, float radius);

  /// One 8-connected dilation and one erosion, which fill gaps of up to two pixels.
  static ImgDomainObjectPtr Close(const ImgDomainObjectPtr& domain);

  /// The connected parts, as by ImgLabel. More than `maxParts` is a failure.
  static std::vector<ImgDomainObjectPtr> Label(const ImgDomainObjectPtr& domain, int maxParts,
                                               int ignoredSpan, ImgConnectType connectivity);

  /// The index of the last part of greatest area; there must be a part. `total` receives the area of all.
  static int FindBiggestObject(const std::vector<ImgDomainObjectPtr>& parts, int* total = nullptr);

  // Grey images

  /// The object itself if it is rectangular, and otherwise a new image over its box with its background
  /// outside its domain.
  static ImgRectangularImagePtr ConvertToRectangular(const ImgObjectPtr& object);

  /// A new array of the converted planes; an empty handle when there is no plane.
  static ImgCompoundArrayPtr ConvertToRectangular(const ImgCompoundArrayPtr& planes);

  /// A new object that shares the domain and the image's table. The table must be rectangular or
  /// interval-structured and hold every pixel of the domain.
  static ImgObjectPtr Mask(const ImgObjectPtr& image, const ImgDomainObjectPtr& domain);

  /// Writes a - b, pixel by pixel in raster order, into `out`, which may be either of them. All three have
  /// one numeric grey type and one number of pixels. Integers wrap around.
  static void Subtract(ImgRectangularImagePtr& out, const ImgRectangularImagePtr& a,
                       const ImgRectangularImagePtr& b);

  /// A new image of the medians (ImgValueMedianInt) of a short image over a window with odd sides, which is
  /// cut at the edges of the image's table.
  static ImgRectangularImagePtr ImgMedianFilter(const ImgRectangularImagePtr& image, const ImgIVertex2& size);

  // Single pixels. Beside the numeric grey types, an ImgPixelV may here have type 0, a 64-bit integer.

  /// An integer type must have `value` in its range, and truncates it toward zero.
  static void SetPixelV(ImgPixelV* pixel, ImgGreyType type, double value);
  static double GetPixelV(ImgPixelV pixel);

  /// The least and the greatest finite value of the type.
  static void SetMinMaxPixelV(ImgPixelV* min, ImgPixelV* max, ImgGreyType type);

  /// The pixel, truncated toward zero; unset outside the image.
  static KaryoMaybe<int> LookupPixelInt(const ImgRectangularImagePtr& image, int x, int y);

  // Profiles and histograms. Unsuitable input is reported through `err`, with an empty handle or 0 as the
  // result; ImgCall turns that into a thrown text.

  /// The histogram of an object's grey values, with one bin to each level of their range. Failures are
  /// thrown.
  static ImgHistogramPtr GreyHistogram(const ImgObjectPtr& object);

  /// For each line of a grey object, the sum of its values.
  static ImgHistogramPtr ImgYProfileIntensity(const ImgObjectPtr& object, ImgErrorNum* err);

  /// For each line, the grey-weighted second moment of the columns over the sum of the values. It is taken
  /// about a point one column to the right of the line's centre; stored features rely on that.
  static ImgHistogramPtr ImgYProfileRelative2ndMomentDom2D(const ImgObjectPtr& object, ImgErrorNum* err);

  /// The first lowest bin of a profile, leaving out `fraction` of the bins at either end; the middle when
  /// none is left. Like the centroid, it refuses an IMG_HISTOGRAM, and writes `err` only then.
  static double ImgHistogramMinimum(const ImgHistogramPtr& profile, double fraction, ImgErrorNum* err);
  static double ImgHistogramCentroid(const ImgHistogramPtr& profile, ImgErrorNum* err);

  /// The origin plus the index of the bin that takes the running count above `percent` of the total, or of
  /// the last bin.
  static double ImgHistogramPercentile(const ImgHistogramPtr& histogram, double percent);

  /// The percentage of an IMG_HISTOGRAM's count that lies below the level.
  static double ImgHistogramReversePercentile(const ImgHistogramPtr& histogram, int level);

  // Hulls and outlines. A hull is an IMG_CONV_HULL object with int vertices.

  /// `err` is written only on failure.
  static double ImgCVHPerimeter(const ImgObjectPtr& hull, ImgErrorNum* err);

  /// The number of edges longer than `fraction` of the perimeter.
  static int ImgNumCVHChordsByRelativeLength(const ImgObjectPtr& hull, double fraction, ImgErrorNum* err);

  /// Whether the largest bay between the domain and its hull is large, and the other bays together are too:
  /// above `relativeArea` of the mean of the domain's area and `referenceArea`. `err` is written only for an
  /// object that is no hull.
  static bool ImgAnalyzeCVHBaysByRelativeArea(const ImgDomainObjectPtr& domain, const ImgObjectPtr& hull,
                                              double referenceArea, double relativeArea, ImgErrorNum* err);

  /// For each vertex of a closed polygon but the last, which repeats the first: half the angle by which the
  /// outline turns there, between the vertices two before and two after.
  static std::vector<double> PolyCurvature(const ImgPolygonPtr& polygon);

  /// Each pass replaces every value by the mean of itself and its two neighbours around the circle.
  static void smoothCircularList(std::vector<double>& list, int passes);

  // Registration, by cross-correlation and in whole pixels

  /// The shift that aligns `moving` with `reference`, searched for from `start`, which comes back when the
  /// frames overlap too little there. `invert` is for frames with a bright background.
  static ImgIVertex2 AutoRegisterMonochromeFrames(ImgRectangularImagePtr reference,
                                                  ImgRectangularImagePtr moving, ImgIVertex2 start,
                                                  bool invert);

  /// A new array of the planes, shifted into line with the first and sharing their pixels. Each is correlated
  /// with the next, around the cycle, within `maxShift`; `closure` receives the sum of those shifts, which is
  /// 0 when they agree.
  static ImgCompoundArrayPtr AutoRegisterParallelPlanes(const ImgCompoundArrayPtr& planes, int maxShift,
                                                        ImgDVertex2& closure);

  // Skeletons

  /// A pixel of a skeleton that is not simply inside a line.
  struct SkeletonNode {
    SkeletonNode() = default;
    SkeletonNode(ImgIVertex2 at, int runs) : position(at), nConnected(runs) {}

    ImgIVertex2 position{};
    int nConnected = 0;  ///< NConnectedNeighbours: 1 at an end, 3 or 4 at a junction.
  };

  /// The domain thinned to lines one pixel wide, by peeling it from the left, below, the right and above.
  static ImgDomainObjectPtr ParallelSkeleton(const ImgDomainObjectPtr& domain);

  /// The skeleton of what the domain leaves of its bounding box.
  static ImgDomainObjectPtr ExoSkeleton(const ImgDomainObjectPtr& domain);

  /// Each round takes away every end pixel, until no more than two pixels are left.
  static ImgDomainObjectPtr PruneSkeleton(const ImgDomainObjectPtr& skeleton, int rounds);

  /// In raster order.
  static std::vector<SkeletonNode> GetSkeletonNodes(const ImgDomainObjectPtr& skeleton);

  /// The number of separate runs of the domain's pixels in the ring of eight around (x, y); 0 for a full
  /// ring.
  static int NConnectedNeighbours(const ImgDomainObjectPtr& domain, int x, int y);

  /// For a connected skeleton, 1 plus twice its number of loops. A node of count 0 is a failure.
  static int EulerNumberFromSkeletonNodes(const std::vector<SkeletonNode>& nodes);

 private:
  [[noreturn]] static void FailAssertion(const char* message);
};

/// The unit step of a direction code: 0 to 7, anticlockwise on the screen from the right.
ImgIVertex2 dir2Coord2D(int direction);
