// Dragging on a karyogram: which class and rank a point means, and the box that shows it.
#include "ImageLib/Img/Model/ImgRounding.h"
#include "State/KaryoLayout.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// The bar between two chromosomes, and how far the indicator at either end reaches into the class.
constexpr int kInsertionBarWidth = 5;
constexpr int kEndOverlap = 2;

// The far end is excluded, so of two ranges that touch only one claims the shared point, and a
// length of 0 contains nothing.
constexpr bool Within(int value, int first, int length) { return first <= value && value < first + length; }

}  // namespace

int KaryoLayout::HalfGap(const KaryoLayoutRowInfo& row) const {
  // With a minimum of 20, a spring space of 37.6 gives 37 / 2 = 18. The hit test and the indicator
  // both use this value, so the box reaches as far as the drop is accepted.
  return std::max(fConfig->MinSpaceBetweenClasses().vtX, ImgTruncate(row.fSpringSpace)) / 2;
}

KaryoLayout::DropTarget KaryoLayout::ClassAndRankForDrop(ImgIVertex2 point) const {
  const auto row = std::ranges::find_if(fRowInfo, [&](const KaryoLayoutRowInfo& info) {
    return Within(point.vtX, info.fOrigin.vtX, info.fSize.vtX) &&
           Within(point.vtY, info.fOrigin.vtY, info.fSize.vtY);
  });
  if (row == fRowInfo.end()) return {};

  const int halfGap = HalfGap(*row);
  for (int karyClass : row->fClasses) {
    const KaryoLayoutClassInfo& info = ClassInfo(karyClass);
    const int x = point.vtX - ClassOrigin(info).vtX;
    // Here x counts from the class's left edge: a class 50 wide with a half gap of 10 accepts -10
    // to 59.
    if (fConfig->ClassEnabled(karyClass) && Within(x, -halfGap, info.fSizX + 2 * halfGap))
      return DropInClass(info, x);
  }
  return {};
}

// Splits each chromosome into thirds. One at 10 that is 30 wide means "before" for x below 20 and
// "onto" below 30; its last third falls through to the next rank, or to the place after the last
// rank. An empty class gives rank 1.
KaryoLayout::DropTarget KaryoLayout::DropInClass(const KaryoLayoutClassInfo& info, int x) const {
  for (const auto& [rank, token] : info.fRankToTok) {
    if (rank < 1 || rank > info.NumRanks()) continue;  // The indicator has no way to show it.
    const KaryoLayoutObjectInfo& object = ObjectInfo(token);
    if (x < object.fPosition.vtX + object.fSizX / 3) return {kDropBefore, info.fClass, rank};
    if (x < object.fPosition.vtX + 2 * object.fSizX / 3) return {kDropOnto, info.fClass, rank};
  }
  return {kDropBefore, info.fClass, info.NumRanks() + 1};
}

ImgIBox2 KaryoLayout::ClassAndRankDropIndicator(const DropTarget& target, int numDragged) const {
  const KaryoLayoutClassInfo& info = ClassInfo(target.karyClass);
  const KaryoLayoutRowInfo& row = RowInfo(info.fRow);
  const auto columns = [&](int left, int right) {
    return ImgIBox2{left, row.fOrigin.vtY, right, row.fOrigin.vtY + row.fSize.vtY};
  };
  const int classLeft = ClassOrigin(info).vtX, classRight = classLeft + info.fSizX;
  if (target.rank <= 0) return columns(classLeft, classRight);
  KaryoImgUtils::Assert(target.rank <= info.NumRanks() + 1);

  // Evaluated only on demand, because an empty class and the rank after the last have no token,
  // and TokenOfRank would fail.
  const auto chromosomeLeft = [&] { return Position(info.TokenOfRank(target.rank)).vtX; };
  if (target.kind == kDropOnto && numDragged <= 1) {
    const int left = chromosomeLeft();
    return columns(left, left + ChromSize(info.TokenOfRank(target.rank)).vtX - 1);
  }

  // Several chromosomes dropped onto one are shown as an insertion before it.
  const bool inserts = target.kind == kDropBefore || target.kind == kDropOnto;
  if (!inserts || info.NumRanks() == 0) return columns(classLeft, classRight);
  if (target.rank == 1) {
    const int left = classLeft - HalfGap(row);
    return columns(left < 0 ? 1 : left, chromosomeLeft() + kEndOverlap);
  }
  if (target.rank > info.NumRanks()) return columns(classRight - kEndOverlap, classRight + HalfGap(row));
  // Centres the bar on the gap to the left: with a gap of 3 and a bar of 5, a chromosome at 100
  // gets a bar from 96 to 101.
  const int left = chromosomeLeft() - (fConfig->ChromosomeGapX() + kInsertionBarWidth) / 2;
  return columns(left, left + kInsertionBarWidth);
}
