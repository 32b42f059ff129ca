/*
 * Checks how records are made, linked, copied, shifted and released. A record carries a count of
 * its links; an owner or another record that holds it adds one, and the release of the last link
 * frees the record and gives up the links it held. The tests read these counts directly, then try
 * bad arguments and doubly spoilt images to pin down the error codes. The last ones run long and
 * deep contour trees, and failing allocations, through the same functions.
 */
#include <gmock/gmock.h>

#include "ImageLib/Img/Model/ImgAffineTransform.h"
#include "ImageLib/Img/Model/ImgBoundList.h"
#include "ImageLib/Img/Model/ImgBoundingBox.h"
#include "ImageLib/Img/Model/ImgCompoundArray.h"
#include "ImageLib/Img/Model/ImgConvexHullDomain.h"
#include "ImageLib/Img/Model/ImgCopy.h"
#include "ImageLib/Img/Model/ImgGreyValue.h"
#include "ImageLib/Img/Model/ImgHistogramDomain.h"
#include "ImageLib/Img/Model/ImgIntersect.h"
#include "ImageLib/Img/Model/ImgNewValues.h"
#include "ImageLib/Img/Model/ImgShift.h"
#include "support/DeepNesting.h"
#include "support/FailingAllocator.h"
#include "support/Shapes.h"

