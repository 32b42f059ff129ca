/*
 * Builds and takes apart the type codes of value tables, and gives the size of a grey value. In
 * the guarded functions a failed ImgRequire throws, and ImgGuarded turns that into the error code
 * and the fallback result, so the first check that fails decides which error is reported.
 */
#include "ImageLib/Img/Model/ImgGreyType.h"

namespace {

constexpr int kRankUnit = 100;

/// Two codes have a size but no name and no tables: a 64-bit integer and a packed bit.
constexpr int kLongGreyCode = 0;
constexpr int kBitGreyCode = 6;

bool IsLayout(int rank, int kind) {
  return (rank == 0 || rank == 1) &&
         ((IMG_GREY_TAB_RAGR <= kind && kind <= IMG_GREY_TAB_INTL) || kind == IMG_GREY_TAB_TILED);
}

// Code 113 has rank 1 and kind 1 and passes; 213 fails on its rank.
bool HasLayout(int code) { return IsLayout(code / kRankUnit, ImgTableDigit(code)); }

}  // namespace

std::size_t ImgGreySize(ImgGreyType type) {
  if (type == kLongGreyCode) return sizeof(std::int64_t);
  if (type == kBitGreyCode) return 1;
  return ImgIsGreyType(type) ? ImgWithGreyType(type, []<class Grey>() { return sizeof(Grey); }) : 0;
}

int ImgGreyValueTableType(int rank, ImgGreyTableType tableType, ImgGreyType greyType, ImgErrorNum* err) {
  return ImgGuarded(err, 0, [&] {
    ImgRequire(IsLayout(rank, tableType), IMG_ERR_VALUES_TYPE);
    // A packed bit can be encoded, as 16 for kind 1 at rank 0, but both decoders refuse that code.
    ImgRequire(ImgIsGreyType(greyType) || greyType == kBitGreyCode, IMG_ERR_GREY_TYPE);
    return rank * kRankUnit + ImgTableCode(tableType, greyType);
  });
}

ImgGreyType ImgGreyTableTypeToGreyType(int code, ImgErrorNum* err) {
  return ImgGuarded(err, kImgNoGreyType, [&] {
    // The grey digit is checked first here, the layout first in the next function: 48 breaks both
    // rules and gives IMG_ERR_GREY_TYPE here but IMG_ERR_VALUES_TYPE there.
    ImgRequire(ImgIsGreyType(ImgGreyDigit(code)), IMG_ERR_GREY_TYPE);
    ImgRequire(HasLayout(code), IMG_ERR_VALUES_TYPE);
    return ImgGreyDigit(code);
  });
}

ImgGreyTableType ImgGreyTableTypeToTableType(int code, ImgErrorNum* err) {
  return ImgGuarded(err, ImgTableDigit(code), [&] {
    ImgRequire(HasLayout(code), IMG_ERR_VALUES_TYPE);
    ImgRequire(ImgIsGreyType(ImgGreyDigit(code)), IMG_ERR_GREY_TYPE);
    return ImgTableDigit(code);
  });
}

int ImgGreyTableIsTiled(int code) {
  return ImgTableDigit(code) == IMG_GREY_TAB_TILED ? IMG_GREY_TAB_TILED : 0;
}

ImgGreyType ImgGreyTypeFromObj(const ImgObject* object, ImgErrorNum* err) {
  return ImgGuarded(err, kImgNoGreyType, [&] {
    ImgRequire(object, IMG_ERR_OBJECT_NULL);
    ImgRequire(object->domain.core, IMG_ERR_DOMAIN_NULL);
    ImgRequire(object->values.core, IMG_ERR_VALUES_NULL);
    // Comes after the null checks, so an object of another type that also lacks values reports
    // IMG_ERR_VALUES_NULL.
    ImgRequire(object->type == IMG_2D_DOMAINOBJ, IMG_ERR_OBJECT_TYPE);
    return ImgTry(ImgGreyTableTypeToGreyType, object->values->type);
  });
}
