/*
 * Checks the built-in karyotype layouts and the rules for deriving one configuration from another.
 * Classes run from minus the number of marker classes, through 0, up to the number of numbered
 * classes. RepParam and RepMarkerLabel leave the configuration they are called on unchanged and
 * return another, or the same one when nothing would change, so the tests compare handles as well
 * as values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>

#include "State/KaryoLayoutConfig.h"
#include "support/Shapes.h"
#include "support/Thrown.h"

namespace {

using Config = KaryoLayoutConfig;

TEST(KaryoLayoutConfig, EveryLayoutHoldsEachOfItsClassesOnce) {
  const struct {
    int number, classes, markers, rows;
  } cases[] = {{0, 24, 6, 5},  {2, 21, 5, 5},  {4, 25, 6, 5},  {6, 40, 6, 7}, {8, 20, 5, 5},
               {10, 31, 6, 6}, {12, 42, 9, 7}, {14, 33, 5, 7}, {16, 23, 5, 5}};
  for (auto [number, classes, markers, rows] : cases) {
    SCOPED_TRACE(number);
    const Config config(number);
    EXPECT_EQ(config.NumClasses(), classes);
    EXPECT_EQ(config.NumMarkerClasses(), markers);
    ASSERT_EQ(config.NumRows(), rows);
    // Class 0 sits on the last row, together with whatever else that row holds.
    EXPECT_EQ(config.Row(0), rows - 1);
    // Counting the classes of the row just past the end gives 0, whereas asking for its list is
    // refused, as the ClassesOnRow(5) check on a five-row layout shows.
    EXPECT_EQ(config.NumClassesOnRow(rows), 0);

    // Layout 0 has 6 markers and 24 classes, so 6 + 1 + 24 = 31 values are expected, from -6 to
    // 24. Sorting the classes of the rows and comparing them with this run catches a class that is
    // missing and one that is held twice.
    std::vector<int> held, expected(markers + 1 + classes);
    for (int row = 0; row < rows; ++row)
      std::ranges::copy(config.ClassesOnRow(row), std::back_inserter(held));
    std::ranges::sort(held);
    std::iota(expected.begin(), expected.end(), -markers);
    EXPECT_EQ(held, expected);
    // The values just inside and just outside both ends are tried, and the integer extremes too,
    // where a careless negation or addition would overflow.
    for (int karyClass : {INT_MIN, -markers - 1, -markers, classes, classes + 1, INT_MAX})
      EXPECT_EQ(config.HasClass(karyClass), std::ranges::binary_search(held, karyClass)) << karyClass;
  }
  for (int number : {-2, 1, 17, 18}) EXPECT_FAILS(Config{number}, "Unrecognized layout config");
  EXPECT_FAILS(Config(2).RequireClass(22), "Class 22 lies outside the layout's classes -5 to 21");
  EXPECT_FAILS(Config(0).RequireClass(INT_MIN),
               "Class -2147483648 lies outside the layout's classes -6 to 24");
  EXPECT_FAILS(Config(0).RequireClass(-6), "");
}

TEST(KaryoLayoutConfig, LabelsAndMeasuresItsClasses) {
  const Config human(0);
  // Single digits are padded to two characters. Marker classes without a name and classes beyond
  // the layout read as an empty label, where CentromereIndex fails for class 25.
  const std::pair<int, std::string> labels[] = {{7, " 7"}, {12, "12"}, {23, "X"}, {24, "Y"},
                                                {0, "UN"}, {25, ""},   {-1, ""},  {INT_MIN, ""}};
  for (const auto& [karyClass, label] : labels) EXPECT_EQ(human.ClassLabel(karyClass), label);
  EXPECT_EQ(Config(12).ClassLabel(41) + Config(12).ClassLabel(42), "ZW");
  EXPECT_EQ(human.ClassLabelSize(7), (ImgIVertex2{10, 16}));

  EXPECT_EQ(human.IdeogramHeight(6), 95);
  EXPECT_EQ(Config(14).IdeogramHeight(1), 107);
  EXPECT_EQ(Config(16).IdeogramHeight(1), 140);
  EXPECT_EQ(human.CentromereIndex(24), 0.217f);
  EXPECT_EQ(Config(14).CentromereIndex(32), 0.36f);
  EXPECT_EQ(human.CentromereIndex(-3), 0);
  EXPECT_EQ(human.SpacesAfterClass(-3), 1);

  EXPECT_FAILS(human.CentromereIndex(25), kAssertionFailed);
  EXPECT_FAILS(human.ClassesOnRow(5), kAssertionFailed);
  EXPECT_FAILS(human.Row(-1), kAssertionFailed);
}

TEST(KaryoLayoutConfig, ReplacesAParameterOnlyWhenItWouldReadOtherwise) {
  const KaryoLayoutConfigPtr config = new Config(8);
  EXPECT_EQ(config->RepParam(Config::kShowLabels, 1), config);
  // 5 would also count as on, but it reads back as another number than 1, so a new configuration
  // is due.
  EXPECT_NE(config->RepParam(Config::kShowLabels, 5), config);
  EXPECT_EQ(config->RepParam(Config::kShowLabels, 0)->LabelGapY(), 0);
  EXPECT_EQ(config->LabelGapY(), 16);
  EXPECT_TRUE(config->RepParam(Config::kShowIdeograms, 1)->ShowIdeograms());

  // Choosing centromere alignment also switches the centromere option on. The option can be
  // switched off again afterwards, so the order of the two replacements matters.
  const KaryoLayoutConfigPtr aligned = config->RepParam(Config::kAlignByMethod, Config::kAlignCentromere);
  EXPECT_EQ(config->Param(Config::kCentromereOption), 0);
  EXPECT_EQ(aligned->Param(Config::kCentromereOption), 1);
  EXPECT_EQ(aligned->RepParam(Config::kCentromereOption, 0)->Param(Config::kCentromereOption), 0);
  EXPECT_FAILS(config->RepParam(Config::ParamTag{4}, 0), "Unknown karyotype parameter");
}

TEST(KaryoLayoutConfig, ANameEnablesAMarkerClassWhereTheLayoutAllowsOne) {
  const KaryoLayoutConfigPtr config = new Config(0), named = config->RepMarkerLabel(-6, "mar");
  EXPECT_EQ(named->ClassLabel(-6), "mar");
  EXPECT_TRUE(named->ClassEnabled(-6));
  EXPECT_FALSE(config->ClassEnabled(-6));
  EXPECT_EQ(named->RepMarkerLabel(-6, "mar"), named);

  // Layout 0 has marker classes -6 to -1; these values lie just above that range, just below it
  // and far below it.
  for (int karyClass : {0, -7, INT_MIN})
    EXPECT_FAILS(config->RepMarkerLabel(karyClass, "mar"), kAssertionFailed);
  EXPECT_FAILS(config->RepMarkerLabel(-1, std::string(2 << 20, 'm')), kAssertionFailed);
  // Layout 2 does have a class -1, yet it does not let a name enable it.
  EXPECT_FAILS(KaryoLayoutConfigPtr(new Config(2))->RepMarkerLabel(-1, "mar"), kAssertionFailed);
}

}  // namespace
