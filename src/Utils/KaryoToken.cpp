/*
 * Hands out identity numbers from one atomic counter, so threads asking at once get different
 * ones.
 */
#include "Utils/KaryoToken.h"

#include <atomic>

#include "Utils/KaryoImgUtils.h"

namespace {

std::atomic<int> gNextTok = 0;

}  // namespace

KaryoToken KaryoToken::NewToken() { return KaryoToken(gNextTok++); }

KaryoToken KaryoToken::SpecialToken(int n) {
  KaryoImgUtils::Assert(n < 0, "SpecialToken");
  return KaryoToken(n);
}
