/*
 * Exercises the handle classes that wrap ImageLib records: domains, rectangular images, polygons,
 * boundary lists, histograms and compound arrays. Each test builds small records, calls the
 * handle's methods and compares the result with pixels or vertices worked out by hand or by brute
 * force. Bad input is expected to throw, and EXPECT_FAILS matches the text. Several tests also
 * read linkcount, since a handle must take and give back exactly one link on its record.
 */
#include <gmock/gmock.h>

#include "ImageLib/Img/Ops/ImgConvexHull.h"
#include "Utils/ImgHandles.h"
#include "Utils/KaryoImgUtils.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

using testing::ElementsAre;

std::vector<ImgFVertex2> PointsOf(const ImgPolygonPtr& polygon) {
  std::vector<ImgFVertex2> points;
  for (int i = 0; i < polygon.NumPoints(); ++i) points.push_back(polygon.GetPoint(i));
  return points;
}

ImgPolygonPtr Square(int x, int y, int side) {
  const int right = x + side - 1, bottom = y + side - 1;
  return Polygon<int>({{y, x}, {y, right}, {bottom, right}, {bottom, x}, {y, x}}).Get();
}

TEST(ImgDomainObjectPtr, IsANewRectangleOrTheDomainOfAnObject) {
  const ImgDomainObjectPtr rectangle(3, 2, 10, 20);
  // The arguments are width, height, first column and first line, while the box holds inclusive
  // limits: 10 + 3 - 1 = 12 and 20 + 2 - 1 = 21.
  EXPECT_EQ(ImgDomainOf(*rectangle).Box(), (ImgIBox2{10, 20, 12, 21}));
  EXPECT_EQ(rectangle.Area(), 6);
  EXPECT_EQ(rectangle->domain->linkcount, 1);
  EXPECT_TRUE(ImgDomainObjectPtr(rectangle.Get()) == rectangle);

  const ImgRectangularImagePtr image(2, 2, IMG_GREY_INT, 0, 0);
  const ImgDomainObjectPtr domain = image;
  // The conversion makes a new object that shares the image's domain and leaves out its values.
  // The image itself gains no link, which the next line checks.
  EXPECT_TRUE(domain->domain == image->domain && !domain->values && image->values);
  EXPECT_EQ(image->linkcount, 1);
}

TEST(ImgDomainObjectPtr, MeetsWhatSharesAPixelWithIt) {
  Random random(1);
  for (int round = 0; round < 300; ++round) {
    const ImgDomainObjectPtr shape = random.Shape().Get();
    const PixelSet pixels = PixelsOf(shape);
    const ImgIBox2 box = random.Box(6);
    // The pixel set is the slow but plain reference for all three overloads. A box, the same box
    // as a domain and a single vertex must agree with it; note that the vertex takes the line
    // before the column.
    const bool meets = std::ranges::any_of(pixels, [&](Pixel p) { return box.Contains(p.column, p.line); });
    EXPECT_EQ(shape.HasIntersection(box), meets);
    EXPECT_EQ(shape.HasIntersection(ImgDomainObjectPtr(box)), meets);
    EXPECT_EQ(shape.HasIntersection(ImgIVertex2{box.yMin, box.xMin}), pixels.contains({box.yMin, box.xMin}));
  }
}

TEST(ImgDomainObjectPtr, APolygonIsNotReadAsRuns) {
  const ImgDomainObjectPtr polygon =
      ImgCall<ImgObjectPtr>(ImgMakeMain, IMG_2D_POLYGON, ImgPolygonPtr(3), nullptr, nullptr, nullptr);
  EXPECT_FAILS(polygon.HasIntersection(ImgIBox2{0, 0, 3, 3}), "ImageLib error 3");
  EXPECT_FAILS(KaryoImgUtils::GetSkeletonNodes(polygon), "ImageLib error 3");
  EXPECT_FAILS(KaryoImgUtils::Mask(ImgRectangularImagePtr(4, 4, IMG_GREY_SHORT, 0, 0), polygon),
               kAssertionFailed);
}

