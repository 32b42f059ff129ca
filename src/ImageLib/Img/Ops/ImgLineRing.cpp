/*
 * Keeps a sliding window of 2 * border + 1 image lines, converted to int, in one flat buffer.
 * MoveTo loads just the lines that enter the window, each over the one that leaves it, and At
 * finds a line by its number modulo the window's height. MoveTo has to come before the first read
 * through At.
 */
#include "ImageLib/Img/Ops/ImgLineRing.h"

#include "ImageLib/Img/Model/ImgGreyConvert.h"

ImgLineRing::ImgLineRing(const ImgObject& object, int border, int background, int lineStep)
    : fObject(object), fBorder(border), fBackground(background), fLineStep(lineStep) {
  ImgRequire(0 <= border && border <= kMaxBorder, IMG_ERR_PARAM_DATA);
  fLineLength = std::size_t{kOverhang} + 2 * border + ImgDomainOf(object).Box().Width();
  fValues.resize(fLineLength * (2 * border + 1));
}

void ImgLineRing::MoveTo(int line) {
  const int side = 2 * fBorder + 1;
  const int entering = fCurrent ? std::min(std::abs(line - *fCurrent), side) : side;
  for (int i = 0; i < entering; ++i) Load(line + (fBorder - i) * fLineStep);
  fCurrent = line;
}

int* ImgLineRing::At(int line, int column) {
  // Lines above 0 may be negative: in a ring of 5, line -1 has slot 4.
  const std::size_t slot = ImgSeqParPosMod(line, 2 * fBorder + 1);
  return &fValues[slot * fLineLength + (column - ImgDomainOf(fObject).kol1 + fBorder)];
}

void ImgLineRing::Store(const int* values, const ImgGreyTable& table, ImgRun run) {
  ImgWithGreyType(table.GreyType(),
                  [&]<class Grey>() { ImgCopyFromInts(values, ImgRunValues<Grey>(table, run)); });
}

void ImgLineRing::Load(int line) {
  const ImgIntervalDomain& domain = ImgDomainOf(fObject);
  const ImgGreyTable& table = ImgTableOf(fObject);
  // Clears the slot's previous line, margins and overhang included, before the runs are laid over
  // it.
  std::fill_n(At(line, domain.kol1 - fBorder), fLineLength, fBackground);
  ImgWithGreyType(table.GreyType(), [&]<class Grey>() {
    for (auto [left, right] : ImgLineRuns(domain, line))
      ImgCopyToInts(ImgRunValues<const Grey>(table, {line, left, right}), At(line, left));
  });
}
