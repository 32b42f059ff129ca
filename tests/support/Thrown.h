#pragma once

#include <gtest/gtest.h>

#include <string>

/// The text that the engine throws during the call; empty when it returns.
template <class Call>
std::string Thrown(Call&& call) {
  try {
    call();
  } catch (const char* text) {
    return text;
  }
  return {};
}

#define EXPECT_FAILS(statement, text) EXPECT_EQ(Thrown([&] { static_cast<void>(statement); }), text)

inline constexpr char kAssertionFailed[] = "Assertion failed in KaryoLib";
inline constexpr char kHandleRefused[] = "Problem at ImageLib C++ interface";
