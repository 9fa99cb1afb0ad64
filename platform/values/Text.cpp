/*
 * Decodes, cuts, folds and cleans UTF-8 text, and converts between text and doubles. Work that
 * counts or compares characters steps through characterAt, which always moves on by at least one
 * byte, so its loops end on broken input too. Parsing goes through readNumber. Printing and
 * rounding first pass through withoutNoise, which itself prints and parses again, and the amount
 * functions build on rounded. Nothing is kept between calls.
 */
#include "platform/values/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace qarn1 {
namespace {

/// A double tells this many decimal digits apart; what follows them is noise from binary arithmetic.
constexpr int significantDigits = 15;
/// Those that a few additions leave intact.
constexpr int reliableDigits = significantDigits - 1;

struct Character {
  utf8proc_int32_t codePoint;  // negative for a broken byte
  std::size_t size;
};

// The offset must lie inside the text, since the first byte is read unchecked. Where no valid
// sequence starts, the code point is -1 and the size 1, so decoding resumes at the very next byte.
Character characterAt(std::string_view text, std::size_t offset) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset);
  if (*bytes < 0x80) return {*bytes, 1};
  utf8proc_int32_t codePoint = 0;
  const auto size = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
  if (size <= 0) return {-1, 1};
  return {codePoint, static_cast<std::size_t>(size)};
}

/// The bytes that the first `count` characters take.
std::size_t sizeOfCharacters(std::string_view text, int count) {
  // A character takes at least one byte, so a text of 5 bytes fits whole into 5 characters and
  // needs no decoding.
  if (count > 0 && text.size() <= static_cast<std::size_t>(count)) return text.size();
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) offset += characterAt(text, offset).size;
  return offset;
}

// Broken bytes are copied as they are. The result can differ in length from the text, because a
// changed character may take more or fewer bytes.
std::string withEachCharacter(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const Character character = characterAt(text, offset);
    if (character.codePoint < 0) {
      result += text[offset];
    } else {
      utf8proc_uint8_t bytes[4];
      result.append(bytes, bytes + utf8proc_encode_char(change(character.codePoint), bytes));
    }
    offset += character.size;
  }
  return result;
}

std::string_view trimmedView(std::string_view text) {
  text = clippedView(text);
  // In an empty view the search gives npos, which min brings down to 0.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

std::optional<double> readNumber(std::string_view text) {
  text = trimmedView(text);
  // from_chars refuses a leading plus, so one is taken off. In "+-5" it stays, and the text fails
  // instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up, so "12abc" is no number; nor are "inf", "nan" or an
  // out-of-range "1e999".
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

double withoutNoise(double number) {
  if (number == std::trunc(number)) return number;
  // 0.1 + 0.2 is held as 0.30000000000000004; printed to 15 digits and read back, it is 0.3.
  return toNumber(fmt::format("{:.{}g}", number, significantDigits));
}

}  // namespace

// When there are only blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty
// view.
std::string_view clippedView(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string clip(std::string_view text) { return std::string(clippedView(text)); }

std::string trim(std::string_view text) { return std::string(trimmedView(text)); }

std::string upper(std::string_view text) { return withEachCharacter(text, utf8proc_toupper); }

std::string lower(std::string_view text) { return withEachCharacter(text, utf8proc_tolower); }

std::string withoutLineBreaks(std::string_view text) {
  constexpr std::string_view kBreaks = "\r\n";
  std::string line;
  line.reserve(text.size());
  for (std::size_t at = text.find_first_not_of(kBreaks); at < text.size();) {
    const std::size_t end = std::min(text.find_first_of(kBreaks, at), text.size());
    line.append(text.substr(at, end - at));
    at = text.find_first_not_of(kBreaks, end);
    // The blank is added only when more text follows, so "A\r\n\r\nB\n" becomes "A B" with nothing
    // behind.
    if (at != std::string_view::npos) line += ' ';
  }
  return line;
}

bool isBlank(std::string_view text) { return clippedView(text).empty(); }

int characterCount(std::string_view text) {
  int count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) offset += characterAt(text, offset).size;
  return count;
}

std::string firstCharacters(std::string_view text, int count) {
  return std::string(text.substr(0, sizeOfCharacters(text, count)));
}

// For "Año", 2 and 1, one character (one byte) is skipped and "ñ" (two bytes) is kept. A start
// past the end gives an empty text.
std::string substring(std::string_view text, int first, int count) {
  if (first < 1) return {};
  return firstCharacters(text.substr(sizeOfCharacters(text, first - 1)), count);
}

std::string padded(std::string_view text, int count) {
  std::string result = firstCharacters(text, count);
  result.append(std::max(0, count - characterCount(result)), ' ');
  return result;
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
  while (!left.empty() && !right.empty()) {
    const Character one = characterAt(left, 0);
    const Character other = characterAt(right, 0);
    // A broken byte equals only the same broken byte, as every one of them has the code point -1.
    const bool same = one.codePoint < 0 ? left.front() == right.front() && other.codePoint < 0
                                        : one.codePoint == other.codePoint ||
                                              utf8proc_toupper(one.codePoint) == utf8proc_toupper(other.codePoint);
    if (!same) return false;
    left.remove_prefix(one.size);
    right.remove_prefix(other.size);
  }
  return left.empty() && right.empty();
}

bool isSanitized(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const Character character = characterAt(text, offset);
    // This refuses both NUL, which is 0, and a broken byte, which is -1.
    if (character.codePoint <= 0) return false;
    offset += character.size;
  }
  return true;
}

std::string sanitized(std::string_view text) {
  if (isSanitized(text)) return std::string(text);
  std::string result;
  for (std::size_t offset = 0; offset < text.size();) {
    const Character character = characterAt(text, offset);
    if (character.codePoint > 0) result += text.substr(offset, character.size);
    if (character.codePoint < 0) result += "\uFFFD";
    offset += character.size;
  }
  return result;
}

bool isNumber(std::string_view text) { return readNumber(text).has_value(); }

double toNumber(std::string_view text) { return readNumber(text).value_or(0); }

std::string numberText(double number) {
  if (number == 0 || !std::isfinite(number)) return "0";
  char buffer[400];  // the longest double without an exponent takes 327 characters
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, withoutNoise(number), std::chars_format::fixed);
  return {buffer, written.ptr};
}

double rounded(double number, int places) {
  const double scale = std::pow(10.0, places);
  const double scaled = number * scale;
  // Written as a negated test so that NaN, which fails every comparison, leaves here too.
  if (!(std::abs(scaled) < 1e15)) return number;  // it has no digits left at that place
  // 1.005 * 100 is held as 100.49999999999999, which would round down to 100. Without the noise it
  // is 100.5, so it rounds to 101 and gives 1.01.
  const double result = std::round(withoutNoise(scaled)) / scale;
  return result == 0 ? 0 : result;  // never "-0"
}

double amountSum(double one, double other) {
  const double largest = std::max({std::abs(one), std::abs(other), 1.0});
  // The digits before the point are taken from the larger term, not from the sum, which may cancel
  // to almost nothing. For 1234.5 that is 4, which leaves 10 decimals; below 10 it is 1, which
  // leaves 13.
  const int wholeDigits = static_cast<int>(std::min<double>(std::log10(largest) + 1, reliableDigits));
  return rounded(one + other, reliableDigits - wholeDigits);
}

int compareAmounts(double one, double other) {
  const double difference = amountSum(one, -other);
  return (difference > 0) - (difference < 0);
}

}  // namespace qarn1
