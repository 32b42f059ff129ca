// The karyogram of one metaphase under one configuration: where its rows, classes and chromosomes stand.
//
// Positions and sizes are in karyogram pixels, y growing downwards. A chromosome's position is that of its
// upright frame's origin, and its size is the span of its upright box: one less than its count of pixels.
// A query about a row, class or token that the layout does not hold fails with an assertion.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "State/KaryoLayoutConfig.h"
#include "State/KaryoMetaphase.h"

class KaryoLayout;
using KaryoLayoutPtr = ImgSmartPtr<KaryoLayout>;

class KaryoLayout : public KaryoBase {
 public:
  enum DropKindTag : int {
    kDropNone = 0,
    kDropBefore = 1,  ///< Insert before the chromosome of that rank; one past the last rank appends.
    kDropOnto = 2,    ///< The chromosome of that rank itself.
  };

  /// Where dragged chromosomes would land; by default, nowhere.
  struct DropTarget {
    DropKindTag kind = kDropNone;
    int karyClass = 99;
    int rank = -1;

    friend bool operator==(const DropTarget&, const DropTarget&) = default;
  };

  /// Places every chromosome of the metaphase, which may be an empty handle. Within a class they stand in
  /// order of rank; where several share a rank the last one holds it, and the others follow the ranked ones.
  /// A chromosome of a class that the configuration does not hold has a record but no place.
  KaryoLayout(const KaryoLayoutConfigPtr& config, const KaryoMetaphasePtr& metaphase);

  KaryoLayoutConfigPtr Config() const { return fConfig; }
  ImgIVertex2 KarySize() const { return fKarySize; }
  int WidthOfEqualRows() const { return fWidthOfEqualRows; }

  ImgIVertex2 RowPosition(int row) const { return RowInfo(row).fOrigin; }
  int RowHeight(int row) const { return RowInfo(row).fSize.vtY; }
  int RowMinSizeX(int row) const { return RowInfo(row).fMinSizeX; }
  int NumClassesInRow(int row) const { return static_cast<int>(RowInfo(row).fClasses.size()); }
  std::vector<int> ClassesInRow(int row) const { return RowInfo(row).fClasses; }

  /// The width of one of the spaces between the row's classes; 0 on a row that is not stretched.
  double SpringSpace(int row) const { return RowInfo(row).fSpringSpace; }

  int NumChromsInClass(int karyClass) const { return ClassInfo(karyClass).NumChroms(); }
  ImgIVertex2 ClassSize(int karyClass) const { return ClassInfo(karyClass).Size(); }
  std::string ClassLabelText(int karyClass) const { return ClassInfo(karyClass).fLabel; }

  /// Relative to the row.
  ImgIVertex2 ClassPosition(int karyClass) const { return ClassInfo(karyClass).fPosition; }

  /// The label's left end, on the bottom edge of the row.
  ImgIVertex2 ClassLabelPosition(int karyClass) const;
  ImgIVertex2 ClassIdeogramPosition(int karyClass) const;
  ImgIVertex2 ClassIdeogramSize(int karyClass) const;

  /// The line on which the class is aligned, as a flat box; a point for a class without chromosomes.
  ImgIBox2 ClassCentromereLinePosition(int karyClass) const;

  /// Whether the token is a chromosome's that stands on the karyogram.
  bool HasPosition(KaryoSegObjectTok token) const;

  /// Fails with an assertion for a token without one.
  ImgIVertex2 Position(KaryoSegObjectTok token) const;
  ImgIVertex2 ChromSize(KaryoSegObjectTok token) const { return ObjectInfo(token).Size(); }
  ImgIVertex2 ChromPositionInClass(KaryoSegObjectTok token) const { return ObjectInfo(token).fPosition; }
  int ChromRankInClass(KaryoSegObjectTok token) const { return ObjectInfo(token).fRank; }
  int ChromClassNumber(KaryoSegObjectTok token) const { return ObjectInfo(token).fClass; }

  /// In the chromosome's first column, just below the top of its class.
  ImgIVertex2 AdornerPosition(KaryoSegObjectTok token) const;

  /// Always fails: hit tests need the objects, and are KaryoState's.
  KaryoSegObjectTok HitTest(ImgFVertex2 point) const;

