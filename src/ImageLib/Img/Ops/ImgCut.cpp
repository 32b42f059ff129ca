/*
 * Copies a box of an object into a rectangular image, converting grey values and filling whatever
 * the object does not cover. The public cuts all lead to ImgCutObjToValBgBox2D, which settles the
 * background, makes the image over new memory or the caller's buffer and lets Paint walk it once.
 * Paint alternates between object runs and gaps, and ImgCutObjToBoxFillBg fills the gaps.
 * ImgToArrayGrey2D uses the same path to fill a plain block.
 */
#include "ImageLib/Img/Ops/ImgCut.h"

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgRuns.h"
#include "ImageLib/Img/Ops/ImgGreyStats.h"
#include "ImageLib/Math/MathNoise.h"

namespace {

/// Writes every pixel of the image once: the object's runs, and by `fillGap(index, count)` what lies between.
template <class FillGap>
void Paint(const ImgRectValues& image, const ImgObject& object, FillGap&& fillGap) {
  const ImgGreyType type = image.GreyType();
  const std::size_t width = image.width;
  // Index of the first pixel not yet written. Runs must arrive in raster order, as the unsigned
  // difference below would otherwise wrap. In an image 4 wide and 2 high, with runs at columns 1
  // to 2 and then 0 to 1, the gaps are (0, 1), (3, 1) and (6, 2): a gap may continue across a line
  // end.
  std::size_t painted = 0;
  const auto paintRun = [&](ImgRun run) {
    const std::size_t index = (run.line - image.line1) * width + (run.left - image.kol1);
    fillGap(painted, index - painted);
    painted = index + run.Width();
    if (!object.values) {
      return ImgWithGreyType(type, [&]<class Grey>() {
        ImgValueSet(image.values.As<Grey>() + index, ImgConvertGrey<Grey>(1), run.Width());
      });
    }
    const ImgGreyTable& source = ImgTableOf(object);
    const auto values =
        ImgValueAddress(source, run.line, run.left, run.right, ImgGreySize(source.GreyType()));
    ImgRequire(values.address, IMG_ERR_VALUES_DATA);
    ImgValueCopyGreyToGrey(image.values, index, type, values, 0, source.GreyType(), run.Width());
  };
  if (object.domain) ImgForEachRunInBox(ImgDomainOf(object), image.Box(), paintRun);
  // Covers the rest after the last run, or the whole image if the object has no domain or no run
  // in the box.
  fillGap(painted, width * image.NumLines() - painted);
}

}  // namespace

ImgObject* ImgCutObjToBox2D(const ImgObject* object, ImgIBox2 box, ImgGreyType greyType, int noise,
                            double mean, double deviation, ImgErrorNum* err) {
  return ImgCutObjToValBox2D(object, box, greyType, nullptr, noise, mean, deviation, err);
}

ImgObject* ImgCutObjToValBox2D(const ImgObject* object, ImgIBox2 box, ImgGreyType greyType, void* buffer,
                               int noise, double mean, double deviation, ImgErrorNum* err) {
  // The noise flag moves behind the deviation here, and the 0 ahead of the mean fills the unused
  // parameter. With `useBackground` 0 the last pixel value is ignored.
  return ImgCutObjToValBgBox2D(object, box, greyType, buffer, 0, mean, deviation, noise, 0, ImgPixel(0), err);
}

ImgObject* ImgCutObjToValBgBox2D(const ImgObject* object, ImgIBox2 box, ImgGreyType greyType, void* buffer,
                                 int, double mean, double deviation, int noise, int useBackground,
                                 ImgPixelV background, ImgErrorNum* err) {
  return ImgGuardedQuietly(err, [&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    ImgRequire(object->type == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    if (object->domain) ImgRequireDomain(object);
    const ImgPixelV own =
        object->domain && object->values ? ImgRequireValues(object).background : ImgPixel(0);
    if (!useBackground) background = own;
    // Comes before the grey type check, so an empty box succeeds whatever type is asked for.
    if (box.IsEmpty()) return ImgEmptyObject();
    ImgRequire(ImgIsGreyType(greyType), IMG_ERR_GREY_TYPE);

    // The pixels need no initial values, as Paint writes each of them. A caller's buffer must have
    // room for the whole box in `greyType`.
    ImgOwned image = buffer ? ImgTry(ImgMakeRect, box.yMin, box.yMax, box.xMin, box.xMax, greyType, buffer,
                                     background, nullptr, nullptr)
                            : ImgAllocateImage(box, greyType, background);
    const auto& table = *image->values.As<ImgRectValues>();
    Paint(table, *object, [&](std::size_t index, std::size_t count) {
      ImgCutObjToBoxFillBg(table.values, index, count, table.background, noise, mean, deviation);
    });
    return image;
  });
}

void ImgCutObjToBoxFillBg(ImgGreyPointerUnion buffer, std::size_t index, std::size_t count,
                          ImgPixelV background, int noise, double mean, double deviation) {
  if (!noise || !ImgIsGreyType(background.type))
    return ImgValueSetGrey(buffer, index, background.value, background.type, count);
  // The seed is the gap's first index, so repeating a cut repeats its noise, while gaps that start
  // at 0 and 3 draw from different seeds.
  MathNormalNoise numbers(static_cast<unsigned>(index), mean, deviation);
  ImgWithGreyType(background.type, [&]<class Grey>() {
    std::generate_n(buffer.As<Grey>() + index, count, [&] { return ImgConvertGrey<Grey>(numbers.Next()); });
  });
}

void ImgToArrayGrey2D(void* block, const ImgObject* object, ImgIVertex2 size, ImgIVertex2 origin, int noise,
                      ImgGreyType greyType) {
  // The sum is formed in 64 bits, so that it cannot overflow before ImgCoordinate receives it.
  // Origin 10 and count 5 end at 14; a count of 0 ends before the origin and makes the box empty.
  const auto last = [](std::int64_t first, int count) { return ImgCoordinate(first + count - 1); };
  const ImgIBox2 box{origin.vtX, origin.vtY, last(origin.vtX, size.vtX), last(origin.vtY, size.vtY)};
  double mean = 0, deviation = 0;
  // The statistics take a pass over all pixels of the object, not just those in the box, and are
  // needed for noise only.
  if (noise) ImgTry(ImgGreyStats, object, nullptr, nullptr, nullptr, nullptr, nullptr, &mean, &deviation);
  // The returned image is dropped; the pixels stay in `block`, which belongs to the caller.
  ImgTry(ImgCutObjToValBox2D, object, box, greyType, block, noise, mean, deviation);
}
