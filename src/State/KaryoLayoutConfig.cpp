/*
 * Answers layout queries by reading one constant built-in layout through fLayout, with the user's
 * display options and marker labels held beside it. The constructor looks the layout up and copies
 * its default options; after that the counts of rows and classes come from the sizes of the
 * layout's tables, and the range checks rest on those counts. The label, label size and enabled
 * state of a marker class all follow from fMarkerLabels. RepParam and RepMarkerLabel leave the
 * object as it is: they return Self() when the new value equals the one read now, and otherwise
 * have AfreshWith edit a copy.
 */
#include "State/KaryoLayoutConfig.h"

#include <algorithm>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "State/KaryoBuiltInLayouts.h"
#include "Utils/ImgOops.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr int kMinClassWidth = 20;
constexpr int kIdeogramWidth = 12;
constexpr int kSpacesAfterUnclassified = 2;
constexpr ImgIVertex2 kCharacterSize{.vtY = 10, .vtX = 8};

/// Keeps the width of a row of labels within an int.
constexpr std::size_t kMaxLabelLength = 1 << 20;

/// The entry of a table that starts at class 1; 0 for a class without one.
float EntryOf(std::span<const float> table, int karyClass) {
  // std::ssize is signed, so the negative marker classes compare correctly and are turned away
  // before the table is indexed.
  return 0 < karyClass && karyClass <= std::ssize(table) ? table[karyClass - 1] : 0;
}

}  // namespace

const KaryoLayoutConfig::BuiltIn& KaryoLayoutConfig::Find(DefaultLayout number) {
  const auto* layout = std::ranges::find(kKaryoBuiltInLayouts, number, &BuiltIn::number);
  // The dereference below relies on Fail not returning.
  if (layout == std::end(kKaryoBuiltInLayouts)) KaryoImgUtils::Fail("Unrecognized layout config");
  return *layout;
}

// fLayout is declared ahead of the option members, so it is already set when their initialisers
// read through it; keep that order in the class.
KaryoLayoutConfig::KaryoLayoutConfig(DefaultLayout number)
    : fLayout(&Find(number)),
      fShowIdeograms(fLayout->showIdeograms),
      fCentromereOption(fLayout->centromereOption),
      fAlignByMethod(fLayout->alignment) {
  // In a layout without named markers the vector stays empty, which makes HasMarkerLabel false for
  // every class.
  if (fLayout->namesMarkers) fMarkerLabels.resize(NumMarkerClasses());
}

int KaryoLayoutConfig::NumClasses() const { return static_cast<int>(fLayout->ideogramHeights.size()); }

// The last row also holds class 0, hence the second subtraction: five classes on that row mean
// markers -1 to -4.
int KaryoLayoutConfig::NumMarkerClasses() const { return NumClassesOnRow(NumRows() - 1) - 1; }

int KaryoLayoutConfig::NumRows() const { return static_cast<int>(fLayout->rows.size()); }

int KaryoLayoutConfig::NumClassesOnRow(int row) const {
  return HasRow(row) ? static_cast<int>(ClassesOnRow(row).size()) : 0;
}

std::span<const int> KaryoLayoutConfig::ClassesOnRow(int row) const {
  KaryoImgUtils::Assert(HasRow(row));
  return std::data(fLayout->rows)[row];
}

bool KaryoLayoutConfig::EqualWidthRow(int row) const {
  KaryoImgUtils::Assert(HasRow(row));
  return row != fLayout->unstretchedRow;
}

bool KaryoLayoutConfig::HasClass(int karyClass) const {
  return -NumMarkerClasses() <= karyClass && karyClass <= NumClasses();
}

void KaryoLayoutConfig::RequireClass(int karyClass) const {
  if (HasClass(karyClass)) return;
  ThrowText("Class " + std::to_string(karyClass) + " lies outside the layout's classes " +
            std::to_string(-NumMarkerClasses()) + " to " + std::to_string(NumClasses()));
}

// Marker classes fail the assertion although they stand on the last row; a class in range that no
// row lists gives -1.
int KaryoLayoutConfig::Row(int karyClass) const {
  KaryoImgUtils::Assert(0 <= karyClass && karyClass <= NumClasses());
  for (int row = 0; row < NumRows(); ++row)
    if (std::ranges::count(ClassesOnRow(row), karyClass) > 0) return row;
  return -1;
}

bool KaryoLayoutConfig::HasMarkerLabel(int karyClass) const {
  return -std::ssize(fMarkerLabels) <= karyClass && karyClass < 0;
}

