#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8. Lengths and positions count characters, never bytes.
namespace qarn1 {

/// The text without its trailing blanks.
std::string clip(std::string_view text);
std::string_view clippedView(std::string_view text);
/// The text without its leading and trailing blanks.
std::string trim(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool isBlank(std::string_view text);

int characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, int count);
/// Up to `count` characters, starting at character `first` (the first is 1).
std::string substring(std::string_view text, int first, int count);
/// Exactly `count` characters: cut, or filled with blanks on the right.
std::string padded(std::string_view text, int count);

/// The text on one line: line breaks at either end go, and each run of them inside becomes one blank.
std::string withoutLineBreaks(std::string_view text);

bool equalsIgnoringCase(std::string_view left, std::string_view right);

/// Valid UTF-8 without NUL: each NUL is dropped, and each broken byte becomes U+FFFD.
std::string sanitized(std::string_view text);
bool isSanitized(std::string_view text);

/// Whether the text, blanks around it aside, is a decimal number such as "-12.5" or "1e+06".
bool isNumber(std::string_view text);
/// The number that the text spells, or 0 when it is none.
double toNumber(std::string_view text);
/// The shortest text of a number, to 15 significant digits and never with an exponent.
std::string numberText(double number);

/// Rounds to `places` decimals, halves away from zero, as the number is written (1.005 gives 1.01).
double rounded(double number, int places = 0);

/// Prices, quantities and costs are doubles, as their columns are, and these two are the one rule for their arithmetic.
/// A double tells 15 significant digits apart, and a few additions put the last of them in doubt: a sum keeps 14
/// significant digits of its larger term, and never more than 13 decimals, so that 0.1 + 0.2 is 0.3 and all of an
/// amount taken from it leaves exactly 0.
double amountSum(double one, double other);
/// Below 0, 0 or above 0 as `one` is less than, the same as or more than `other`, by their difference as a sum.
int compareAmounts(double one, double other);

}  // namespace qarn1
