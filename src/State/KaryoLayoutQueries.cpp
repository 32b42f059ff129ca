// Where things stand on a karyogram: chromosomes, labels, ideograms and centromere lines.
#include "ImageLib/Img/Model/ImgRounding.h"
#include "State/KaryoLayout.h"
#include "Utils/KaryoImgUtils.h"

namespace {

constexpr int kAdornerOffsetY = 2;
constexpr int kCentromereLineOverhang = 2;

// Fails on a missing key instead of inserting one as operator[] would. The reference points into
// the map, so it lasts only as long as the entry does.
template <class Key, class Record>
const Record& Held(const std::map<Key, Record>& records, const Key& key) {
  const auto found = records.find(key);
  KaryoImgUtils::Assert(found != records.end());
  return found->second;
}

ImgIVertex2 Sum(ImgIVertex2 a, ImgIVertex2 b) { return {a.vtY + b.vtY, a.vtX + b.vtX}; }

}  // namespace

const KaryoLayout::KaryoLayoutRowInfo& KaryoLayout::RowInfo(int row) const {
  KaryoImgUtils::Assert(0 <= row && row < std::ssize(fRowInfo));
  return fRowInfo[row];
}

const KaryoLayout::KaryoLayoutClassInfo& KaryoLayout::ClassInfo(int karyClass) const {
  return Held(fClassInfo, karyClass);
}

const KaryoLayout::KaryoLayoutObjectInfo& KaryoLayout::ObjectInfo(KaryoSegObjectTok token) const {
  return Held(fObjectInfo, token);
}

KaryoSegObjectTok KaryoLayout::KaryoLayoutClassInfo::TokenOfRank(int rank) const {
  return Held(fRankToTok, rank);
}

// Positions are nested: a class is placed relative to its row and a chromosome relative to its
// class, so Position adds three offsets.
ImgIVertex2 KaryoLayout::ClassOrigin(const KaryoLayoutClassInfo& info) const {
  return Sum(RowPosition(info.fRow), info.fPosition);
}

// Makes the same two lookups that Position asserts on, so that a caller can ask beforehand.
bool KaryoLayout::HasPosition(KaryoSegObjectTok token) const {
  const auto object = fObjectInfo.find(token);
  return object != fObjectInfo.end() && fClassInfo.contains(object->second.fClass);
}

ImgIVertex2 KaryoLayout::Position(KaryoSegObjectTok token) const {
  const auto object = fObjectInfo.find(token);
  KaryoImgUtils::Assert(object != fObjectInfo.end(), "KaryoLayout::Position objectInfo.fSizX != -1");
  const auto info = fClassInfo.find(object->second.fClass);
  KaryoImgUtils::Assert(info != fClassInfo.end(), "KaryoLayout::Position classInfo.fSizX != -1");
  return Sum(ClassOrigin(info->second), object->second.fPosition);
}

// Takes only x from the chromosome; y is a fixed offset from the class's top, so the adorners of a
// class stand level however its chromosomes are aligned.
ImgIVertex2 KaryoLayout::AdornerPosition(KaryoSegObjectTok token) const {
  const KaryoLayoutObjectInfo& object = ObjectInfo(token);
  return Sum(ClassOrigin(ClassInfo(object.fClass)), {.vtY = kAdornerOffsetY, .vtX = object.fPosition.vtX});
}

ImgIVertex2 KaryoLayout::ClassLabelPosition(int karyClass) const {
  const KaryoLayoutClassInfo& info = ClassInfo(karyClass);
  // Centres the label on the part to the right of the ideogram column. With a class 80 wide, a
  // label of 16 and a column of 20, the indent is 32 + 10 = 42, and the label's middle at 50 is
  // halfway between 20 and 80.
  const int indent =
      (info.fSizX - fConfig->ClassLabelSize(karyClass).vtX) / 2 + IdeogramColumn(karyClass) / 2;
  return {.vtY = RowPosition(info.fRow).vtY + RowHeight(info.fRow), .vtX = ClassOrigin(info).vtX + indent};
}

ImgIVertex2 KaryoLayout::ClassIdeogramPosition(int karyClass) const {
  const KaryoLayoutClassInfo& info = ClassInfo(karyClass);
  const auto [top, x] = ClassOrigin(info);
  // The alignment line lies fAbove below the class's top; the alignment decides whether the
  // ideogram's bottom, centromere or top meets it.
  const int line = top + info.fAbove, height = fConfig->IdeogramHeight(karyClass);
  switch (fConfig->AlignByMethod()) {
    case KaryoLayoutConfig::kAlignBottom: return {line - height, x};
    case KaryoLayoutConfig::kAlignCentromere: {
      // For a line at 100, a height of 60 and an index of 0.25, the top goes to 85 and the
      // centromere falls on the line.
      const float shortArm = static_cast<float>(height) * fConfig->CentromereIndex(karyClass);
      return {ImgTruncate(static_cast<float>(line) - shortArm), x};
    }
    default: return {line, x};
  }
}

ImgIVertex2 KaryoLayout::ClassIdeogramSize(int karyClass) const {
  KaryoImgUtils::Assert(fClassInfo.contains(karyClass));
  return {.vtY = fConfig->IdeogramHeight(karyClass), .vtX = fConfig->IdeogramWidth(karyClass)};
}

ImgIBox2 KaryoLayout::ClassCentromereLinePosition(int karyClass) const {
  const KaryoLayoutClassInfo& info = ClassInfo(karyClass);
  const auto [top, x] = ClassOrigin(info);
  const int left = x + IdeogramColumn(karyClass), line = top + info.fAbove;
  // Both ends share one y. A class without chromosomes gets a line of no length.
  return {left, line, info.fChroms.empty() ? left : x + info.fSizX + kCentromereLineOverhang, line};
}

KaryoSegObjectTok KaryoLayout::HitTest(ImgFVertex2) const {
  KaryoImgUtils::Assert(false);
  return {};
}
