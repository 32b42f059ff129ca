/*
 * Bridges grey types known only at run time to the typed templates, with a dispatch on the
 * destination type nested in one on the source type. The type checks come first because
 * ImgWithGreyType throws on an unknown type and no guard here would catch it.
 */
#include "ImageLib/Img/Model/ImgGreyConvert.h"

ImgErrorNum ImgValueConvertPixel(ImgPixelV* destination, ImgPixelV source, ImgGreyType destinationType) {
  if (!destination) return IMG_ERR_PARAM_NULL;
  if (!ImgIsGreyType(source.type) || !ImgIsGreyType(destinationType)) return IMG_ERR_VALUES_TYPE;

  // Going through int drops the fraction of the modulus for float and double too: red 1 with green
  // 1 has modulus 1.41, so a double receives 1.0.
  if (source.type == IMG_GREY_RGBA && destinationType != IMG_GREY_RGBA)
    source = ImgPixel(ImgConvertGrey<int>(source.value.As<ImgRgba>()));
  *destination = ImgWithGreyType(source.type, [&]<class From>() {
    return ImgWithGreyType(destinationType,
                           [&]<class To>() { return ImgPixel(ImgConvertGrey<To>(source.value.As<From>())); });
  });
  return IMG_ERR_NONE;
}

void ImgValueSetGrey(ImgGreyPointerUnion values, std::size_t offset, ImgGreyValueUnion value,
                     ImgGreyType type, std::size_t count) {
  if (!ImgIsGreyType(type)) return;
  // The value's bytes are read as `type` without conversion, so it must have been stored in that
  // type.
  ImgWithGreyType(type,
                  [&]<class Grey>() { ImgValueSet(values.As<Grey>() + offset, value.As<Grey>(), count); });
}

void ImgValueCopyGreyToGrey(ImgGreyPointerUnion destination, std::size_t destinationOffset,
                            ImgGreyType destinationType, ImgGreyPointerUnion source, std::size_t sourceOffset,
                            ImgGreyType sourceType, std::size_t count) {
  if (!ImgIsGreyType(sourceType) || !ImgIsGreyType(destinationType)) return;
  ImgWithGreyType(sourceType, [&]<class From>() {
    ImgWithGreyType(destinationType, [&]<class To>() {
      ImgValueCopy(destination.As<To>() + destinationOffset, source.As<const From>() + sourceOffset, count);
    });
  });
}

int ImgValueMedianInt(int* values, int count) {
  if (count <= 0) return 0;
  if (count <= 2) return values[0];
  // Puts only this one element in its sorted place: 5, 1, 4, 2 gives 4 at index 2.
  std::nth_element(values, values + count / 2, values + count);
  return values[count / 2];
}
