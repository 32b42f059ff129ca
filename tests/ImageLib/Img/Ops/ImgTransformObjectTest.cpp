/*
 * Checks affine transforms of images, polygons and other transforms. For images,
 * ExpectNaiveResampling maps each result pixel back through the inverse transform and compares its
 * value with NaiveSample, which interpolates from single reads of a grey value workspace.
 * Near-whole shifts take another path that shares the value table, so they are tested apart from
 * resampling. The remaining tests cover rounding, callbacks and refusals.
 */
#include <gtest/gtest.h>

#include "ImageLib/Img/Ops/ImgTransformObject.h"
#include "support/NaiveShapes.h"

namespace {

using Transform = ImgOwned<ImgAffineTransform>;

// Takes the x and y rows of the matrix, each ending in its translation. The last row is fixed at
// 0, 0, 1, as an affine transform requires.
Transform Affine(std::array<double, 3> x, std::array<double, 3> y) {
  const double last[] = {0, 0, 1};
  const double* rows[] = {x.data(), y.data(), last};
  return ImgTry(ImgAffineTransformFromMatrix, IMG_TRANSFORM_2D_AFFINE, rows);
}

Transform Rotation(double angle) {
  return ImgTry(ImgAffineTransformFromRotation, IMG_TRANSFORM_2D_AFFINE, 0, 0, angle);
}

Object Transformed(const Object& object, const Transform& transform,
                   ImgInterpolationType interpolation = IMG_INTERPOLATION_LINEAR) {
  return ImgTry(ImgAffineTransformObj, object.Get(), transform.Get(), interpolation);
}

/// The value at a point between pixels, by the workspace's own reads.
template <class Grey>
double NaiveSample(ImgGreyValueWSpace& source, ImgDVertex2 point, ImgInterpolationType interpolation) {
  const auto entry = [&](int i) { return source.greyValue[i].As<Grey>(); };
  if (interpolation == IMG_INTERPOLATION_NEAREST) {
    ImgGreyValueGet(&source, 0, point.vtY, point.vtX);
    return entry(0);
  }
  // Using floor rather than truncation keeps the fractions within 0 to 1 for negative points too:
  // -0.25 lies 0.75 of the way from -1 to 0.
  const double fx = point.vtX - std::floor(point.vtX), fy = point.vtY - std::floor(point.vtY);
  // Fetches the four neighbours. Going by the weights below, entry 1 is one column on, entry 2 one
  // line on, and entry 3 both.
  ImgGreyValueGetCon(&source, 0, std::floor(point.vtY), std::floor(point.vtX));
  const auto blend = [&](auto g) {
    return g(0) * (1 - fx) * (1 - fy) + g(1) * fx * (1 - fy) + g(2) * (1 - fx) * fy + g(3) * fx * fy;
  };
  if constexpr (std::same_as<Grey, ImgRgba>)
    return ImgColour([&](int c) { return int(blend([&](int i) { return ImgChannel(entry(i), c); })); });
  // Signed integers are rounded, while bytes are truncated by the cast. The comparison is exact,
  // so this has to follow the tested code type by type.
  return static_cast<Grey>(std::signed_integral<Grey> ? std::round(blend(entry)) : blend(entry));
}

void ExpectNaiveResampling(const Object& image, const Transform& transform) {
  // Resampling runs backwards: each destination pixel looks up the source point it came from,
  // which gives every destination pixel a value however the image is stretched.
  const Transform inverse = ImgTry(ImgAffineTransformInverse, transform.Get());
  const ImgGreyValueReader source(ImgTry(ImgGreyValueMakeWSp, image.Get()));
  for (const ImgInterpolationType interpolation : {IMG_INTERPOLATION_NEAREST, IMG_INTERPOLATION_LINEAR}) {
    // The lambda is called with the C++ type that matches the workspace's grey type. A failed
    // ASSERT inside it leaves only the lambda, so the other interpolation is still checked.
    ImgWithGreyType(source->greyType, [&]<class Grey>() {
      for (const auto& [pixel, value] : ValuesOf(Transformed(image, transform, interpolation).Get())) {
        const ImgDVertex2 point = inverse->Map({double(pixel.line), double(pixel.column)});
        ASSERT_EQ(value, NaiveSample<Grey>(*source, point, interpolation)) << pixel;
      }
    });
  }
}

TEST(ImgTransformObject, ResamplingAgreesWithNaiveCodeForEveryKindOfTable) {
  Random random(1);
  for (const ImgGreyType type : kGreyTypes) {
    for (int round = 0; round < 30; ++round) {
      const Object image =
          random.Grey(random.Shape(), type, kTableKinds[round % 3], type == IMG_GREY_UBYTE ? 0 : -300);
      // The angles stay well clear of 0 and of a full turn, where the transform could pass for a
      // plain shift and skip resampling.
      const double angle = random.Real(0.5, 5.5), scale = random.Real(0.1, 2);
      const double c = scale * std::cos(angle), s = scale * std::sin(angle);
      ExpectNaiveResampling(image, Affine({c, -s, 0}, {s, c, 0}));
    }
  }
}

TEST(ImgTransformObject, ASourceThatIsVastOrOverhangsItsTableIsResampledAlike) {
  Random random(2);
  // Six pixels in a box of about 81 million, so the source is vast in extent but nearly empty.
  const Object specks = ShapeOf({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {9000, 9000}, {9000, 9001}});
  ExpectNaiveResampling(random.Grey(specks, IMG_GREY_SHORT, IMG_GREY_TAB_RAGR), Rotation(0.3));

  const Object image = random.Image({0, 0, 5, 5}, IMG_GREY_SHORT);
  // The domain reaches two lines and columns before the 6 by 6 table and two lines past its end,
  // so some source reads fall outside the table.
  ExpectNaiveResampling(ImgDomainObject(Rectangle({-2, -2, 4, 7})->domain, image->values), Rotation(0.3));
}

TEST(ImgTransformObject, AMirrorMovesEveryPixelExactly) {
  Random random(3);
  for (int round = 0; round < 30; ++round) {
    // Shapes go through NaiveFill first, so this test says nothing about how holes are mapped.
    const Object solid = ShapeOf(NaiveFill(PixelsOf(random.Shape().Get())));
    const Object image = random.Grey(solid, IMG_GREY_UBYTE, IMG_GREY_TAB_RAGR);
    PixelMap expected;
    for (const auto& [pixel, value] : ValuesOf(image.Get()))
      expected[{pixel.line + 3, 1 - pixel.column}] = value;
    EXPECT_EQ(ValuesOf(Transformed(image, Affine({-1, 0, 1}, {0, 1, 3})).Get()), expected);
  }
}

TEST(ImgTransformObject, HalfWayBytesAreTruncatedAndShortsRounded) {
  // Doubling x makes result column 1 read source column 0.5, where 10 and 13 blend to 11.5. Bytes
  // give 11 and shorts 12.
  const Transform stretch = Affine({2, 0, 0}, {0, 1, 0});
  EXPECT_EQ(ValueList(Transformed(Image(IMG_GREY_UBYTE, {{10, 13}}), stretch).Get()).at(1), 11);
  EXPECT_EQ(ValueList(Transformed(Image(IMG_GREY_SHORT, {{10, 13}}), stretch).Get()).at(1), 12);
}

TEST(ImgTransformObject, WhatIsNearlyAWholeShiftSharesTheValues) {
  const Object image = Image(IMG_GREY_INT, {{1, 2}}, 40), far = Image(IMG_GREY_INT, {{1, 2}}, 500);
  // 5.04 is close enough to 5, so columns 40 and 41 land exactly on 45 and 46.
  const Object shifted = Transformed(image, Affine({1, 0, 5.04}, {0, 1, -3}));
  EXPECT_EQ(ImgDomainOf(*shifted).Box(), (ImgIBox2{45, -3, 46, -3}));
  EXPECT_EQ(shifted->values->sourceTable, image->values);

  // Whether a transform counts as a shift depends on how far it strays over the object. A turn of
  // 0.001 moves a pixel at column 40 by about 0.04, but one at column 500 by about 0.5. With no
  // object to bound the error, the turn does not count.
  EXPECT_TRUE(ImgTry(ImgAffineTransformIsTranslate, Rotation(0.001).Get(), image.Get()));
  EXPECT_FALSE(ImgTry(ImgAffineTransformIsTranslate, Rotation(0.001).Get(), far.Get()));
  EXPECT_FALSE(ImgTry(ImgAffineTransformIsTranslate, Rotation(0.001).Get(), nullptr));
  EXPECT_TRUE(ImgTry(ImgAffineTransformIsTranslate, Affine({1, 0, 7}, {0, 1, 0}).Get(), nullptr));
  EXPECT_FALSE(ImgTry(ImgAffineTransformIsTranslate, Affine({1, 0, 7.2}, {0, 1, 0}).Get(), nullptr));
}

TEST(ImgTransformObject, PolygonsAndTransformsAreMappedInTheirOwnType) {
  const Transform half = Affine({0.5, 0, 0}, {0, 0.5, 0});
  const Object ints = Transformed(ImgShapeObject(IMG_2D_POLYGON, Polygon<int>({{5, -5}}).Get()), half);
  // Integer vertices round halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. Float
  // vertices keep the fraction.
  EXPECT_EQ(ints->domain.As<ImgPolygonDomain>()->Vertices<int>()[0], (ImgIVertex2{3, -3}));
  EXPECT_EQ(
      ImgTry(ImgAffineTransformPoly2, Polygon<float>({{5, -5}}).Get(), half.Get())->Vertices<float>()[0],
      (ImgFVertex2{2.5, -2.5}));

  const Object product =
      Transformed(ImgShapeObject(IMG_AFFINE_TRANS, Affine({1, 0, 8}, {0, 1, 0}).Get()), half);
  // The transform is applied after the one in the object: the origin goes to x 8 and is then
  // halved to 4. The opposite order would give 8.
  EXPECT_EQ(product->domain.As<ImgAffineTransform>()->Map({0, 0}), (ImgDVertex2{0, 4}));
}

TEST(ImgTransformObject, ACallbackFillsEachRunUntilItFails) {
  const ImgAffineTransformCallback stampLine = [](void* lastLine, ImgGreyWSpace* run, auto*, auto*, int,
                                                  int line) {
    // The run is filled before the error is returned, so the line that fails still has its values.
    std::fill_n(run->greyPtr.As<int>(), run->intervalWSpace->width, line);
    return line == *static_cast<int*>(lastLine) ? IMG_ERR_ALG : IMG_ERR_NONE;
  };
  const Object image = Image(IMG_GREY_INT, {{9}, {9}, {9}}, 0, 1);
  for (auto [lastLine, expected, third] : {std::tuple(9, IMG_ERR_NONE, 3.0), {2, IMG_ERR_ALG, 0}}) {
    ImgErrorNum err;
    const Object result(ImgAffineTransformObjCb(image.Get(), Rotation(0).Get(), IMG_INTERPOLATION_CALLBACK,
                                                &lastLine, stampLine, &err));
    EXPECT_EQ(err, expected);
    EXPECT_EQ(ValueList(result.Get()), (std::vector<double>{1, 2, third}));
  }
}

TEST(ImgTransformObject, UnfitTransformsAndInterpolationsAreRefused) {
  const Object image = Image(IMG_GREY_SHORT, {{1, 2}, {3, 4}});
  // Interpolations are plain ints so that values outside the enumeration can be cast in. In the
  // last row both matrix rows are equal, so the determinant is 0 and there is no inverse.
  const std::tuple<Transform, int, ImgErrorNum> cases[] = {
      {Transform(), 0, IMG_ERR_TRANSFORM_NULL},
      {Rotation(1), 2, IMG_ERR_INTERPOLATION_TYPE},
      {Rotation(1), -1, IMG_ERR_INTERPOLATION_TYPE},
      {Rotation(1), 3, IMG_ERR_PARAM_NULL},
      {Rotation(1), 4, IMG_ERR_PARAM_DATA},
      {Rotation(NAN), 1, IMG_ERR_PARAM_DATA},
      {Affine({1, 0, 1e12}, {0, 1, 0}), 1, IMG_ERR_PARAM_DATA},
      {Affine({1e8, 0, 0}, {0, 1, 0}), 1, IMG_ERR_PARAM_DATA},
      {Affine({1, 1, 0}, {1, 1, 0}), 1, IMG_ERR_TRANSFORM_DATA},
  };
  for (const auto& [transform, interpolation, expected] : cases)
    EXPECT_EQ(
        ErrorOf(ImgAffineTransformObj, image.Get(), transform.Get(), ImgInterpolationType{interpolation}),
        expected);
  EXPECT_EQ(ErrorOf(ImgAffineTransformObj, nullptr, Rotation(1).Get(), IMG_INTERPOLATION_LINEAR),
            IMG_ERR_DOMAIN_NULL);
}

TEST(ImgTransformObject, AnUnknownInterpolationStopsOnlyTheResampling) {
  const Object image = Image(IMG_GREY_SHORT, {{1, 2}, {3, 4}});
  // A whole shift interpolates nothing, so the bad type goes unnoticed. The rotation below reports
  // it, yet still returns the transformed domain.
  const Object shifted = Transformed(image, Affine({1, 0, 2}, {0, 1, 0}), ImgInterpolationType{-1});
  EXPECT_EQ(ValuesOf(shifted.Get()), (PixelMap{{{0, 2}, 1}, {{0, 3}, 2}, {{1, 2}, 3}, {{1, 3}, 4}}));

  ImgErrorNum err;
  const Object rotated(ImgAffineTransformObj(image.Get(), Rotation(1).Get(), ImgInterpolationType{-1}, &err));
  EXPECT_EQ(err, IMG_ERR_INTERPOLATION_TYPE);
  EXPECT_EQ(PixelsOf(rotated.Get()), PixelsOf(Transformed(image, Rotation(1)).Get()));
}

TEST(ImgTransformObject, ADestinationWithValuesIsRefusedAsItIs) {
  const Object image = Image(IMG_GREY_SHORT, {{1, 2}, {3, 4}}), other = Image(IMG_GREY_INT, {{5, 6}, {7, 8}});
  const Object destination = ImgDomainObject(image->domain, other->values);
  EXPECT_EQ(ImgAffineTransformValues2(destination.Get(), image.Get(), Rotation(0.5).Get(),
                                      IMG_INTERPOLATION_LINEAR, nullptr, nullptr),
            IMG_ERR_VALUES_DATA);
  EXPECT_EQ(destination->values, other->values);
  // The two links are `other` and `destination`, so the refused call neither kept nor dropped one.
  EXPECT_EQ(other->values->linkcount, 2);
}

}  // namespace
