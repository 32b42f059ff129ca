// The image layer's rounding and saturation. Whatever saturates is defined for every input: NaN becomes 0 in
// an integer type.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

/// `value` truncated toward zero and limited to the range of `Integer`.
template <std::integral Integer = int>
constexpr Integer ImgTruncate(double value) {
  static_assert(sizeof(Integer) <= 4, "the limits must be exact as doubles");
  using Limits = std::numeric_limits<Integer>;
  return value == value ? static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

/// `value` rounded half away from zero and limited to the range of `Integer`.
template <std::integral Integer = int>
constexpr Integer ImgRound(double value) {
  return ImgTruncate<Integer>(value < 0 ? value - 0.5 : value + 0.5);
}

/// Saturate for a value that is known to lie in the range of `To`. Having no branch, it vectorises.
template <class To>
To ImgRoundInRange(double value) {
  return static_cast<To>(std::integral<To> ? value + std::copysign(0.5, value) : value);
}

/// Whether `value` is finite and ImgRound needs no limit for it.
constexpr bool ImgRoundsToInt(double value) { return value > -2147483648.5 && value < 2147483647.5; }

/// Whether `value` is finite and ImgTruncate needs no limit for it.
constexpr bool ImgTruncatesToInt(double value) { return value > -2147483649.0 && value < 2147483648.0; }

/// The number of type `To` that is nearest to `value`; halves round away from zero.
template <class To, class From>
constexpr To Saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::integral<To> && std::integral<From>) {
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<To>(value);
  } else if constexpr (std::integral<To>) {
    return ImgRound<To>(value);
  } else if constexpr (std::floating_point<From> && sizeof(To) < sizeof(From)) {
    return static_cast<To>(std::clamp<From>(value, Limits::lowest(), Limits::max()));
  } else {
    return static_cast<To>(value);
  }
}
