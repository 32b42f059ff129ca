/*
 * Checks the splitting of an object into connected parts: which parts are kept, their order, what
 * they share with the source and what is handed over on failure. Each Labelling makes one call,
 * takes over the parts and frees the array, so tests look only at its members. Random shapes are
 * compared with NaiveParts, which applies the size filter and the sort order to components found
 * by a naive search.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgLabel.h"
#include "support/NaiveShapes.h"

namespace {

// Shows whether the call wrote the count at all; being negative, it also keeps the loop over the
// parts from running.
constexpr int kUnwritten = -7;

struct Labelling {
  ImgErrorNum err;
  int count = kUnwritten;
  std::vector<Object> parts;

  Labelling(const Object& object, int maxParts, int ignoredSpan = 0,
            ImgConnectType connectivity = IMG_CONNECT_8) {
    ImgObject** slots = nullptr;
    err = ImgLabel(object.Get(), &count, &slots, maxParts, ignoredSpan, connectivity);
    EXPECT_NE(slots, nullptr);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(slots[i]->linkcount, 1);
      // The new Object must take its own link before ImgFreeObj gives up the one that came with
      // the array; the other way round, the part would be gone at a link count of 1.
      parts.emplace_back(slots[i]);
      ImgFreeObj(slots[i]);
    }
    MemFree(slots);
  }

  std::pair<ImgErrorNum, int> Outcome() const { return {err, count}; }
};

std::vector<PixelSet> NaiveParts(const PixelSet& pixels, int ignoredSpan, ImgConnectType connectivity) {
  std::vector<PixelSet> parts = NaiveComponents(pixels, connectivity);
  std::erase_if(parts, [&](const PixelSet& part) {
    return BoundsOf(part).Width() <= ignoredSpan || BoundsOf(part).Height() <= ignoredSpan;
  });
  // Parts are ordered by their last line and then by their leftmost pixel on that line, since
  // pixels sort by line and then column. A part that starts first but ends lowest therefore comes
  // last.
  std::ranges::sort(parts, {}, [](const PixelSet& part) {
    return *part.lower_bound({part.rbegin()->line, INT_MIN});
  });
  return parts;
}

TEST(ImgLabel, PartsAndTheirOrderAgreeWithFlooding) {
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    const Object shape = random.Shape();
    const int ignoredSpan = random.Int(0, 2);
    for (const ImgConnectType connectivity : kConnectivities) {
      const std::vector<PixelSet> expected = NaiveParts(PixelsOf(shape.Get()), ignoredSpan, connectivity);
      const Labelling labelling(shape, 500, ignoredSpan, connectivity);
      ASSERT_EQ(labelling.Outcome(), std::pair(IMG_ERR_NONE, int(expected.size()))) << Picture(shape);
      for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(HasExactly(labelling.parts[i], expected[i])) << i << Picture(shape);
        EXPECT_EQ(ImgDomainOf(*labelling.parts[i]).Box(), BoundsOf(expected[i]));
      }
    }
  }
}

TEST(ImgLabel, PartsShareTheValuesAndOutliveTheObject) {
  Object image = Random(2).Grey(Shape({"##.#"}), IMG_GREY_SHORT, IMG_GREY_TAB_RAGR);
  const std::vector<double> values = ValueList(image.Get());
  const Labelling labelling(image, 2);
  EXPECT_EQ(labelling.parts.at(1)->values, image->values);
  EXPECT_EQ(labelling.parts[1]->assoc, image.Get());
  image = {};
  // The pixels lie in columns 0, 1 and 3, so the third value belongs to the second part, which
  // must keep the table alive by itself.
  EXPECT_EQ(ValueList(labelling.parts[1].Get()), std::vector{values[2]});
}

TEST(ImgLabel, OnlyPartsThatAreKeptCanOverflow) {
  const Object shape = Shape({"##.#.##", "##...##", "##....."});
  // The single pixel is within the ignored span and uses no slot. Of the two others, the 2 by 2
  // block ends one line higher, so it comes first and is the one kept when the limit is 1; a limit
  // of 2 is enough.
  const Labelling overflow(shape, 1, 1);
  EXPECT_EQ(overflow.Outcome(), std::pair(IMG_ERR_PARAM_DATA, 1));
  EXPECT_EQ(Picture(overflow.parts.at(0)), Picture({"##", "##"}));
  EXPECT_EQ(Labelling(shape, 2, 1).Outcome(), std::pair(IMG_ERR_NONE, 2));
  EXPECT_EQ(Labelling(shape, 0).Outcome(), std::pair(IMG_ERR_PARAM_DATA, 0));
}

TEST(ImgLabel, ARectangleIsOnePartJudgedByItsLinesAlone) {
  const Object column = Rectangle({0, 0, 0, 2});
  // The column is 1 wide and 3 lines high. Its width would fail a span of 2, but a rectangle is
  // measured by its lines only, and 3 > 2 keeps it.
  EXPECT_EQ(Labelling(column, 1, 2, IMG_CONNECT_NONE).parts.at(0)->domain, column->domain);
  EXPECT_EQ(Labelling(column, 1, 3).Outcome(), std::pair(IMG_ERR_NONE, 0));
  EXPECT_EQ(Labelling(column, 0).Outcome(), std::pair(IMG_ERR_INT_DATA, 0));
}

TEST(ImgLabel, TheArrayIsHandedOverWhateverTheObject) {
  EXPECT_EQ(Labelling({}, 1).Outcome(), std::pair(IMG_ERR_OBJECT_NULL, 0));
  EXPECT_EQ(Labelling(ImgEmptyObject(), 1).Outcome(), std::pair(IMG_ERR_NONE, 0));
  EXPECT_EQ(Labelling(ShapeWithoutRuns(), 1).Outcome(), std::pair(IMG_ERR_NONE, 0));
  EXPECT_EQ(Labelling(ImgDomainObject({}), 1).Outcome(), std::pair(IMG_ERR_DOMAIN_NULL, 0));
  EXPECT_EQ(Labelling(ImgShapeObject(IMG_TRANS_OBJ, {}), 1).Outcome(), std::pair(IMG_ERR_UNIMPLEMENTED, 0));
  // An unusable connectivity is refused before the count is written, yet the constructor still
  // expects an array.
  EXPECT_EQ(Labelling(Shape({"#"}), 1, 0, IMG_CONNECT_6).Outcome(),
            std::pair(IMG_ERR_PARAM_DATA, kUnwritten));
}

}  // namespace
