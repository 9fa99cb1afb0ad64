#include "qarn1/lots/DerivedLot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/values/Text.h"

namespace qarn1 {
namespace {

/// The digits of a double that a few additions leave intact, as sums keep them.
constexpr int kReliableDigits = 14;

/// The whole number after the one that the text spells; "1" when it spells none.
std::string successor(std::string_view text) {
  std::string digits = trim(text);
  if (digits.find_first_not_of("0123456789") != std::string::npos) {
    const double number = toNumber(digits);
    return std::abs(number) < std::pow(10, kReliableDigits) ? numberText(std::trunc(number) + 1) : "1";
  }
  // Digit by digit, since a lot number may have more of them than any integer type.
  digits.insert(0, "0");
  auto digit = digits.rbegin();
  while (*digit == '9') *digit++ = '0';
  ++*digit;
  return digits.substr(digits.find_first_not_of('0'));
}

}  // namespace

std::vector<SplitMonth> splitLot(const std::vector<MonthFigures>& months, double kept) {
  std::vector<SplitMonth> split;
  for (const MonthFigures& before : months) {
    const bool isCurrent = split.empty();
    const MonthFigures after =
        isCurrent ? MonthFigures{before.initial, kept} : MonthFigures{split.back().oldLot.stock(), before.ofTheMonth};
    const double moved = amountSum(before.stock(), -after.stock());
    // In every month in which the old lot received stock, the derived lot shows its own as received, not as initial.
    // The suite has always had it so, and it is kept.
    const bool received = isCurrent || before.ofTheMonth > 0;
    split.push_back({after, received ? MonthFigures{0, moved} : MonthFigures{moved, 0}});
  }
  return split;
}

std::optional<std::string> derivedLotNumber(std::string_view lot, int width,
                                            const std::function<bool(const std::string&)>& isTaken) {
  const std::string stem(lot.substr(0, lot.rfind('#') + 1));
  const auto room = static_cast<std::size_t>(std::max(width - characterCount(stem), 0));
  std::string counter(lot.substr(stem.size()));
  // With room for two digits, 100 to 999 are cut to 10 to 99. From 1000 on they would only come round again.
  for (bool wasCut = false;;) {
    counter = successor(counter);
    if (counter.size() > room) {
      if (std::exchange(wasCut, true)) return std::nullopt;
      counter.resize(room);
    }
    if (!isTaken(stem + counter)) return stem + counter;
  }
}

}  // namespace qarn1
