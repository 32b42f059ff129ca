#pragma once

#include <compare>

/// An identity number. New tokens count up from 0 across the whole process, so they sort by age.
class KaryoToken {
 public:
  /// No token.
  KaryoToken() = default;

  static KaryoToken NewToken();

  /// A token that NewToken never gives: `n` must be negative.
  static KaryoToken SpecialToken(int n);

  bool IsValid() const { return fValue != kInvalid; }
  int IntValue() const { return fValue; }

  friend auto operator<=>(const KaryoToken&, const KaryoToken&) = default;

 private:
  static constexpr int kInvalid = -1;

  explicit KaryoToken(int value) : fValue(value) {}

  int fValue = kInvalid;
};

/// The token of a segmented object, which its copies keep through every edit.
class KaryoSegObjectTok : public KaryoToken {
 public:
  KaryoSegObjectTok() = default;
  KaryoSegObjectTok(const KaryoToken& token) : KaryoToken(token) {}
};