TEST(ImgHandles, EmptyOnesAnswerOrRefuse) {
  const ImgDomainObjectPtr none, pixel(1, 1, 0, 0);
  EXPECT_TRUE(none.IsEmpty() && none.Area() == 0);
  // An empty handle answers false when it is asked, but the next check shows that it throws when
  // it is the argument of a handle that holds an object.
  EXPECT_FALSE(none.HasIntersection(pixel) || none.HasIntersection(ImgIBox2{}) ||
               none.HasIntersection(ImgFVertex2{}));
  EXPECT_FAILS(pixel.HasIntersection(none), "ImageLib null object");
  EXPECT_EQ(ImgRectangularImagePtr().Box(), ImgIBox2{});
  EXPECT_EQ(ImgCompoundArrayPtr().Size(), 0);
  EXPECT_EQ(ImgBoundListObjectPtr().NumPolygons(), 0);
  EXPECT_FAILS(ImgRectangularImagePtr::ValidObject({}), "Null");
  EXPECT_FAILS(ImgRectangularImagePtr().Pixels(), kHandleRefused);
  EXPECT_FAILS(ImgPolygonPtr().NumPoints(), kHandleRefused);
  EXPECT_FAILS(ImgHistogramPtr().NumVals(), kHandleRefused);
  EXPECT_FAILS(ImgBoundListObjectPtr().ToDomain(), kHandleRefused);
}

TEST(ImgHandles, RefuseImpossibleSizesAndRecordsOfAnotherKind) {
  const Object shape = Shape({"#.", "##"});
  const Object ragged = Random(2).Grey(shape, IMG_GREY_INT, IMG_GREY_TAB_RECT);
  EXPECT_FAILS(ImgDomainObjectPtr(0, 5, 0, 0), kHandleRefused);
  // Five columns starting at INT_MAX would end beyond the range of an int, so the size has to be
  // checked without computing that end in int arithmetic.
  EXPECT_FAILS(ImgDomainObjectPtr(5, 5, INT_MAX, 0), kHandleRefused);
  EXPECT_FAILS(ImgRectangularImagePtr(1, 1, IMG_GREY_RGBA, 0, 0), kHandleRefused);
  // 65536 x 65536 is 2^32 pixels, a count that wraps to 0 in 32 bits and would then pass for a
  // tiny image.
  EXPECT_FAILS(ImgRectangularImagePtr(65536, 65536, IMG_GREY_UBYTE, 0, 0), kHandleRefused);
  EXPECT_FAILS(ImgRectangularImagePtr(ragged.Get()), kHandleRefused);
  EXPECT_FAILS(ImgPolygonPtr(ImgObjectPtr(shape.Get())), kHandleRefused);
  EXPECT_FAILS(ImgBoundListObjectPtr(shape.Get()), kHandleRefused);
  EXPECT_FAILS(ImgHistogramPtr(shape.Get()), kHandleRefused);
  EXPECT_FAILS(ImgCompoundArrayPtr(-1, IMG_2D_DOMAINOBJ), kHandleRefused);
  EXPECT_TRUE(ImgRectangularImagePtr(ImgEmptyObject().Get()));
}

TEST(ImgRectangularImagePtr, StartsAsZerosOfItsType) {
  for (const ImgGreyType type : kNumericGreyTypes) {
    const ImgRectangularImagePtr image(4, 3, type, -1, 7);
    EXPECT_EQ(image.Box(), (ImgIBox2{-1, 7, 2, 9}));
    EXPECT_EQ(image.PixelType(), type);
    EXPECT_EQ(ValueList(image), std::vector<double>(12));
  }
}

