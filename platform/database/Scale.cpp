/*
 * Places a value between two bounds as a fraction from 0 to 1, and turns a fraction back into a
 * value. Texts are measured as numbers whose digits are the characters after the start that both
 * bounds share. The constructor fixes that start and the base, and both directions rely on them.
 */
#include "platform/database/Scale.h"

#include <algorithm>
#include <cmath>

namespace qarn1 {
namespace {

/// As many characters as a double tells apart.
constexpr std::size_t measuredCharacters = 7;

std::string sharedStart(std::string_view low, std::string_view high) {
  std::size_t length = std::ranges::mismatch(low, high).in1 - low.begin();
  while (length > 0 && length < low.size() && (low[length] & 0xC0) == 0x80) --length;  // Not inside a character.
  return std::string(low.substr(0, length));
}

// An empty remainder counts as digits.
bool isDigitsFrom(std::string_view text, std::size_t start) {
  return text.substr(start, measuredCharacters).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

Scale::Scale(const Value& low, const Value& high)
    : isText_(low.isText()),
      isWhole_(low.isInteger() && high.isInteger()),
      sharedStart_(sharedStart(low.textView(), high.textView())) {
  if (isDigitsFrom(low.textView(), sharedStart_.size()) && isDigitsFrom(high.textView(), sharedStart_.size())) {
    firstDigit_ = '0';
    base_ = 10;
  }
  // Measuring reads the shared start, first digit and base, so they must be settled by now.
  low_ = measure(low);
  high_ = measure(high);
}

double Scale::fractionOf(const Value& value) const {
  // Equal or reversed bounds give 0, which also avoids dividing by zero.
  return high_ > low_ ? std::clamp((measure(value) - low_) / (high_ - low_), 0.0, 1.0) : 0;
}

Value Scale::valueAt(double fraction) const {
  const double measured = low_ + fraction * (high_ - low_);
  if (!isText_) return isWhole_ ? Value(std::llround(measured)) : Value(measured);

  std::string characters(measuredCharacters, ' ');
  auto number = static_cast<std::int64_t>(measured);
  for (auto character = characters.rbegin(); character != characters.rend(); ++character, number /= base_) {
    *character = static_cast<char>(firstDigit_ + number % base_);
  }
  // Trailing lowest digits go, since measuring pads with them anyway: halfway from "A100" to
  // "A250" is 1750000, giving "A175".
  characters.erase(characters.find_last_not_of(static_cast<char>(firstDigit_)) + 1);
  return sharedStart_ + characters;
}

double Scale::measure(const Value& value) const {
  if (!isText_) return value.number();
  const std::string_view text = value.textView();
  double number = 0;
  for (std::size_t index = sharedStart_.size(); index < sharedStart_.size() + measuredCharacters; ++index) {
    // Characters past the end count as the lowest digit.
    const int digit = index < text.size() ? static_cast<unsigned char>(text[index]) - firstDigit_ : 0;
    number = number * base_ + std::clamp(digit, 0, base_ - 1);
  }
  return number;
}

}  // namespace qarn1
