// How a karyogram is arranged: a built-in layout, with the user's display options and marker labels.
//
// Classes 1 to NumClasses() are the karyotype's, the last two being the sex chromosomes. Class 0 holds the
// unclassified chromosomes, and -1 to -NumMarkerClasses() those that the user sets apart and names.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ImageLib/Img/Model/ImgGeometry.h"
#include "State/KaryoImmutable.h"

class KaryoLayoutConfig;
using KaryoLayoutConfigPtr = ImgSmartPtr<KaryoLayoutConfig>;

class KaryoLayoutConfig : public KaryoImmutable<KaryoLayoutConfig> {
 public:
  /// The number of a built-in layout; those below kNumDefaultLayouts that are even exist.
  using DefaultLayout = int;
  static constexpr int kNumDefaultLayouts = 18;

  enum ParamTag : int { kShowLabels = 0, kShowIdeograms = 1, kAlignByMethod = 2, kCentromereOption = 3 };
  enum AlignByMethodTag : int { kAlignTop = 0, kAlignCentromere = 1, kAlignBottom = 2 };

  /// The constant data of one layout.
  struct BuiltIn;

  explicit KaryoLayoutConfig(DefaultLayout number);

  int NumClasses() const;
  int NumMarkerClasses() const;

  // Rows. The last one holds class 0 and the marker classes.
  int NumRows() const;

  /// 0 for a row that does not exist; the other row queries fail with an assertion.
  int NumClassesOnRow(int row) const;

  /// From left to right.
  std::span<const int> ClassesOnRow(int row) const;

  /// Whether the row is stretched to the width of the widest such row.
  bool EqualWidthRow(int row) const;

  /// Whether the class has a place on the karyogram: -NumMarkerClasses() to NumClasses().
  bool HasClass(int karyClass) const;

  /// Fails, with a text that names the class and the range, unless HasClass.
  void RequireClass(int karyClass) const;

  /// The row of a class from 0 to NumClasses().
  int Row(int karyClass) const;

  /// Empty for an unnamed marker class and for a class that does not exist.
  std::string ClassLabel(int karyClass) const;
  ImgIVertex2 ClassLabelSize(int karyClass) const;

  /// False for a marker class until it has a name.
  bool ClassEnabled(int karyClass) const;
  int DefaultNumChroms(int karyClass) const;

  // These four fail with an assertion for a class above NumClasses().
  int SpacesAfterClass(int karyClass) const;
  int IdeogramHeight(int karyClass) const;
  int IdeogramWidth(int karyClass) const;

  /// How far down a chromosome of the class its centromere lies, from 0 to 1.
  float CentromereIndex(int karyClass) const;

  ImgIVertex2 MinClassSize() const;

  /// The gap between rows, and the least width of one of the spaces between classes.
  ImgIVertex2 MinSpaceBetweenClasses() const { return kMinSpaceBetweenClasses; }
  ImgIVertex2 SnapGridSize() const { return kSnapGridSize; }
  int LabelGapY() const { return fShowLabels ? kLabelGapY : 0; }
  int ChromosomeGapX() const { return kChromosomeGapX; }
  int MinKaryWidth() const { return kMinKaryWidth; }

  /// As it was set, which may be none of the three tags.
  AlignByMethodTag AlignByMethod() const { return fAlignByMethod; }
  bool ShowIdeograms() const { return fShowIdeograms; }

  /// A flag reads 0 or 1; the centromere option reads 1 only while the alignment is by centromere.
  int Param(ParamTag tag) const;

  /// This configuration when `value` is what Param reads.
  KaryoLayoutConfigPtr RepParam(ParamTag tag, int value) const;

  /// Only layouts 0 and 8 can name their marker classes; anything else fails with an assertion.
  KaryoLayoutConfigPtr RepMarkerLabel(int karyClass, const std::string& label) const;

 private:
  static constexpr ImgIVertex2 kMinSpaceBetweenClasses{.vtY = 16, .vtX = 20};
  static constexpr ImgIVertex2 kSnapGridSize{.vtY = 6, .vtX = 4};
  static constexpr int kLabelGapY = 16;
  static constexpr int kChromosomeGapX = 3;
  static constexpr int kMinKaryWidth = 768;

  static const BuiltIn& Find(DefaultLayout number);
  bool HasRow(int row) const { return 0 <= row && row < NumRows(); }
  bool HasMarkerLabel(int karyClass) const;

  const BuiltIn* fLayout;
  std::vector<std::string> fMarkerLabels;  ///< Of classes -1, -2, ...
  bool fShowLabels = true;
  bool fShowIdeograms;
  bool fCentromereOption;
  AlignByMethodTag fAlignByMethod;
};
