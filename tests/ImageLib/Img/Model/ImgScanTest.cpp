/*
 * Tests two ways to reach grey values: interval scans, which step through the runs of an object,
 * and a reader that looks up single points. The scan tests initialise two workspaces and then call
 * the next-interval function until it answers IMG_ERR_EOO. The reader tests query a workspace and
 * look at its value, its pointer and its bit mask of pixels outside the domain. Expected values
 * come from ValuesOf, which gives an object's pixels as a map.
 */
#include <gmock/gmock.h>

#include "ImageLib/Img/Model/ImgGreyValue.h"
#include "ImageLib/Img/Model/ImgScan.h"
#include "support/Shapes.h"

namespace {

using testing::ElementsAre;

constexpr ImgRasterDir kDirections[] = {IMG_RASTERDIR_DOWN_RIGHT, IMG_RASTERDIR_DOWN_LEFT,
                                        IMG_RASTERDIR_UP_RIGHT, IMG_RASTERDIR_UP_LEFT};

/// Calls `check` with random objects of every grey type and table kind, over coded and rectangular domains.
template <class Check>
void ForRandomGreyObjects(Check&& check) {
  // The fixed seed repeats the same objects in each run. Rounds 0 and 3 use filled rectangles, the
  // other four random shapes.
  Random random(3);
  for (int round = 0; round < 6; ++round)
    for (ImgGreyType type : kGreyTypes)
      for (ImgGreyTableType kind : kTableKinds)
        check(random.Grey(round % 3 ? random.Shape() : Rectangle(random.Box()), type, kind, -100, 200));
}

double ValueAt(ImgGreyPointerUnion values, ImgGreyType type, int index = 0) {
  return ImgWithGreyType(type, [&]<class Grey>() -> double { return values.As<Grey>()[index]; });
}

TEST(ImgScan, VisitsEveryPixelOnceInTheOrderOfItsDirection) {
  ForRandomGreyObjects([](const Object& object) {
    for (ImgRasterDir direction : kDirections) {
      ImgIntervalWSpace scan;
      ImgGreyWSpace grey;
      ASSERT_EQ(ImgInitGreyRasterScan(object.Get(), &scan, &grey, direction, 0), IMG_ERR_NONE);
      // Relies on the enumerator order: both downward directions come before both upward ones, and
      // the leftward ones are odd. Multiplying by these signs makes coordinates grow along the
      // scan whatever its direction.
      const int lineSign = direction < IMG_RASTERDIR_UP_RIGHT ? 1 : -1, columnSign = direction % 2 ? -1 : 1;

      PixelMap seen;
      // After initialisation scan.line stands before the first line to visit. With INT_MAX as the
      // column, the first interval must lie on a later line to compare greater, and linesAdvanced
      // can be checked from the first step on.
      Pixel previous{lineSign * scan.line, INT_MAX};
      while (ImgNextGreyInterval(&scan) == IMG_ERR_NONE) {
        const Pixel place{lineSign * scan.line, columnSign * scan.leftColumn};
        EXPECT_LT(previous, place);
        EXPECT_EQ(scan.linesAdvanced, place.line - previous.line);
        previous = place;
        // The grey pointer belongs to leftColumn even when the scan runs leftward, so values are
        // read by rising column in all four directions.
        for (int i = 0; i < scan.width; ++i)
          seen[{scan.line, scan.leftColumn + i}] = ValueAt(grey.greyPtr, grey.greyType, i);
      }
      EXPECT_EQ(seen, ValuesOf(object.Get()));
      // A finished scan must keep answering IMG_ERR_EOO when it is stepped again.
      EXPECT_EQ(ImgNextGreyInterval(&scan), IMG_ERR_EOO);
      EXPECT_EQ(ImgEndGreyScan(&scan, &grey), IMG_ERR_NONE);
    }
  });
}

TEST(ImgScan, TransplantReadsByTruncatingAndWritesBackAtTheNextStep) {
  ImgIntervalWSpace scan;
  ImgGreyWSpace grey;
  int buffer[2];

  const Object floats = Image(IMG_GREY_FLOAT, {{2.9, -2.9}});
  ImgInitGreyRasterScan(floats.Get(), &scan, &grey, IMG_RASTERDIR_DOWN_RIGHT, 1);
  // The buffer and the copy direction are set after initialisation and before the first step,
  // because that step already fills the buffer.
  grey.copyDirection = IMG_COPY_TO_BUFFER;
  grey.greyPtr = buffer;
  ASSERT_EQ(ImgNextGreyInterval(&scan), IMG_ERR_NONE);
  EXPECT_THAT(buffer, ElementsAre(2, -2));

  const Object bytes = Image(IMG_GREY_UBYTE, {{1, 2}, {3, 4}});
  ImgInitGreyRasterScan(bytes.Get(), &scan, &grey, IMG_RASTERDIR_UP_LEFT, 1);
  grey.greyPtr = buffer;
  buffer[0] = 300;
  ImgNextGreyInterval(&scan);
  ImgNextGreyInterval(&scan);
  EXPECT_THAT(ValueList(bytes.Get()), ElementsAre(1, 2, 255, 0));
  buffer[1] = 9;
  EXPECT_EQ(ImgNextGreyInterval(&scan), IMG_ERR_EOO);
  EXPECT_THAT(ValueList(bytes.Get()), ElementsAre(255, 9, 255, 0));

  // Any other direction moves on and copies nothing either way.
  ImgInitGreyRasterScan(bytes.Get(), &scan, &grey, IMG_RASTERDIR_DOWN_RIGHT, 1);
  grey.copyDirection = 2;
  grey.greyPtr = buffer;
  buffer[0] = buffer[1] = 7;
  EXPECT_EQ(ImgNextGreyInterval(&scan), IMG_ERR_NONE);
  EXPECT_EQ(ImgNextGreyInterval(&scan), IMG_ERR_NONE);
  EXPECT_EQ(ImgNextGreyInterval(&scan), IMG_ERR_EOO);
  EXPECT_THAT(buffer, ElementsAre(7, 7));
  EXPECT_THAT(ValueList(bytes.Get()), ElementsAre(255, 9, 255, 0));
}

TEST(ImgScan, RefusesWhatItCannotScan) {
  ImgIntervalWSpace scan;
  ImgGreyWSpace grey;
  const Object dot = Shape({"#"});
  EXPECT_EQ(ImgInitRasterScan(dot.Get(), &scan, ImgRasterDir{4}), IMG_ERR_RASTERDIR_TYPE);
  EXPECT_EQ(ImgInitGreyScan(dot.Get(), &scan, &grey), IMG_ERR_VALUES_NULL);
  EXPECT_EQ(ImgInitGreyScan(ImgShapeObject(IMG_2D_POLYGON, {}).Get(), &scan, &grey), IMG_ERR_DOMAIN_NULL);

  ASSERT_EQ(ImgInitRasterScan(ImgEmptyObject().Get(), &scan, IMG_RASTERDIR_DOWN_RIGHT), IMG_ERR_NONE);
  EXPECT_EQ(ImgNextInterval(&scan), IMG_ERR_EOO);

  const Object widerThanItsTable = ImgDomainObject(Shape({"##"})->domain, Image(IMG_GREY_INT, {{1}})->values);
  // The table is one pixel wide and the domain two. The mismatch is reported by the step that
  // reaches the line.
  ImgInitGreyScan(widerThanItsTable.Get(), &scan, &grey);
  EXPECT_EQ(ImgNextGreyInterval(&scan), IMG_ERR_VALUES_DATA);
}

TEST(ImgGreyValue, ReadsThePixelInsideTheDomainAndTheBackgroundOutside) {
  ForRandomGreyObjects([](const Object& object) {
    const ImgGreyValueReader reader(ImgTry(ImgGreyValueMakeWSp, object.Get()));
    const PixelMap values = ValuesOf(object.Get());
    const double background = ValueAt(&ImgTableOf(*object).background.value, reader->greyType);
    const auto expectEntry = [&](int entry, Pixel pixel) {
      const bool inside = values.contains(pixel);
      // Bit n of the mask is set when entry n lies outside the domain. The value and the pointer
      // must then both give the table's background.
      ASSERT_EQ(reader->outside >> entry & 1, !inside) << pixel;
      ASSERT_EQ(ValueAt(&reader->greyValue[entry], reader->greyType), inside ? values.at(pixel) : background);
      ASSERT_EQ(ValueAt(reader->greyValuePtr[entry], reader->greyType),
                inside ? values.at(pixel) : background);
    };

    const ImgIBox2 box = ImgDomainOf(*object).Box();
    // The margin takes in 2x2 blocks that lie wholly outside, that straddle an edge and that lie
    // wholly inside.
    for (int line = box.yMin - 2; line <= box.yMax + 1; ++line) {
      for (int column = box.xMin - 2; column <= box.xMax + 1; ++column) {
        ImgGreyValueGet(reader.get(), 0, line + 0.4, column - 0.4);
        expectEntry(0, {line, column});
        ImgGreyValueGetCon(reader.get(), 0, line, column);
        // The four entries run along the line first: 0 and 1 are the pixel and its right
        // neighbour, 2 and 3 the same columns one line down.
        for (int entry = 0; entry < 4; ++entry) expectEntry(entry, {line + entry / 2, column + entry % 2});
      }
    }
  });
}

TEST(ImgGreyValue, OnePixelRoundsThePointAndFourTruncateIt) {
  const Object image = Image(IMG_GREY_FLOAT, {{-2.5, 2.49, 2.5}}, -1, 0);
  const ImgGreyValueReader reader(ImgTry(ImgGreyValueMakeWSp, image.Get()));
  // The image starts at column -1. Column -0.5 rounds away from zero to -1, whose value -2.5
  // becomes -3 in the same way; -0.4 rounds to column 0, where 2.49 becomes 2.
  EXPECT_EQ(ImgGreyValueGetI(reader.get(), 0, 0, -0.5), -3);
  EXPECT_EQ(ImgGreyValueGetI(reader.get(), 0, 0, -0.4), 2);
  EXPECT_EQ(ImgGreyValueGetI(reader.get(), 0, 0, 0.5), 3);

  ImgGreyValueGetCon(reader.get(), 0, -0.5, -0.5);
  EXPECT_EQ(reader->greyValue[0].As<float>(), 2.49f);
  EXPECT_EQ(reader->outside, 0b1100);
  ImgGreyValueGetCon(reader.get(), 0, NAN, 1e300);
  EXPECT_EQ(reader->outside, 0b1111);
}

TEST(ImgGreyValue, AWorkspaceOfAnUnknownGreyTypeReadsNoValueButTellsWhereThePixelsAre) {
  const Object image = Image(IMG_GREY_INT, {{5, 6}});
  const ImgGreyValueReader reader(ImgTry(ImgGreyValueMakeWSp, image.Get()));
  reader->greyType = ImgGreyType{6};
  // A marker that must survive all three lookups, which shows that no value is stored for the
  // unknown type.
  reader->greyValue[0] = ImgGreyValueUnion(-1);
  EXPECT_EQ(ImgGreyValueGetI(reader.get(), 0, 0, 1), 0);
  EXPECT_EQ(reader->outside, 0);
  ImgGreyValueGet(reader.get(), 0, 0, 2);
  EXPECT_EQ(reader->outside, 1);
  ImgGreyValueGetCon(reader.get(), 0, 0, 1);
  EXPECT_EQ(reader->outside, 0b1110);
  EXPECT_EQ(reader->greyValue[0].As<int>(), -1);
}

}  // namespace
