/*
 * Composes the text of a failed assertion, with an optional one-character code, and throws it
 * through ThrowText.
 */
#include "Utils/KaryoImgUtils.h"

void KaryoImgUtils::Assert(bool condition, const char* message, int code) {
  if (!condition) FailAssertion((std::string(message) + ": " + static_cast<char>(code)).c_str());
}

void KaryoImgUtils::FailAssertion(const char* message) {
  ThrowText(std::string("Assertion in KaryoLib: ") + message);
}
