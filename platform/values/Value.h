#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/values/Text.h"

namespace qarn1 {

class Field;

/// A text, a whole number or a real. Each reads as any of the others.
class Value {
 public:
  /// A blank text.
  Value() = default;
  Value(const char* text) : text_(text) {}
  Value(std::string text) : text_(std::move(text)) {}
  Value(std::string_view text) : text_(text) {}
  template <std::integral Integer>
  Value(Integer integer) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(integer)) {}
  Value(double real) : kind_(Kind::Real), real_(real) {}
  Value(const Field& field);
  /// 'S' would silently be the number 83.
  Value(char) = delete;

  std::string text() const&;
  std::string text() &&;
  /// The characters of a text without a copy; empty for a number.
  std::string_view textView() const { return text_; }
  /// The number without its fraction.
  std::int64_t integer() const;
  double number() const;

  bool isText() const { return kind_ == Kind::Text; }
  bool isInteger() const { return kind_ == Kind::Integer; }
  /// A blank text, or the number 0.
  bool isBlank() const;

 private:
  enum class Kind : std::uint8_t { Text, Integer, Real };

  std::string text_;
  Kind kind_ = Kind::Text;
  union {
    std::int64_t integer_ = 0;
    double real_;
  };
};

/// Two texts compare by code point, ignoring trailing blanks. Any other pair compares as numbers.
std::weak_ordering operator<=>(const Value& left, const Value& right);
bool operator==(const Value& left, const Value& right);

}  // namespace qarn1
