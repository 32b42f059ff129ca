/*
 * Turns the image layer's error codes into thrown texts and counts failed releases for all threads
 * in one atomic counter.
 */
#include "Utils/ImgOops.h"

#include <atomic>

namespace {

std::atomic<int> sOopsCount = 0;

}  // namespace

void ThrowText(std::string text) {
  // Only the address is thrown, so the string must outlive this call.
  thread_local std::string thrown;
  thrown = std::move(text);
  throw thrown.c_str();
}

void ImgOops::oops() { ++sOopsCount; }

int ImgOops::getOopsCount() { return sOopsCount; }

void ImgOops::Throw(ImgErrorNum err) {
  switch (err) {
    case IMG_ERR_OBJECT_NULL: throw "ImageLib null object";
    case IMG_ERR_LINKCOUNT_DATA: throw "ImageLib invalid linkcount";
    case IMG_ERR_MEM_ALLOC: throw "ImageLib memory allocation";
    case IMG_ERR_MEM_FREE: throw "ImageLib memory free";
    default: ThrowText("ImageLib error " + std::to_string(err));
  }
}
