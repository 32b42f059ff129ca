/*
 * Checks dilation and erosion by one pixel against naive set operations, for the pixels as well as
 * the bounding box and the kind of domain. The random test covers the ordinary connectivities; the
 * others cover those of three dimensions and the order in which bad arguments are noticed.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgMorphology.h"
#include "support/NaiveShapes.h"

namespace {

// A negative amount shrinks the box, as the erosion check does with -1.
ImgIBox2 Grown(const ImgIBox2& box, int by) {
  return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}

TEST(ImgMorphology, PixelsAndBoundsAgreeWithNaiveCode) {
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    const Object domain = round % 5 ? random.Shape() : Rectangle(random.Box(6));
    const Object shape = random.Grey(domain, IMG_GREY_UBYTE, IMG_GREY_TAB_RECT);
    const PixelSet pixels = PixelsOf(shape.Get());
    for (const ImgConnectType connectivity : kConnectivities) {
      const Object dilated = ImgTry(ImgDilation, shape.Get(), connectivity);
      ASSERT_TRUE(HasExactly(dilated, NaiveDilation(pixels, connectivity))) << Picture(shape);
      EXPECT_EQ(ImgDomainOf(*dilated).Box(), Grown(BoundsOf(pixels), 1));
      // With 4-connectivity the corners are missing, so even a dilated rectangle needs a domain of
      // runs.
      EXPECT_EQ(ImgDomainOf(*dilated).IsRect(),
                ImgDomainOf(*shape).IsRect() && connectivity == IMG_CONNECT_8);

      const Object eroded = ImgTry(ImgErosion, shape.Get(), connectivity);
      const PixelSet core = NaiveErosion(pixels, connectivity);
      ASSERT_TRUE(HasExactly(eroded, core)) << Picture(shape);
      // The source carries grey values, but the results are bare shapes.
      EXPECT_FALSE(dilated->values || eroded->values);
      // Nothing may be left after an erosion, and an empty set has no bounds to compare.
      if (core.empty()) continue;
      // With 8-connectivity the box fits the remaining pixels. Otherwise it is the source's box
      // less one on each side, even where no remaining pixel reaches that edge.
      EXPECT_EQ(ImgDomainOf(*eroded).Box(),
                connectivity == IMG_CONNECT_8 ? BoundsOf(core) : Grown(BoundsOf(pixels), -1));
      // The kind follows the source, not the result: a plus of five pixels erodes to its centre
      // under 4-connectivity, and that single pixel is still not stored as a rectangle.
      EXPECT_EQ(ImgDomainOf(*eroded).IsRect(), ImgDomainOf(*shape).IsRect());
    }
  }
}

TEST(ImgMorphology, ConnectivitiesOfThreeDimensionsChooseTheNearestElement) {
  const Object pixel = Shape({"#"});
  EXPECT_EQ(Picture(ImgTry(ImgDilation, pixel.Get(), IMG_CONNECT_6)), Picture({".#.", "###", ".#."}));
  for (const ImgConnectType connectivity : {IMG_CONNECT_18, IMG_CONNECT_26})
    EXPECT_EQ(Picture(ImgTry(ImgDilation, pixel.Get(), connectivity)), Picture({"###", "###", "###"}));
}

TEST(ImgMorphology, OnlyTheErosionLooksAtTheConnectivityFirst) {
  const Object null, empty = ImgEmptyObject(), pixel = Shape({"#"}), noRuns = ShapeWithoutRuns();
  // The rows refer to the named objects above, which must outlive the table. Where object and
  // connectivity are both unusual, the two operations part ways: for null, dilation reports the
  // object and erosion the connectivity, and for the empty object dilation even succeeds.
  // ImgConnectType{6} is refused although IMG_CONNECT_6 works above, so that enumerator does not
  // have the value 6.
  const struct {
    const Object& object;
    ImgConnectType connectivity;
    ImgErrorNum dilation, erosion;
  } cases[] = {
      {null, IMG_CONNECT_8, IMG_ERR_OBJECT_NULL, IMG_ERR_OBJECT_NULL},
      {null, IMG_CONNECT_NONE, IMG_ERR_OBJECT_NULL, IMG_ERR_CONNECTIVITY_TYPE},
      {empty, IMG_CONNECT_NONE, IMG_ERR_NONE, IMG_ERR_CONNECTIVITY_TYPE},
      {pixel, ImgConnectType{6}, IMG_ERR_CONNECTIVITY_TYPE, IMG_ERR_CONNECTIVITY_TYPE},
      {noRuns, IMG_CONNECT_4, IMG_ERR_MEM_ALLOC, IMG_ERR_MEM_ALLOC},
  };
  for (const auto& [object, connectivity, dilation, erosion] : cases) {
    EXPECT_EQ(ErrorOf(ImgDilation, object.Get(), connectivity), dilation);
    EXPECT_EQ(ErrorOf(ImgErosion, object.Get(), connectivity), erosion);
  }
}

}  // namespace