TEST(ImgRectangularImagePtr, ClampTouchesOnlyThePixelsOfAView) {
  for (const ImgGreyType type : kNumericGreyTypes) {
    const ImgObjectPtr whole = Image(type, {{1, 1, 1}, {1, 1, 5}, {200, 200, 9}}, 4, 5).Get();
    ImgRectangularImagePtr view = KaryoImgUtils::Mask(whole, {2, 2, 5, 6});
    view.Clamp(3, 100);
    // This must change nothing, even where a pixel type cannot hold 10000. Cut down to a byte,
    // that bound would become 16 and pull the 100 down with it.
    view.Clamp(0, 10000);
    EXPECT_THAT(ValueList(whole), ElementsAre(1, 1, 1, 1, 3, 5, 200, 100, 9));
    EXPECT_FAILS(view.Clamp(5, 4), kHandleRefused);
  }
}

TEST(ImgPolygonPtr, ChainCodesDescribeEightConnectedPaths) {
  const ImgPolygonPtr path({.vtY = 2.7f, .vtX = 1.2f}, "1137");
  EXPECT_EQ(PointsOf(path), (std::vector<ImgFVertex2>{{2, 1}, {2, 2}, {2, 3}, {3, 3}, {2, 3}}));
  EXPECT_EQ(ImgPolygonPtr({}, "1234567811").ChainCodeString(), "1234567811");
  EXPECT_EQ(ImgPolygonPtr({}, "").ChainCodeString(), "");
  EXPECT_FAILS(ImgPolygonPtr({}, "19"), "Invalid chaincode");

  ImgPolygonPtr line(2);
  line.SetPoint(1, 3, 0);
  // Vertices need not be neighbours: from column 0 to column 3 the chain is filled up with three
  // unit steps.
  EXPECT_EQ(line.ChainCodeString(), "111");
  line.SetPoint(1, NAN, 0);
  EXPECT_FAILS(line.ChainCodeString(), kHandleRefused);
}

TEST(ImgPolygonPtr, AChainCodeKeepsToTheWholePixelsOfAnInt) {
  constexpr float kLast = 2147483520;  // The last float below 2^31.
  const std::string outside = "lies outside the whole pixels from -2147483648 to 2147483647";
  const std::string leads = " of a chain code leads outside the whole pixels from -2147483648 to 2147483647";
  const struct {
    ImgFVertex2 start;
    std::string chain, refusal;
  } cases[] = {
      {{.vtY = 5, .vtX = NAN}, "1", "The start of a chain code, (nan, 5), is not finite"},
      {{.vtY = -INFINITY, .vtX = 0}, "", "The start of a chain code, (0, -inf), is not finite"},
      {{.vtY = 5, .vtX = 3e9}, "113", "The start of a chain code, (3e+09, 5), " + outside},
      {{.vtY = -3e9, .vtX = 0}, "", "The start of a chain code, (0, -3e+09), " + outside},
      {{.vtY = 0, .vtX = kLast}, std::string(127, '1') + "2", "Step 128" + leads},
      {{.vtY = -2147483648.f, .vtX = 0}, "377", "Step 3" + leads},
  };
  // The start is checked even when the chain is empty, and steps are counted from 1. From kLast,
  // which is 2^31 - 128, 127 steps right reach 2147483647, so step 128 is the first to leave.
  for (const auto& [start, chain, refusal] : cases)
    EXPECT_FAILS(ImgPolygonPtr(start, chain), refusal) << chain;

  const ImgPolygonPtr edge({.vtY = -2147483648.f, .vtX = kLast}, std::string(127, '1') + "3");
  // Read as ints, because a float cannot hold 2147483647 and would round it to 2^31.
  EXPECT_EQ(edge.Get()->Vertices<int>().back(), (ImgIVertex2{.vtY = -2147483647, .vtX = 2147483647}));
  EXPECT_EQ(edge.ChainCodeString(), std::string(127, '1') + "3");
}

