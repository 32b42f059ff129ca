// The engine fails by throwing a text.
#pragma once

#include <gtest/gtest.h>

#include <string>

/// The text that the body throws.
template <class Body>
std::string FailureOf(Body&& body) {
  try {
    body();
  } catch (const char* text) {
    return text;
  }
  return "(nothing was thrown)";
}

#define EXPECT_FAILS(statement, text) EXPECT_EQ(FailureOf([&] { static_cast<void>(statement); }), text)

inline constexpr char kAssertionFailed[] = "Assertion failed in KaryoLib";
inline constexpr char kHandleRefused[] = "Problem at ImageLib C++ interface";
