// The seam between the image layer, which returns codes, and the engine, which throws `const char*` texts.
#pragma once

#include <string>

#include "ImageLib/Img/Model/ImgGuard.h"

/// Throws a composed text as a `const char*`. It stays valid until this thread throws another in this way.
[[noreturn]] void ThrowText(std::string text);

class ImgOops {
 public:
  ImgOops() = delete;

  /// Counts a release that failed. The count is the whole process's and is never reset.
  static void oops();
  static int getOopsCount();

  /// Throws the text of any code but IMG_ERR_NONE.
  static void CheckImgErr(ImgErrorNum err) {
    if (err != IMG_ERR_NONE) [[unlikely]]
      Throw(err);
  }

  [[noreturn]] static void Throw(ImgErrorNum err);
};

/// Lets the engine use what the image layer offers "inside a guard": the body's failure becomes its text.
template <class Body>
decltype(auto) ImgChecked(Body&& body) {
  try {
    return body();
  } catch (const ImgFailure& failure) {
    ImgOops::Throw(failure.code);
  }
}

/// Calls an image function with a final error parameter and throws the text of what it reports. Name the
/// handle that is to take a record; a record returned beside an error is released.
///
///   auto bright = ImgCall<ImgObjectPtr>(ImgThreshold, image, level, mode);
///   auto box = ImgCall(ImgBoundingBox2I, bright);
template <class Handle = void, class Function, class... Arguments>
auto ImgCall(Function&& function, Arguments&&... arguments) {
  auto result = ImgChecked([&] { return ImgTry(function, std::forward<Arguments>(arguments)...); });
  if constexpr (std::is_void_v<Handle>) {
    static_assert(std::is_copy_constructible_v<decltype(result)>, "name the handle that takes the record");
    return result;
  } else {
    return Handle(result.Get());
  }
}
