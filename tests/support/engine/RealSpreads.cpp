/*
 * Reads grey PNG files with libpng's simplified interface into short images. SetUp skips the test
 * when the folder variable is unset or empty, which is why Plane can use Folder() without testing
 * for null.
 */
#include "support/engine/RealSpreads.h"

#include <png.h>

#include <cstdlib>
#include <stdexcept>

#include "support/engine/Analyses.h"

namespace {

const char* Folder() { return std::getenv("KARYO_SPREADS"); }

}  // namespace

void RealSpreads::SetUp() {
  if (!Folder() || !*Folder()) GTEST_SKIP() << "KARYO_SPREADS does not name a folder of real spreads";
}

Object RealSpreads::Plane(const std::string& spread, const std::string& name, bool inverted) {
  const std::string path = std::string(Folder()) + '/' + spread + '/' + name + ".png";
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Both libpng calls return 0 on failure and leave the reason in `message`.
  const auto require = [&](int succeeded) {
    if (!succeeded) throw std::runtime_error(path + ": " + png.message);
  };
  require(png_image_begin_read_from_file(&png, path.c_str()));
  // The format must be set before the size is computed: at one byte per pixel, 640 x 480 needs
  // 307200 bytes.
  png.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
  require(png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr));

  const ImgIBox2 box{0, 0, static_cast<int>(png.width) - 1, static_cast<int>(png.height) - 1};
  Object image = ImgAllocateImage(box, IMG_GREY_SHORT, ImgPixel<short>(0));
  // One pass fills the whole image from its first pixel, which relies on lines that follow each
  // other without padding on both sides.
  std::ranges::transform(bytes, image->values.As<ImgRectValues>()->At<short>(0, 0),
                         [&](png_byte value) { return static_cast<short>(inverted ? 255 - value : value); });
  return image;
}

ImgCompoundArrayPtr RealSpreads::MFISHPlanes() {
  std::vector<Object> planes;
  for (const char* name : {"red", "gold", "green", "aqua", "farred", "dapi"})
    planes.push_back(Plane("mfish", name));
  return PlanesOf(planes);
}