namespace {

using testing::ElementsAre;

// A contour of a single vertex, written line first, with a wrap of 1.
ImgOwned<ImgBoundList> Node(ImgBoundListType type, ImgIVertex2 vertex) {
  return ImgTry(ImgMakeBoundList, type, 1, Polygon<int>({vertex}).Get());
}

/// A piece with a hole, and a second piece.
Object SmallTree() {
  const ImgOwned root = Node(IMG_BOUNDLIST_PIECE, {0, 0});
  // `down` leads to what lies inside a contour and `next` to its sibling. The new node's owner is
  // a temporary that ends with the statement, so the tree must take its own link here.
  root->down = ImgAssign(Node(IMG_BOUNDLIST_HOLE, {1, 1}).Get());
  root->next = ImgAssign(Node(IMG_BOUNDLIST_PIECE, {2, 5}).Get());
  return ImgShapeObject(IMG_BOUNDLIST, root.Get());
}

// There is room for 8 vertices, but 2 are in use, so the count is set by hand. The mean of the
// vertices is (0, 1.95); the centroid differs on purpose, so a copy that worked it out anew would
// be noticed.
Object DoubleHull() {
  const ImgOwned hull = ImgTry(ImgMakeConvexHullDomain2, 8, IMG_VERTEX_D2);
  hull->nVertices = 2;
  hull->Vertices<double>()[0] = {0.5, 1.5};
  hull->Vertices<double>()[1] = {-0.5, 2.4};
  hull->centroid = {-1.5, 1.95};
  return ImgShapeObject(IMG_CONV_HULL, hull.Get());
}

TEST(ImgLinks, ARecordGoesWithItsLastLink) {
  const ImgOwned domain = ImgTry(ImgMakeIntervalDomain, IMG_INTERVALDOMAIN_RECT, 0, 1, 0, 1);
  ImgObject* object = ImgMakeMain(IMG_2D_DOMAINOBJ, domain.Get(), {}, nullptr, nullptr, nullptr);
  // A new object starts without links, while its domain has two: the owner's and the object's.
  EXPECT_EQ(object->linkcount, 0);
  EXPECT_EQ(domain->linkcount, 2);

  // Two links need two frees. The first only lowers the count, so the domain keeps both its links;
  // the second frees the object, which must not be touched afterwards, and leaves the domain with
  // its owner's link.
  ImgAssignObject(ImgAssignObject(object, nullptr), nullptr);
  EXPECT_EQ(ImgFreeObj(object), IMG_ERR_NONE);
  EXPECT_EQ(domain->linkcount, 2);
  EXPECT_EQ(ImgFreeObj(object), IMG_ERR_NONE);
  EXPECT_EQ(domain->linkcount, 1);
}

// A count of -1 marks a record as spent. The calls that would link it and the one that would
// unlink it must fail and leave the count at -1, or the record would seem alive again.
TEST(ImgLinks, ASpentRecordIsRefused) {
  ImgPolygonDomain spent{};
  spent.linkcount = -1;
  EXPECT_EQ(ErrorOf(ImgAssignDomain, &spent), IMG_ERR_LINKCOUNT_DATA);
  EXPECT_EQ(ErrorOf(ImgMakeMain, IMG_2D_POLYGON, &spent, nullptr, nullptr, nullptr), IMG_ERR_LINKCOUNT_DATA);
  EXPECT_EQ(ErrorOf(ImgMakeBoundList, IMG_BOUNDLIST_PIECE, 0, &spent), IMG_ERR_LINKCOUNT_DATA);
  EXPECT_EQ(ErrorOf(ImgUnlink, &spent.linkcount), IMG_ERR_LINKCOUNT_DATA);
  EXPECT_EQ(spent.linkcount, -1);
}

TEST(ImgLinks, AFailedReleaseIsReported) {
  ImgObject* element = ImgMakeEmpty(nullptr);
  // No object has this type, so the element can't be freed. The array holds its only link, and the
  // failure has to come back through the release of the array.
  element->type = ImgObjectType{99};
  ImgCompoundArray* array =
      ImgMakeCompoundArray(IMG_COMPOUND_ARR_2, IMG_COMPOUND_LINKED_COPY, 1, &element, IMG_EMPTY_OBJ, nullptr);
  EXPECT_EQ(element->linkcount, 1);
  EXPECT_EQ(ImgFreeObj(array), IMG_ERR_MEM_FREE);

  const Object image = Image(IMG_GREY_INT, {{1}});
  MemFreeStack stack{};
  // This record both has a free stack of its own and shares another table's values. The two
  // exclude each other, so it is refused.
  ImgCoreValues ownsAndShares{IMG_GREY_INT, 0, &stack, image->values};
  EXPECT_EQ(ImgFreeValues(&ownsAndShares), IMG_ERR_VALUES_DATA);
  EXPECT_EQ(ImgFreeConvexHullDomain2(nullptr), IMG_ERR_DOMAIN_NULL);
}

// Each pair holds the code a call gave and the code it should give. The calls run while the array
// is built, so the loop only compares, and it prints the index of a wrong case, counting from 0.
TEST(ImgMakers, RefuseBadArgumentsAndOverflowingSizes) {
  const auto coded = IMG_INTERVALDOMAIN_INTVL;
  const ImgPixelV zero = ImgPixel(0);
  const Object noRuns = ImgDomainObject(ImgTry(ImgMakeIntervalDomain, coded, 0, 2, 0, 2).Get());
  // Each side has 2^30 + 1 pixels, so the area of about 2^60 doesn't fit an int, and a shift by
  // INT_MAX would carry the last column past the int range.
  const Object vast = Rectangle({0, 0, 1 << 30, 1 << 30});
  // The element is a domain object, so an array that asks for polygons must refuse it.
  ImgObject* elements[] = {noRuns.Get()};

  const std::pair<ImgErrorNum, ImgErrorNum> cases[] = {
      {ErrorOf(ImgMakeMain, IMG_COMPOUND_ARR_1, nullptr, nullptr, nullptr, nullptr), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeIntervalDomain, coded, 5, 4, 0, 0), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeIntervalDomain, ImgIntervalDomainType{3}, 0, 0, 0, 0), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeIntervalDomain, coded, 0, 0, -2000000000, 2000000000), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgNewIDomain, coded, &ImgDomainOf(*noRuns)), IMG_ERR_MEM_ALLOC},
      {ErrorOf(ImgMakeValueTb, 13, 0, 0, 0, zero, nullptr), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeValueTb, 3, 1, 0, 0, zero, nullptr), IMG_ERR_LINE_DATA},
      {ErrorOf(ImgMakeValueTb, 6, 0, 0, 0, zero, nullptr), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeRectValueTb, 13, 0, 0, 0, 0, nullptr, zero), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeRectValueTb, 13, 0, 0, 100, INT_MAX, nullptr, zero), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeRect, 0, 0, 0, 0, ImgGreyType{9}, nullptr, zero, nullptr, nullptr), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgNewValueTb, vast.Get(), 15, zero), IMG_ERR_MEM_ALLOC},
      {ErrorOf(ImgNewValueTb, noRuns.Get(), 23, zero), IMG_ERR_MEM_ALLOC},
      {ErrorOf(ImgLineArea, vast.Get()), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgShiftObject, vast.Get(), INT_MAX, 0, 0), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakePolygonDomain, ImgPolygonType{4}, 0, nullptr, 0, 1), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakePolygonDomain, IMG_POLYGON_INT, -1, nullptr, -1, 1), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakePolygonDomain, IMG_POLYGON_INT, 3, nullptr, 2, 1), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeBoundList, IMG_BOUNDLIST_PIECE, -1, nullptr), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeCompoundArray, IMG_COMPOUND_ARR_1, IMG_COMPOUND_EMPTY_SLOTS, -1, nullptr,
               IMG_EMPTY_OBJ),
       IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeCompoundArray, IMG_COMPOUND_ARR_1, IMG_COMPOUND_CALLERS_ARRAY, 1, elements,
               IMG_2D_POLYGON),
       IMG_ERR_OBJECT_TYPE},
      {ErrorOf(ImgMakeHistogram, IMG_HISTOGRAMDOMAIN_INT, -1), IMG_ERR_PARAM_DATA},
      {ErrorOf(ImgMakeConvexHullDomain2, 4, IMG_VERTEX_F2), IMG_ERR_PARAM_TYPE},
      {ErrorOf(ImgMakeConvexHullDomain2, 0, IMG_VERTEX_I2), IMG_ERR_MEM_ALLOC},
  };
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

