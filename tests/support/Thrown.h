#pragma once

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