TEST(ImgPolygonPtr, CopiesAHullAndGuardsItsVertices) {
  ImgPolygonPtr polygon(ImgCall<ImgObjectPtr>(ImgObjToConvexHull, Shape({"###", "##.", "#.."}).Get()));
  EXPECT_EQ(PointsOf(polygon), (std::vector<ImgFVertex2>{{0, 0}, {0, 2}, {2, 0}}));
  EXPECT_FAILS(polygon.GetPoint(3), kHandleRefused);
  // Points of a hull made by ImgObjToConvexHull stay ints, and SetPoint refuses them; a polygon
  // made by its point count, as in the chain code test, accepts it.
  EXPECT_FAILS(polygon.SetPoint(0, 1, 1), kHandleRefused) << "its vertices are ints";
}

TEST(ImgBoundListObjectPtr, ListsHolesNewestFirstAndKeepsTheirOutlines) {
  const ImgPolygonPtr outline = Polygon<int>({{0, 0}, {0, 8}, {5, 8}, {5, 0}, {0, 0}}).Get();
  const ImgPolygonPtr older = Square(1, 1, 3), newer = Square(4, 1, 4);
  ImgBoundListObjectPtr list(outline);
  list.AddHole(older);
  list.AddHole(newer);

  EXPECT_EQ(list.NumPolygons(), 3);
  EXPECT_TRUE(list.GetPolygon(0) == outline && list.GetPolygon(1) == newer && list.GetPolygon(2) == older);
  EXPECT_FALSE(list.GetPolygon(3) || list.GetPolygon(INT_MIN));
  // A hole's outline belongs to the domain and just its inside is cut out. The 3 x 3 hole
  // therefore leaves one empty pixel, and the 4 x 4 hole leaves 2 x 2.
  EXPECT_EQ(Picture(list.ToDomain().Get()), Picture({"#########",  //
                                                     "#########",  //
                                                     "##.##..##",  //
                                                     "#####..##",  //
                                                     "#########",  //
                                                     "#########"}));
}

TEST(ImgHistogramPtr, BinsKeepOrTruncateByTheirType) {
  ImgHistogramPtr profile(10),
      counts = ImgCall<ImgHistogramPtr>(ImgMakeHistogram, IMG_HISTOGRAMDOMAIN_INT, 4);
  counts.Domain().nBins = 4;
  counts.Domain().origin = -2.5;
  profile.SetVal(3, 2.5f);
  counts.SetVal(3, 2.9f);
  EXPECT_EQ(profile.GetVal(3), 2.5f);
  EXPECT_EQ(profile.GetVal(9), 0);
  // Integer bins drop the fraction, so 2.9 is stored as 2. MinVal also cuts towards zero, which
  // turns the origin -2.5 into -2.
  EXPECT_EQ(counts.GetVal(3), 2);
  EXPECT_EQ(counts.MinVal(), -2);
  EXPECT_FAILS(profile.GetVal(10), kHandleRefused);
  EXPECT_FAILS(counts.SetVal(-1, 0), kHandleRefused);
}

TEST(ImgCompoundArrayPtr, ASlotKeepsItsElementWhenAnotherIsRefused) {
  const ImgDomainObjectPtr plane(1, 1, 0, 0);
  ImgCompoundArrayPtr planes(2, IMG_2D_DOMAINOBJ);
  planes.SetElem(1, plane);
  // A refused element must not cost the slot its old one, so the check has to come before the old
  // link is released.
  EXPECT_FAILS(planes.SetElem(1, ImgEmptyObject().Get()), kHandleRefused);
  EXPECT_TRUE(planes.Elem(1) == plane && !planes.Elem(0));
  EXPECT_FAILS(planes.Elem(2), kHandleRefused);

  planes.SetElem(1, {});
  EXPECT_FALSE(planes.Elem(1));
  // Back to the link held by plane itself: the slot gave its own back when it was cleared, and the
  // refused call above left none behind.
  EXPECT_EQ(plane->linkcount, 1);
}

}  // namespace