TEST(ImgMakers, EachAsksAboutTheDomainAndTheTableInItsOwnOrder) {
  constexpr int kTiled = 10 * IMG_GREY_TAB_TILED + IMG_GREY_UBYTE;
  // The defaults describe a sound image, and a case names only the fields it breaks. Breaking two
  // at once shows which check comes first, because only the first failure is reported.
  struct Spoilt {
    int domainType = IMG_INTERVALDOMAIN_RECT, tableType = 10 * IMG_GREY_TAB_RECT + IMG_GREY_UBYTE;
    ImgGreyType backgroundType = IMG_GREY_UBYTE;
    bool hasDomain = true;

    /// A one-pixel image with these faults.
    Object operator()() const {
      Object image = Image(IMG_GREY_UBYTE, {{1}});
      image->domain->type = domainType;
      image->values->type = tableType;
      ImgTableOf(*image).background.type = backgroundType;
      // Comes last, since the lines above write through the domain that this drops. The table is
      // carried over to the new object.
      if (!hasDomain) image = ImgDomainObject({}, image->values);
      return image;
    }
  };
  // Checks the table's type and its background ahead of the domain: a domain of type 7 is reported
  // only when both of those are right.
  const auto workspaceError = [](const Spoilt& spoilt) {
    return ErrorOf(ImgGreyValueMakeWSp, spoilt().Get());
  };
  const auto copyError = [](const Spoilt& spoilt) {
    // The image needs a name here because the call gets its table and domain separately, and both
    // must live until it returns.
    const Object image = spoilt();
    return ErrorOf(ImgCopyValues, IMG_2D_DOMAINOBJ, image->values, image->domain);
  };
  const auto newGreyError = [](const Spoilt& spoilt) { return ErrorOf(ImgNewGrey, spoilt().Get()); };

  // For ImgCopyValues a tiled table outranks a missing domain, and code 6, a ragged table of the
  // unknown grey type 6, outranks a domain of type 5. ImgNewGrey also reports the table first.
  const std::pair<ImgErrorNum, ImgErrorNum> cases[] = {
      {workspaceError({.domainType = 7, .backgroundType = IMG_GREY_INT}), IMG_ERR_VALUES_DATA},
      {workspaceError({.domainType = 7, .tableType = kTiled}), IMG_ERR_VALUES_TYPE},
      {workspaceError({.domainType = 7}), IMG_ERR_DOMAIN_TYPE},
      {copyError({.tableType = kTiled, .hasDomain = false}), IMG_ERR_VALUES_TYPE},
      {copyError({.hasDomain = false}), IMG_ERR_DOMAIN_NULL},
      {copyError({.domainType = 5, .tableType = 6}), IMG_ERR_GREY_TYPE},
      {newGreyError({.domainType = 5, .tableType = kTiled}), IMG_ERR_VALUES_TYPE},
      {newGreyError({.domainType = 5}), IMG_ERR_DOMAIN_TYPE},
  };
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

TEST(ImgMakers, ARectangularImageLeavesItsBlockToTheCaller) {
  ImgUByte block[] = {1, 2, 3, 4, 5, 6};
  const Object image =
      ImgTry(ImgMakeRect, 0, 1, 0, 2, IMG_GREY_UBYTE, block, ImgPixel(300), nullptr, nullptr);
  block[4] = 50;
  EXPECT_THAT(ValueList(image.Get()), ElementsAre(1, 2, 3, 4, 50, 6));
  EXPECT_EQ(ImgTableOf(*image).background.value.As<ImgUByte>(), 255);
}

TEST(ImgCopy, AHullKeepsItsCentroid) {
  const Object copy = ImgTry(ImgCopyObject, DoubleHull().Get());
  const auto* hull = copy->domain.As<ImgConvexHullDomain2>();
  EXPECT_EQ(hull->centroid, (ImgDVertex2{-1.5, 1.95}));

  // Halves round away from zero, so (0.5, 1.5) becomes (1, 2) and (-0.5, 2.4) becomes (-1, 2). The
  // centroid is rounded likewise, though it is still held as doubles.
  const ImgOwned rounded = ImgTry(ImgConvexHullCopy2, hull, IMG_VERTEX_I2);
  EXPECT_TRUE(std::ranges::equal(rounded->Vertices<int>(), std::vector<ImgIVertex2>{{1, 2}, {-1, 2}}));
  EXPECT_EQ(rounded->centroid, (ImgDVertex2{-2, 2}));
}

// The room of 9 bins and the 2 in use are separate numbers, and both must be copied. Clearing the
// source's bin after the copy shows that the bins aren't shared.
TEST(ImgCopy, AHistogramKeepsItsRoomAndTheBinsInUse) {
  const Object source = ImgTry(ImgMakeHistogram, IMG_HISTOGRAMDOMAIN_FLOAT, 9);
  auto& histogram = *source->domain.As<ImgHistogramDomain>();
  histogram.nBins = 2;
  histogram.origin = -3;
  histogram.binSize = 0.5;
  histogram.Bins<double>()[1] = 2.5;

  const Object object = ImgTry(ImgCopyObject, source.Get());
  histogram.Bins<double>()[1] = 0;
  const auto& copy = *object->domain.As<ImgHistogramDomain>();
  EXPECT_EQ(std::tuple(copy.maxBins, copy.nBins, copy.origin, copy.binSize, copy.Bin(1)),
            std::tuple(9, 2, -3.0, 0.5, 2.5));
}

// The shift is given as columns, then lines, but vertices are line first, so the hole's (1, 1)
// becomes (0, 11). The second piece's (2, 5) becomes (1, 15), which sets the right and bottom
// edges of the box.
TEST(ImgBoundLists, AShiftKeepsTheTreesShape) {
  const Object shifted = ImgTry(ImgShiftObject, SmallTree().Get(), 10, -1, 0);
  const ImgBoundList& root = *shifted->domain.As<ImgBoundList>();
  EXPECT_EQ(root.down->type, IMG_BOUNDLIST_HOLE);
  EXPECT_EQ(root.down->wrap, 1);
  EXPECT_EQ(root.down->poly->Vertices<int>()[0], (ImgIVertex2{0, 11}));
  EXPECT_EQ(ImgTry(ImgBoundingBox2I, shifted.Get()), (ImgIBox2{10, -1, 15, 1}));
}

// Copying, shifting, measuring or releasing the chain with one recursive call for each sibling
// would take 200000 stack frames.
TEST(ImgBoundLists, AVeryLongChainNeedsNoDeepStack) {
  constexpr int kSiblings = 200000;
  ImgOwned first = Node(IMG_BOUNDLIST_PIECE, {0, 0});
  for (int i = 1; i < kSiblings; ++i) {
    ImgOwned node = Node(IMG_BOUNDLIST_PIECE, {0, i});
    // The chain grows at its head. The new node links the old head before `first` moves on and
    // gives up its own link, otherwise the old chain would be released.
    node->next = ImgAssign(first.Get());
    first = std::move(node);
  }
  const Object copy = ImgTry(ImgCopyObject, ImgShapeObject(IMG_BOUNDLIST, first.Get()).Get());
  const Object shifted = ImgTry(ImgShiftObject, copy.Get(), 1, 2, 0);
  // Columns 0 to 199999 move right by 1, so the last one equals kSiblings.
  EXPECT_EQ(ImgTry(ImgBoundingBox2I, shifted.Get()), (ImgIBox2{1, 2, kSiblings, 2}));
}

TEST(ImgBoundLists, DeepNestingNeedsNoDeepStack) {
  constexpr int kDepth = 20'000;
  // The trees are local to this function, so their release has to manage with the small stack too.
  OnSmallStack([&] {
    const Object tree = ImgShapeObject(IMG_BOUNDLIST, NestedBoundList(kDepth).Get());
    const Object copy = ImgTry(ImgCopyObject, tree.Get());
    const Object shifted = ImgTry(ImgShiftObject, copy.Get(), 1, 2, 0);
    const auto [depth, deepest] = DepthOf(shifted->domain.As<ImgBoundList>());
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(deepest->type, IMG_BOUNDLIST_HOLE);
    EXPECT_EQ(deepest->poly->Vertices<int>()[0], (ImgIVertex2{2, 1}));
  });
}

TEST(ImgAllocationFailure, LeavesNothingBehind) {
  Random random(1);
  const Object shape = Shape({"##.#", "....", ".###"});
  const Object grey = random.Grey(shape, IMG_GREY_SHORT, IMG_GREY_TAB_INTL);
  // Covers ragged and rectangular tables, a contour tree, a hull, a histogram and a transform,
  // since each has its own way of being copied. They are built outside the failing calls, so only
  // the copy can run out of memory.
  const Object sources[] = {
      random.Grey(shape, IMG_GREY_INT, IMG_GREY_TAB_RAGR),
      random.Image({0, 0, 3, 3}, IMG_GREY_UBYTE),
      SmallTree(),
      DoubleHull(),
      ImgTry(ImgMakeHistogram, IMG_HISTOGRAMDOMAIN_INT, 4),
      ImgShapeObject(IMG_AFFINE_TRANS, ImgTry(ImgMakeAffineTransform, IMG_TRANSFORM_2D_AFFINE).Get())};
  for (const Object& source : sources)
    ExpectCleanAllocationFailures([&] { return ErrorOf(ImgCopyObject, source.Get()); });

  ExpectCleanAllocationFailures([&] {
    // Makes one status of a whole chain of calls, so an allocation can fail at any step while the
    // results of earlier steps are still held and have to be released.
    return ImgStatusOf([&] {
      const Object shifted = ImgTry(ImgShiftObject, grey.Get(), 1, 0, 0);
      const ImgObject* both[] = {grey.Get(), shifted.Get()};
      const Object common = ImgTry(ImgIntersectN, 2, both, 1);
      // The workspace has its own free function, so it is passed on at once.
      ImgGreyValueFreeWSp(ImgTry(ImgGreyValueMakeWSp, common.Get()));
      ImgTry(ImgMakeIntervalValues, 21, common.Get(), ImgPixel(0));
      ImgTry(ImgMakeHistogram, IMG_HISTOGRAMDOMAIN_INT, 4);
      ImgTry(ImgNewGrey, grey.Get());
    });
  });
  // The shifted object shares this table and the new grey image refers to `grey`, so a link left
  // behind on a failed path would show here as a count above 1.
  EXPECT_EQ(grey->linkcount, 1);
  EXPECT_EQ(grey->values->linkcount, 1);
}

}  // namespace