  /// The middle third of a chromosome targets it, and the rest of a class's span inserts. The indicator
  /// accepts every target returned, also in a class that is not ranked 1 to n.
  DropTarget ClassAndRankForDrop(ImgIVertex2 point) const;

  /// The box that shows a target while `numDragged` chromosomes are dragged; several can only be inserted.
  ImgIBox2 ClassAndRankDropIndicator(const DropTarget& target, int numDragged) const;

  /// Writes the rows and classes to standard output.
  void PrintDetails() const;

 private:
  using AlignByMethodTag = KaryoLayoutConfig::AlignByMethodTag;

  /// How far something reaches to either side of the line on which it is aligned.
  struct Reach {
    int fAbove = 0;
    int fBelow = 0;

    void Include(const Reach& other) {
      fAbove = std::max(fAbove, other.fAbove);
      fBelow = std::max(fBelow, other.fBelow);
    }
  };

  struct Block : Reach {
    ImgIVertex2 fPosition{};  ///< Of its top left corner, within the class or row that holds it.
    int fSizX = 0;

    ImgIVertex2 Size() const { return {.vtY = fAbove + fBelow, .vtX = fSizX}; }
  };

  struct KaryoLayoutObjectInfo : Block {
    KaryoLayoutObjectInfo(KaryoSegObjectTok token, int karyClass, int rank, int width, int height,
                          float centromereIndex, AlignByMethodTag alignment, ImgIVertex2 microMove);

    KaryoSegObjectTok fTok;
    int fClass;
    int fRank;
  };

  struct KaryoLayoutClassInfo : Block {
    KaryoLayoutClassInfo(int karyClass, int row, std::string label)
        : fClass(karyClass), fRow(row), fLabel(std::move(label)) {}

    int NumChroms() const { return static_cast<int>(fChroms.size()); }
    int NumRanks() const { return static_cast<int>(fRankToTok.size()); }
    KaryoSegObjectTok TokenOfRank(int rank) const;

    int fClass;
    int fRow;
    std::string fLabel;
    std::vector<KaryoSegObjectTok> fChroms;  ///< In metaphase order.
    std::map<int, KaryoSegObjectTok> fRankToTok;
  };

  struct KaryoLayoutRowInfo : Reach {
    KaryoLayoutRowInfo(const KaryoLayoutConfigPtr& config, int row);

    int fRow;
    std::vector<int> fClasses;
    int fNumSpaces = 0;  ///< Between its classes.
    ImgIVertex2 fOrigin{};
    ImgIVertex2 fSize{};
    int fMinSizeX = 0;
    float fSpringSpace = 0;
  };

  void AddChromosome(const KaryoSegObject& chromosome);
  std::vector<KaryoLayoutObjectInfo*> LeftToRight(const KaryoLayoutClassInfo& info);
  void ArrangeClass(KaryoLayoutClassInfo& info);
  void MeasureRow(KaryoLayoutRowInfo& row) const;
  void ArrangeRow(KaryoLayoutRowInfo& row);

  const KaryoLayoutRowInfo& RowInfo(int row) const;
  const KaryoLayoutClassInfo& ClassInfo(int karyClass) const;
  const KaryoLayoutObjectInfo& ObjectInfo(KaryoSegObjectTok token) const;

  /// The class's top left corner on the karyogram.
  ImgIVertex2 ClassOrigin(const KaryoLayoutClassInfo& info) const;

  /// The width that a class's ideogram and the gap after it take; 0 while ideograms are hidden.
  int IdeogramColumn(int karyClass) const;

  /// How far to either side of its classes a row takes drops.
  int HalfGap(const KaryoLayoutRowInfo& row) const;
  DropTarget DropInClass(const KaryoLayoutClassInfo& info, int x) const;

  KaryoLayoutConfigPtr fConfig;
  ImgIVertex2 fKarySize{};
  int fWidthOfEqualRows = 0;
  std::vector<KaryoLayoutRowInfo> fRowInfo;
  std::map<int, KaryoLayoutClassInfo> fClassInfo;
  std::map<KaryoSegObjectTok, KaryoLayoutObjectInfo> fObjectInfo;
};
