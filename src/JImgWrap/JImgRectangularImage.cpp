#include "jni/JImgRectangularImage.h"

#include <algorithm>
#include <span>

#include "JWrap/JNative.h"

namespace {

constexpr JSourceUnit kUnit{"JImgWrap/JImgRectangularImage"};

// What the pixel natives answer.
constexpr jint kCopied = 0;
constexpr jint kArrayUnavailable = 1;

const ImgRectangularImagePtr& GetImage(JNIEnv* env, jlong peer) {
  return kUnit.Peer<ImgRectangularImagePtr>(env, peer);
}

/// The pixels of an image as one block. It fails for a view into a larger table, and for another grey type.
template <class Grey>
std::span<Grey> PixelsOf(JNIEnv* env, const ImgRectangularImagePtr& image) {
  const ImgRectValues& table = image.Table();
  const ImgIBox2 box = image.Box();
  kUnit.Assert(env, table.Box() == box, "valid");
  kUnit.Assert(env, table.GreyType() == kImgGreyTypeOf<Grey>, "false");
  return {table.values.As<Grey>(), static_cast<std::size_t>(box.Width()) * box.Height()};
}

/// Copies as many values as both sides hold. A narrower type receives the low bits.
template <class From, class To>
void CopyValues(std::span<From> from, std::span<To> to) {
  std::ranges::transform(from.first(std::min(from.size(), to.size())), to.begin(),
                         [](From value) { return static_cast<To>(value); });
}

template <class Element>
jint GetPixels(JNIEnv* env, const char* tag, jlong peer, jarray jpixels) {
  return ImageGuarded(env, tag, [&] {
    const ImgRectangularImagePtr& image = GetImage(env, peer);
    kUnit.Assert(env, jpixels, "pixels != NULL");
    const auto copy = [&](auto pixels) {
      const JPinnedArray<Element> array(env, jpixels);
      if (!array) return kArrayUnavailable;
      CopyValues(pixels, array.Elements());
      return kCopied;
    };
    return image.PixelType() == IMG_GREY_UBYTE ? copy(PixelsOf<ImgUByte>(env, image))
                                               : copy(PixelsOf<short>(env, image));
  });
}

template <class Element, class Grey>
jint SetPixels(JNIEnv* env, const char* tag, jlong peer, jarray jpixels) {
  return ImageGuarded(env, tag, [&] {
    const std::span pixels = PixelsOf<Grey>(env, GetImage(env, peer));
    kUnit.Assert(env, jpixels, "pixels != NULL");
    const JPinnedArray<const Element> array(env, jpixels);
    if (!array) return kArrayUnavailable;
    CopyValues(array.Elements(), pixels);
    return kCopied;
  });
}

}  // namespace

jlong KARYO_NATIVE(JImgRectangularImage_Create__III)(JNIEnv* env, jclass, jint width, jint height,
                                                     jint greyType) {
  return ImageGuarded(env, "JWRI_Create__III", [&] {
    return ToPeer(new ImgRectangularImagePtr(width, height, ImgGreyType{greyType}, 0, 0));
  });
}

jlong KARYO_NATIVE(JImgRectangularImage_Create__J)(JNIEnv* env, jclass, jlong objectPeer) {
  return ImageGuarded(env, "JWRI_Create__J", [&] {
    return ToPeer(new ImgRectangularImagePtr(kUnit.Peer<ImgObjectPtr>(env, objectPeer)));
  });
}

jint KARYO_NATIVE(JImgRectangularImage_XMin)(JNIEnv* env, jclass, jlong peer) {
  return ImageGuarded(env, "JWRI_XMin", [&] { return GetImage(env, peer).Box().xMin; });
}

jint KARYO_NATIVE(JImgRectangularImage_XMax)(JNIEnv* env, jclass, jlong peer) {
  return ImageGuarded(env, "JWRI_XMax", [&] { return GetImage(env, peer).Box().xMax; });
}

jint KARYO_NATIVE(JImgRectangularImage_YMin)(JNIEnv* env, jclass, jlong peer) {
  return ImageGuarded(env, "JWRI_YMin", [&] { return GetImage(env, peer).Box().yMin; });
}

jint KARYO_NATIVE(JImgRectangularImage_YMax)(JNIEnv* env, jclass, jlong peer) {
  return ImageGuarded(env, "JWRI_YMax", [&] { return GetImage(env, peer).Box().yMax; });
}

jint KARYO_NATIVE(JImgRectangularImage_GetPixels__J_3B)(JNIEnv* env, jclass, jlong peer, jbyteArray jpixels) {
  return GetPixels<jbyte>(env, "JWRI_GetPixels__J_3B", peer, jpixels);
}

jint KARYO_NATIVE(JImgRectangularImage_GetPixels__J_3S)(JNIEnv* env, jclass, jlong peer,
                                                        jshortArray jpixels) {
  return GetPixels<jshort>(env, "JWRI_GetPixels__J_3S", peer, jpixels);
}

jint KARYO_NATIVE(JImgRectangularImage_GetPixels__J_3I)(JNIEnv* env, jclass, jlong peer, jintArray jpixels) {
  return GetPixels<jint>(env, "JWRI_GetPixels__J_3I", peer, jpixels);
}

jint KARYO_NATIVE(JImgRectangularImage_SetPixels__J_3B)(JNIEnv* env, jclass, jlong peer, jbyteArray jpixels) {
  return SetPixels<jbyte, ImgUByte>(env, "JWRI_SetPixels__J_3B", peer, jpixels);
}

jint KARYO_NATIVE(JImgRectangularImage_SetPixels__J_3S)(JNIEnv* env, jclass, jlong peer,
                                                        jshortArray jpixels) {
  return SetPixels<jshort, short>(env, "JWRI_SetPixels__J_3S", peer, jpixels);
}

jint KARYO_NATIVE(JImgRectangularImage_SetPixels__J_3I)(JNIEnv* env, jclass, jlong peer, jintArray jpixels) {
  return SetPixels<jint, short>(env, "SetPixels__J_3I", peer, jpixels);
}
