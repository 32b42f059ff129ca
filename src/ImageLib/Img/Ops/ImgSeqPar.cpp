/*
 * Scans an object interval by interval and calls a function for each pixel, with pointers into a
 * ring of buffered int lines as its view of the neighbourhood. Where the results are written
 * decides whether later pixels see them.
 */
#include "ImageLib/Img/Ops/ImgSeqPar.h"

#include <array>

#include "ImageLib/Img/Model/ImgNewValues.h"

ImgObject* ImgSeqPar(ImgObject* object, int newObject, int sequential, ImgRasterDir direction, int borderSize,
                     int background, const void* clientData, ImgSeqParFn function, ImgErrorNum* err) {
  return ImgGuarded<ImgObject*>(err, nullptr, [&] {
    ImgRequireValues(object);
    ImgRequire(function, IMG_ERR_PARAM_NULL);
    ImgIntervalWSpace scan;
    ImgCheck(ImgInitRasterScan(object, &scan, sequential ? direction : IMG_RASTERDIR_DOWN_RIGHT));
    ImgLineRing ring(*object, borderSize, background, scan.lineStep);
    std::vector<int> separateLine(ImgDomainOf(*object).Box().Width());
    ImgOwned copy = newObject ? ImgTry(ImgNewGrey, object) : ImgOwned<ImgObject>();

    std::array<const int*, 2 * ImgLineRing::kMaxBorder + 1> room{};
    const std::span lines(room.data(), 2 * borderSize + 1);
    // Points at the middle entry, so that the function can index lines from -borderSize to
    // borderSize.
    const ImgSeqParWSpace workspace{&lines[borderSize], scan.colStep, scan.lineStep, borderSize};
    while (ImgNextInterval(&scan) == IMG_ERR_NONE) {
      ring.MoveTo(scan.line);
      // Writing into the ring exposes results to the pixels that follow; the separate line keeps
      // the old values visible.
      int* results = sequential ? ring.At(scan.line, scan.leftColumn) : separateLine.data();
      for (int n = 0, i = scan.colStep > 0 ? 0 : scan.width - 1; n < scan.width; ++n, i += scan.colStep) {
        // Pointers are looked up at the first pixel of an interval and then just step along the
        // scan.
        for (int k = 0; k < std::ssize(lines); ++k)
          lines[k] = n > 0 ? lines[k] + scan.colStep
                           : ring.At(scan.line + (k - borderSize) * scan.lineStep, scan.leftColumn + i);
        results[i] = function(&workspace, clientData);
      }
      ImgLineRing::Store(results, ImgTableOf(copy ? *copy : *object),
                         {scan.line, scan.leftColumn, scan.rightColumn});
    }
    return copy ? copy.Release() : object;
  });
}
