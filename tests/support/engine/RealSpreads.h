// Real metaphase spreads: 8-bit grey PNG files in the folder that the variable KARYO_SPREADS names.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Utils/ImgHandles.h"
#include "support/Shapes.h"

/// The fixture of the tests that read them; it skips the test when the variable is not set.
class RealSpreads : public testing::Test {
 protected:
  void SetUp() override;

  /// One picture, such as ("crossing", "dapi") or ("mfish", "truth"), as a short image at the origin. An
  /// inverted one holds 255 - v.
  static Object Plane(const std::string& spread, const std::string& name, bool inverted = false);

  /// The six planes of the spread "mfish", in the order of the built-in probe table.
  static ImgCompoundArrayPtr MFISHPlanes();
};
