#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/values/Value.h"

namespace qarn1 {

/// How a value is shown and typed, whatever the locale.
///
///   @s30     a text of 30 characters
///   @n12.2   a number of 12 characters, commas and point included, with 2 decimals: 1,234.50
///   @n-12.2  the same, and the user may type a minus sign
///   @n04     a number with leading zeros and no commas: 0012
///   @d6.     a day number: 31.12.2025 (@d6 gives 31/12/2025)
///   @t4.     a time of day: 23.59.59 (@t4 gives 23:59:59)
///
/// A picture never shows a wrong value: a negative number keeps its sign, one too wide shows as #s, and a text that is
/// no number shows as it is.
class Picture {
 public:
  /// "@s255".
  Picture() = default;
  /// An empty picture is "@s255". Throws std::invalid_argument for one that is not of the kinds above.
  Picture(std::string_view picture);
  Picture(const char* picture) : Picture(std::string_view(picture)) {}
  Picture(const std::string& picture) : Picture(std::string_view(picture)) {}

  /// The value as the user sees it, without padding.
  std::string format(const Value& value) const;
  /// The value that the user typed, or nothing when it does not fit the picture. A number with more decimals than
  /// the picture shows does not fit, save for zeros: it would be kept as something else than was typed. A blank
  /// entry gives a blank value.
  std::optional<Value> parse(std::string_view typed) const;
  /// As `parse`, but surplus decimals are rounded: for a text that is kept as the picture shows it.
  std::optional<Value> parseRounding(std::string_view typed) const;

  /// In characters.
  int width() const { return width_; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isNumeric() const { return kind_ == Kind::Number; }
  bool isDate() const { return kind_ == Kind::Date; }
  /// The decimals of a number.
  int places() const { return places_; }
  bool isSigned() const { return signed_; }
  /// The same picture, with room for a minus sign that the user may type.
  Picture allowingNegative() const;

 private:
  enum class Kind { Text, Number, Date, Time };

  /// These give nothing for a value that the picture has no room for.
  std::optional<std::string> formatNumber(double number) const;
  std::optional<std::string> formatDate(std::int64_t date) const;
  std::optional<std::string> formatTime(std::int64_t time) const;
  std::optional<Value> parseNumber(std::string_view typed, bool rounds) const;

  Kind kind_ = Kind::Text;
  int width_ = 255;
  int places_ = 0;
  char separator_ = '/';
  bool signed_ = false;
  bool leadingZeros_ = false;
  /// The width has one character more, which only a minus sign may take.
  bool widenedForSign_ = false;
};

/// The decimals of a typed number that are not trailing zeros: 2 for "1,200.50", 0 for "12.00" and for "12".
int typedDecimals(std::string_view typed);

}  // namespace qarn1
