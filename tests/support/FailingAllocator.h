#pragma once

#include <functional>

#include "ImageLib/Img/Model/ImgError.h"

/// Runs `work` with its first allocation failing, then its second, and so on until it needs no more. Each
/// failed run must report IMG_ERR_MEM_ALLOC, the last must succeed, and none may leave a block behind.
void ExpectCleanAllocationFailures(const std::function<ImgErrorNum()>& work);
