// Laying a karyogram out, from the inside: chromosomes within classes, classes within rows, then the rows.
#include "State/KaryoLayout.h"

#include <algorithm>
#include <cstdio>

#include "ImageLib/Img/Model/ImgRounding.h"
#include "Utils/KaryoImgUtils.h"

namespace {

/// How much of a height lies above the alignment line. The centromere's share is worked out in `Real`.
template <class Real>
int Above(int height, Real centromereIndex, KaryoLayoutConfig::AlignByMethodTag alignment) {
  switch (alignment) {
    case KaryoLayoutConfig::kAlignBottom: return height;
    case KaryoLayoutConfig::kAlignCentromere: return ImgRound(centromereIndex * static_cast<Real>(height));
    default: return 0;
  }
}

}  // namespace

KaryoLayout::KaryoLayoutObjectInfo::KaryoLayoutObjectInfo(KaryoSegObjectTok token, int karyClass, int rank,
                                                          int width, int height, float centromereIndex,
                                                          AlignByMethodTag alignment, ImgIVertex2 microMove)
    : fTok(token), fClass(karyClass), fRank(rank) {
  fSizX = width;
  // A class places a chromosome at its own fAbove less this one, so subtracting the micro move
  // shifts the chromosome down. With height 100, index 0.4 and a move of 3, fAbove is 40 - 3 = 37;
  // in a class with fAbove 50 the chromosome stands at y 13 instead of 10.
  fAbove = Above<double>(height, centromereIndex, alignment) - microMove.vtY;
  fBelow = height - fAbove;
}

KaryoLayout::KaryoLayoutRowInfo::KaryoLayoutRowInfo(const KaryoLayoutConfigPtr& config, int row) : fRow(row) {
  const std::span classes = config->ClassesOnRow(row);
  fClasses.assign(classes.begin(), classes.end());
  // The row must hold at least one class, or size() - 1 wraps round. The last class is left out
  // because its spaces lie between no classes.
  for (int karyClass : classes.first(classes.size() - 1)) fNumSpaces += config->SpacesAfterClass(karyClass);
}

KaryoLayout::KaryoLayout(const KaryoLayoutConfigPtr& config, const KaryoMetaphasePtr& metaphase)
    : fConfig(config) {
  // All classes must be known before chromosomes are added, since AddChromosome looks them up and
  // gives no place to one whose class is missing.
  for (int row = 0; row < fConfig->NumRows(); ++row)
    for (int karyClass : fRowInfo.emplace_back(fConfig, row).fClasses)
      fClassInfo.try_emplace(karyClass, karyClass, row, fConfig->ClassLabel(karyClass));

  if (metaphase)
    for (const KaryoSegObjectPtr& object : metaphase->SegObjects())
      if (object->Type() == KaryoSegObject::kChromosome) AddChromosome(*object);
  for (auto& [karyClass, info] : fClassInfo) ArrangeClass(info);

  // Two maxima: a wide row that is not of equal width enlarges the karyogram but does not stretch
  // the others. Both are final only after every row is measured, so arranging needs a second loop.
  int width = fWidthOfEqualRows = fConfig->MinKaryWidth();
  for (KaryoLayoutRowInfo& row : fRowInfo) {
    MeasureRow(row);
    width = std::max(width, row.fMinSizeX);
    if (fConfig->EqualWidthRow(row.fRow)) fWidthOfEqualRows = std::max(fWidthOfEqualRows, row.fMinSizeX);
  }

  const ImgIVertex2 space = fConfig->MinSpaceBetweenClasses();
  int y = space.vtY / 2;
  for (KaryoLayoutRowInfo& row : fRowInfo) {
    ArrangeRow(row);
    row.fOrigin = {.vtY = y, .vtX = space.vtX / 2};
    y += row.fSize.vtY + space.vtY;
  }
  // With a space of 20 each way and rows 100 and 80 high, y runs 10, 130, 230, and 230 is the
  // height. A width of 400 gives 430: 10 to the left of the rows and 20 to the right.
  fKarySize = {.vtY = y, .vtX = width + space.vtX * 3 / 2};
}

void KaryoLayout::AddChromosome(const KaryoSegObject& chromosome) {
  const ImgIBox2 box = chromosome.UprightBBox();
  const int karyClass = chromosome.KaryClass();
  const float centromereIndex = fConfig->HasClass(karyClass) ? fConfig->CentromereIndex(karyClass) : 0;
  const KaryoLayoutObjectInfo object(chromosome.Token(), karyClass, chromosome.KaryRank(),
                                     box.xMax - box.xMin, box.yMax - box.yMin, centromereIndex,
                                     fConfig->AlignByMethod(), chromosome.MicroMove());
  fObjectInfo.insert_or_assign(object.fTok, object);

  const auto found = fClassInfo.find(object.fClass);
  if (found == fClassInfo.end()) return;
  found->second.fChroms.push_back(object.fTok);
  found->second.fRankToTok[object.fRank] = object.fTok;
}

