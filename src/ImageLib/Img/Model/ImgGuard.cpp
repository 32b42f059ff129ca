#include "ImageLib/Img/Model/ImgGuard.h"

// Out of line, so that a check costs its caller one comparison and one cold call.
void ImgFail(ImgErrorNum code) { throw ImgFailure{code}; }
