/*
 * Answers questions about an object's area, emptiness, points and background, and sets that
 * background. Most functions treat an empty object as a valid case with a plain answer and then
 * insist on a 2-D object. ImgInsideDomain rounds its point and leaves the test to
 * ImgInsideDomain2D.
 */
#include "ImageLib/Img/Model/ImgMeasure.h"

#include "ImageLib/Img/Model/ImgGreyConvert.h"
#include "ImageLib/Img/Model/ImgRuns.h"

namespace {

/// Whether a 2-D or empty object has a table.
bool HasValues(const ImgObject* object) {
  if (ImgIsEmptyObject(object)) return false;
  ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
  return object->values.core != nullptr;
}

}  // namespace

std::int64_t ImgArea(const ImgObject* object, ImgErrorNum* err) {
  std::int64_t area = -1;
  const auto measure = [&] {
    if (!ImgIsEmptyObject(object)) ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    area = 0;
    if (ImgIsEmptyObject(object)) return;
    const ImgIntervalDomain& domain = ImgRequireDomain(object);
    if (domain.IsRect()) {
      // One factor is widened before the product: 50000 by 50000 pixels make 2500000000, more than
      // a 32-bit int holds.
      area = std::int64_t{domain.Box().Width()} * domain.Box().Height();
    } else {
      for (const ImgRun run : ImgRuns(domain)) area += run.Width();
    }
  };
  ImgReport(err, ImgStatusOf(measure));
  return area;
}

int ImgIsEmpty(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&]() -> int {
    if (ImgIsEmptyObject(object)) return true;
    const auto& domain = ImgRequireRecord<ImgCoreDomain>(object, IMG_2D_DOMAINOBJ);
    // A run iterator that equals the sentinel at its start has no run to give, so nothing is
    // counted. A rectangle is never empty here.
    return domain.type == IMG_INTERVALDOMAIN_INTVL && ImgRuns(*object) == std::default_sentinel;
  });
}

int ImgInsideDomain(const ImgObject* object, double, double line, double column, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&] {
    const auto& domain = ImgRequireRecord<ImgIntervalDomain>(object, IMG_2D_DOMAINOBJ);
    // A coordinate that has no int counts as outside, without an error, and must be caught before
    // it is rounded.
    if (!ImgRoundsToInt(line) || !ImgRoundsToInt(column)) return 0;
    return ImgTry(ImgInsideDomain2D, &domain, ImgRound(line), ImgRound(column));
  });
}

int ImgInsideDomain2D(const ImgIntervalDomain* domain, int line, int column, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&]() -> int {
    ImgRequire(domain, IMG_ERR_DOMAIN_NULL);
    // Testing the bounds first keeps the line lookup below to lines that the domain has.
    if (!domain->Box().Contains(column, line)) return false;
    ImgRequire(domain->HasKnownType(), IMG_ERR_DOMAIN_TYPE);
    return ImgLineRuns(*domain, line).Contains(column);
  });
}

ImgPixelV ImgGetBackground(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, ImgPixelV{kImgNoGreyType, {}}, [&] {
    if (!HasValues(object)) return ImgPixel(0);
    ImgRequire(ImgTableOf(*object).Kind() <= IMG_GREY_TAB_INTL, IMG_ERR_VALUES_TYPE);
    return ImgTableOf(*object).background;
  });
}

ImgErrorNum ImgSetBackground(ImgObject* object, ImgPixelV background) {
  return ImgStatusOf([&] {
    if (!HasValues(object)) return;
    ImgRequire(ImgIsGreyType(background.type), IMG_ERR_GREY_TYPE);
    const ImgGreyType greyType = ImgRequireTable(*object->values.core).GreyType();
    // Writes the table's background field alone. Pixels filled with the old background keep their
    // values.
    ImgValueConvertPixel(&ImgTableOf(*object).background, background, greyType);
  });
}