std::vector<KaryoLayout::KaryoLayoutObjectInfo*> KaryoLayout::LeftToRight(const KaryoLayoutClassInfo& info) {
  std::vector<KaryoLayoutObjectInfo*> objects;
  for (const auto& [rank, token] : info.fRankToTok) objects.push_back(&fObjectInfo.at(token));
  for (KaryoSegObjectTok token : info.fChroms) {
    KaryoLayoutObjectInfo& object = fObjectInfo.at(token);
    // If A, B and C come in that order with ranks 1, 1 and 2, B holds rank 1, and the result is B,
    // C, A.
    if (info.fRankToTok.at(object.fRank) != token) objects.push_back(&object);
  }
  return objects;
}

void KaryoLayout::ArrangeClass(KaryoLayoutClassInfo& info) {
  const ImgIVertex2 minSize = fConfig->MinClassSize();
  const int height =
      std::max(minSize.vtY, fConfig->ShowIdeograms() ? fConfig->IdeogramHeight(info.fClass) : 0);
  info.fAbove = Above<float>(height, fConfig->CentromereIndex(info.fClass), fConfig->AlignByMethod());
  info.fBelow = height - info.fAbove;

  const std::vector objects = LeftToRight(info);
  int x = IdeogramColumn(info.fClass);
  for (KaryoLayoutObjectInfo* object : objects) {
    object->fPosition.vtX = x;
    x += object->fSizX + fConfig->ChromosomeGapX();
    info.Include(*object);
  }
  // Needs a loop of its own: fAbove is final only when every chromosome has been included.
  for (KaryoLayoutObjectInfo* object : objects) object->fPosition.vtY = info.fAbove - object->fAbove;

  // An empty class 0 or marker class shrinks to its label, while a numbered class keeps its
  // minimum width even when empty.
  const int minWidth = info.fClass > 0 || !objects.empty() ? minSize.vtX : 0;
  // x has one gap too many after the last chromosome. Widths 20 and 30 with a gap of 5 and no
  // ideogram leave x at 60, so the chromosomes take 55.
  info.fSizX = std::max({x - fConfig->ChromosomeGapX(), fConfig->ClassLabelSize(info.fClass).vtX, minWidth});
}

void KaryoLayout::MeasureRow(KaryoLayoutRowInfo& row) const {
  for (int karyClass : row.fClasses) {
    const KaryoLayoutClassInfo& info = ClassInfo(karyClass);
    // Adds to the row's members, so a row must be measured only once.
    row.fMinSizeX +=
        info.fSizX + fConfig->SpacesAfterClass(karyClass) * fConfig->MinSpaceBetweenClasses().vtX;
    row.Include(info);
  }
  row.fSize = {.vtY = row.fAbove + row.fBelow + fConfig->LabelGapY(), .vtX = row.fMinSizeX};
}

void KaryoLayout::ArrangeRow(KaryoLayoutRowInfo& row) {
  // Without spaces there is nothing to stretch, and the division below would be by zero. A row
  // skipped here keeps fSpringSpace at 0, so its classes stand edge to edge.
  if (fConfig->EqualWidthRow(row.fRow) && row.fNumSpaces > 0) {
    // With equal rows 500 wide, a minimum of 440, 4 spaces and a minimum space of 10, each space
    // grows by 60 / 4 = 15 to 25.
    const double stretch = static_cast<double>(fWidthOfEqualRows - row.fMinSizeX) / row.fNumSpaces;
    row.fSpringSpace =
        static_cast<float>(stretch) + static_cast<float>(fConfig->MinSpaceBetweenClasses().vtX);
    row.fSize.vtX = fWidthOfEqualRows;
  }
  int x = 0;
  for (int karyClass : row.fClasses) {
    KaryoLayoutClassInfo& info = fClassInfo.at(karyClass);
    info.fPosition = {.vtY = row.fAbove - info.fAbove, .vtX = x};
    // Each gap is cut to whole pixels, so three spaces of 12.5 give 37, and a stretched row can
    // end slightly short of its width.
    x +=
        info.fSizX + ImgTruncate(static_cast<float>(fConfig->SpacesAfterClass(karyClass)) * row.fSpringSpace);
  }
}

int KaryoLayout::IdeogramColumn(int karyClass) const {
  return fConfig->ShowIdeograms() ? fConfig->IdeogramWidth(karyClass) + fConfig->ChromosomeGapX() : 0;
}

void KaryoLayout::PrintDetails() const {
  std::printf("Number of rows: %d\n", fConfig->NumRows());
  std::printf("Width of equal width rows: %d\n", fWidthOfEqualRows);
  for (const KaryoLayoutRowInfo& row : fRowInfo) {
    // Pairs are printed x first, although the vertices here are written y first.
    std::printf(
        "Row: %d.  Origin: (%4d %4d)  Minimum Width: %4d  Height: %4d  Spring-space: %4.1f  # classes: %2d\n",
        row.fRow, row.fOrigin.vtX, row.fOrigin.vtY, row.fMinSizeX, row.fSize.vtY, row.fSpringSpace,
        NumClassesInRow(row.fRow));
    for (int karyClass : row.fClasses) {
      const KaryoLayoutClassInfo& info = ClassInfo(karyClass);
      std::printf("\tClass: %2d   Relative origin: (%3d %3d)  Size: (%3d %3d)  # chromosomes: %2d\n",
                  karyClass, info.fPosition.vtX, info.fPosition.vtY, info.fSizX, info.Size().vtY,
                  info.NumChroms());
    }
  }
}