std::string KaryoLayoutConfig::ClassLabel(int karyClass) const {
  // Class -1 is at index 0 and class -3 at index 2.
  if (HasMarkerLabel(karyClass)) return fMarkerLabels[-1 - karyClass];
  if (karyClass < 0 || karyClass > NumClasses()) return {};
  if (karyClass == 0) return "UN";
  // With 24 classes, class 23 gives index 0 and class 24 index 1; lower classes give a negative
  // number and go on to the numeric label.
  if (const int sex = karyClass - (NumClasses() - 1); sex >= 0) return {fLayout->sexChromosomes[sex]};
  // The blank pads single digits to two characters, so that labels 1 to 99 are equally wide.
  return karyClass < 10 ? ' ' + std::to_string(karyClass) : std::to_string(karyClass);
}

ImgIVertex2 KaryoLayoutConfig::ClassLabelSize(int karyClass) const {
  const int length = static_cast<int>(ClassLabel(karyClass).size());
  return {.vtY = kCharacterSize.vtY, .vtX = kCharacterSize.vtX * length};
}

bool KaryoLayoutConfig::ClassEnabled(int karyClass) const {
  return karyClass >= 0 || !ClassLabel(karyClass).empty();
}

int KaryoLayoutConfig::DefaultNumChroms(int karyClass) const {
  return karyClass <= 0 || karyClass == NumClasses() ? 1 : 2;
}

int KaryoLayoutConfig::SpacesAfterClass(int karyClass) const {
  KaryoImgUtils::Assert(karyClass <= NumClasses());
  if (karyClass == 0) return kSpacesAfterUnclassified;
  // The layout lists only the exceptions; other classes, markers included, are followed by one
  // space.
  const auto* spacing = std::ranges::find(fLayout->spacings, karyClass, &BuiltIn::Spacing::karyClass);
  return spacing == fLayout->spacings.end() ? 1 : spacing->spaces;
}

int KaryoLayoutConfig::IdeogramHeight(int karyClass) const {
  KaryoImgUtils::Assert(karyClass <= NumClasses());
  return ImgRound(EntryOf(fLayout->ideogramHeights, karyClass) * fLayout->ideogramScale);
}

int KaryoLayoutConfig::IdeogramWidth(int karyClass) const {
  KaryoImgUtils::Assert(karyClass <= NumClasses());
  return karyClass > 0 ? kIdeogramWidth : 0;
}

float KaryoLayoutConfig::CentromereIndex(int karyClass) const {
  KaryoImgUtils::Assert(karyClass <= NumClasses());
  return EntryOf(fLayout->centromereIndices, karyClass);
}

ImgIVertex2 KaryoLayoutConfig::MinClassSize() const {
  return {.vtY = fLayout->minClassHeight, .vtX = kMinClassWidth};
}

int KaryoLayoutConfig::Param(ParamTag tag) const {
  switch (tag) {
    case kShowLabels: return fShowLabels;
    case kShowIdeograms: return fShowIdeograms;
    case kAlignByMethod: return fAlignByMethod;
    // The stored flag outlives a change of alignment and counts again once the alignment is back
    // to centromere.
    case kCentromereOption: return fCentromereOption && fAlignByMethod == kAlignCentromere;
  }
  KaryoImgUtils::Fail("Unknown karyotype parameter");
}

KaryoLayoutConfigPtr KaryoLayoutConfig::RepParam(ParamTag tag, int value) const {
  // Param also fails on an unknown tag, so the switch below needs no default.
  if (value == Param(tag)) return Self();
  return AfreshWith([&](KaryoLayoutConfig& copy) {
    switch (tag) {
      case kShowLabels: copy.fShowLabels = value != 0; break;
      case kShowIdeograms: copy.fShowIdeograms = value != 0; break;
      // The value is not checked here; ClassIdeogramPosition treats one that is no tag like
      // kAlignTop.
      case kAlignByMethod: copy.fAlignByMethod = AlignByMethodTag{value}; break;
      case kCentromereOption: copy.fCentromereOption = value != 0; break;
    }
  });
}

KaryoLayoutConfigPtr KaryoLayoutConfig::RepMarkerLabel(int karyClass, const std::string& label) const {
  KaryoImgUtils::Assert(HasMarkerLabel(karyClass) && label.size() <= kMaxLabelLength);
  if (label == ClassLabel(karyClass)) return Self();
  return AfreshWith([&](auto& copy) { copy.fMarkerLabels[-1 - karyClass] = label; });
}
