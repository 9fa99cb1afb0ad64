/*
 * Turns values into the text that a user sees and typed text back into values, as a picture string
 * prescribes. The constructor reads the picture once into kind, width and flags, and `format` and
 * the two parse methods branch on the kind. The format helpers answer nothing when a value does
 * not fit, which `format` shows as #s. `parseNumber` relies on the same helper to refuse a number
 * that could not be shown again.
 */
#include "platform/values/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/values/Calendar.h"

namespace qarn1 {
namespace {

// Also the highest valid time, since times count from 1.
constexpr int hundredthsPerDay = 24 * 60 * 60 * 100;

bool take(std::string_view& text, char wanted) {
  if (!text.starts_with(wanted)) return false;
  text.remove_prefix(1);
  return true;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view takeDigits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

/// 0 for no digits, or for too many.
int numberOf(std::string_view digits) {
  // On overflow `from_chars` leaves `number` untouched, hence the 0.
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

std::string withCommas(std::string digits) {
  // Working from right to left keeps the positions still to come valid: "1234567.50" becomes
  // "1234,567.50" and then "1,234,567.50".
  for (std::size_t end = std::min(digits.find('.'), digits.size()); end > 3; end -= 3) digits.insert(end - 3, ",");
  return digits;
}

/// The runs of digits of "31.12.2025" or "8:30"; none when the text holds anything else.
std::vector<std::string_view> digitGroups(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> groups;
  while (true) {
    groups.push_back(takeDigits(text));
    // A leading, doubled or trailing separator leaves an empty run, which voids the whole text.
    // The limit of 8 digits keeps `numberOf` from overflowing.
    if (groups.back().empty() || groups.back().size() > 8) return {};
    if (text.empty()) return groups;
    if (separators.find(text.front()) == std::string_view::npos) return {};
    text.remove_prefix(1);
  }
}

/// A year of two digits lies within the last 80 years or the next 19.
int fullYear(int twoDigits) {
  const int latest = yearOf(today()) + 19;
  // If this year is 2025, `latest` is 2044: 44 gives 2044, while 45 gives 2044 - 99 = 1945.
  return latest - (latest - twoDigits) % 100;
}

std::optional<Value> parseDate(std::string_view typed) {
  auto groups = digitGroups(typed, "./-");
  // A date may be typed without separators, as "311225" or "31122025". Seven digits leave a year
  // of three, which the next line refuses.
  if (groups.size() == 1 && typed.size() >= 6) groups = {typed.substr(0, 2), typed.substr(2, 2), typed.substr(4)};
  if (groups.size() != 3 || (groups[2].size() != 2 && groups[2].size() != 4)) return std::nullopt;
  const int day = numberOf(groups[0]);
  const int month = numberOf(groups[1]);
  const int year = groups[2].size() == 2 ? fullYear(numberOf(groups[2])) : numberOf(groups[2]);
  if (!isValidDate(year, month, day)) return std::nullopt;
  return dayNumber(year, month, day);
}

std::optional<Value> parseTime(std::string_view typed) {
  const auto groups = digitGroups(typed, ".:");
  if (groups.size() != 2 && groups.size() != 3) return std::nullopt;
  const int hours = numberOf(groups[0]);
  const int minutes = numberOf(groups[1]);
  const int seconds = groups.size() == 3 ? numberOf(groups[2]) : 0;
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // The 1 keeps midnight apart from the blank time 0; "8:30" gives 30,600 seconds and so
  // 3,060,001.
  return (hours * 3600 + minutes * 60 + seconds) * 100 + 1;
}

}  // namespace

Picture::Picture(std::string_view picture) {
  if (picture.empty()) return;
  const std::string lowered = lower(picture);
  // `rest` is a view into `lowered`, which therefore has to be a named variable. Each `take` eats
  // what it matches, so the order of the tests is the order in the picture: minus sign, zero,
  // width, decimals.
  std::string_view rest = lowered;
  const bool marked = take(rest, '@');
  if (take(rest, 's')) {
    width_ = numberOf(takeDigits(rest));
  } else if (take(rest, 'n')) {
    kind_ = Kind::Number;
    signed_ = take(rest, '-');
    leadingZeros_ = take(rest, '0');
    width_ = numberOf(takeDigits(rest));
    if (take(rest, '.')) places_ = numberOf(takeDigits(rest));
  } else if (rest.starts_with("d6") || rest.starts_with("t4")) {
    kind_ = rest.front() == 'd' ? Kind::Date : Kind::Time;
    rest.remove_prefix(2);
    width_ = isDate() ? 10 : 8;
    separator_ = take(rest, '.') ? '.' : isDate() ? '/' : ':';
  } else {
    width_ = 0;
  }
  // A width of 0 stands for an unknown kind, a missing width or one too large for an int; leftover
  // characters are refused too.
  if (!marked || width_ == 0 || !rest.empty()) {
    throw std::invalid_argument(fmt::format("Unknown picture \"{}\"", picture));
  }
}

// A picture that is signed already comes back unchanged, so a second call does not widen it again.
Picture Picture::allowingNegative() const {
  Picture result = *this;
  if (isNumeric() && !signed_) {
    result.signed_ = result.widenedForSign_ = true;
    ++result.width_;
  }
  return result;
}

std::string Picture::format(const Value& value) const {
  if (value.isText()) {
    if (isText()) return clip(firstCharacters(value.textView(), width_));
    // A code such as "1E5" is not the number 100,000.
    const bool isPlainNumber = isNumber(value.textView()) && value.textView().find_first_of("eE") == std::string::npos;
    if (!isPlainNumber) return clip(value.textView());
  }
  // Values that get here are numbers, or texts that read as plain numbers under a picture that is
  // not for text.
  std::optional<std::string> shown;
  switch (kind_) {
    case Kind::Text:
      if (std::string digits = value.text(); std::ssize(digits) <= width_) shown = std::move(digits);
      break;
    case Kind::Number:
      shown = formatNumber(value.number());
      break;
    case Kind::Date:
      shown = formatDate(value.integer());
      break;
    case Kind::Time:
      shown = formatTime(value.integer());
      break;
  }
  return shown ? std::move(*shown) : std::string(width_, '#');
}

std::optional<std::string> Picture::formatNumber(double number) const {
  if (!std::isfinite(number)) return std::nullopt;
  // The sign is judged after rounding, so -0.001 with 2 decimals shows as "0.00" and not "-0.00".
  number = rounded(number, places_);
  const bool negative = number < 0;
  // The minus sign takes one place. After `allowingNegative` that place stays closed to positive
  // numbers too: "@n6" widened to 7 shows -12,345 but still not 123,456.
  const int room = negative || widenedForSign_ ? width_ - 1 : width_;
  std::string digits = fmt::format("{:.{}f}", std::abs(number), places_);
  digits = leadingZeros_ ? fmt::format("{:0>{}}", digits, room) : withCommas(std::move(digits));
  if (std::ssize(digits) > room) return std::nullopt;
  return negative ? "-" + digits : digits;
}

std::optional<std::string> Picture::formatDate(std::int64_t date) const {
  if (date == 0) return "";
  // The bounds are the years 1 to 9999, and checking them first makes the cast to int lossless.
  if (date < dayNumber(1, 1, 1) || date > dayNumber(9999, 12, 31)) return std::nullopt;
  const int day = static_cast<int>(date);
  return fmt::format("{1:02}{0}{2:02}{0}{3:04}", separator_, dayOf(day), monthOf(day), yearOf(day));
}

std::optional<std::string> Picture::formatTime(std::int64_t time) const {
  if (time == 0) return "";
  if (time < 0 || time > hundredthsPerDay) return std::nullopt;
  const std::int64_t seconds = (time - 1) / 100;
  return fmt::format("{1:02}{0}{2:02}{0}{3:02}", separator_, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::optional<Value> Picture::parse(std::string_view typed) const {
  // Only a number that is not blank differs from `parseRounding`: surplus decimals are refused.
  if (kind_ == Kind::Number && !isBlank(typed)) return parseNumber(trim(typed), false);
  return parseRounding(typed);
}

std::optional<Value> Picture::parseRounding(std::string_view typed) const {
  if (isBlank(typed)) return Value();
  switch (kind_) {
    case Kind::Text:
      // A text that is too long is refused, not cut.
      if (characterCount(clippedView(typed)) > width_) return std::nullopt;
      return Value(clippedView(typed));
    case Kind::Number:
      return parseNumber(trim(typed), true);
    case Kind::Date:
      return parseDate(trim(typed));
    case Kind::Time:
      return parseTime(trim(typed));
  }
  return std::nullopt;
}

std::optional<Value> Picture::parseNumber(std::string_view typed, bool rounds) const {
  const bool negative = take(typed, '-');
  if (negative && !signed_) return std::nullopt;
  if (!negative) take(typed, '+');

  // Commas count only where the picture would put them: "1,5" and "0,125" were meant as decimals, not as 15 and 125.
  std::string digits(takeDigits(typed));
  if (typed.starts_with(',') && (digits.empty() || digits.size() > 3 || digits.front() == '0')) return std::nullopt;
  while (take(typed, ',')) {
    const std::string_view group = takeDigits(typed);
    if (group.size() != 3) return std::nullopt;
    digits += group;
  }
  // The groups were joined without their commas, so "1,234.5" is now "1234.5".
  if (take(typed, '.')) digits.append(".").append(takeDigits(typed));
  if (!typed.empty() || !isNumber(digits)) return std::nullopt;
  if (!rounds && typedDecimals(digits) > places_) return std::nullopt;

  const Value number = rounded(negative ? -toNumber(digits) : toNumber(digits), places_);
  // The width is tested on the finished text, commas and sign included: "12345" is refused by
  // "@n5", since it would show as "12,345".
  if (!formatNumber(number.number())) return std::nullopt;
  return places_ == 0 ? Value(number.integer()) : number;
}

int typedDecimals(std::string_view typed) {
  const std::string text = trim(typed);
  const std::size_t point = text.rfind('.');
  if (point == std::string::npos) return 0;
  const std::size_t last = text.find_last_not_of('0');
  // Counts from the point to the last digit that is not 0: "1.250" gives 3 - 1 = 2. In "12.00"
  // that search stops at the point itself, which gives 0.
  return last == std::string::npos || last <= point ? 0 : static_cast<int>(last - point);
}

}  // namespace qarn1
