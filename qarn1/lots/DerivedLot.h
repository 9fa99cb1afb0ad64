#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/Text.h"

// The arithmetic of moving a part of a lot into a lot derived from it.

namespace qarn1 {

/// The quantities of one monthly balance row.
struct MonthFigures {
  double initial = 0;
  double ofTheMonth = 0;

  double stock() const { return amountSum(initial, ofTheMonth); }
  bool operator==(const MonthFigures&) const = default;
};

/// One month after a move. The two stocks add up to the one that the old lot had.
struct SplitMonth {
  MonthFigures oldLot;
  MonthFigures derivedLot;

  bool hasNegativeStock() const { return oldLot.stock() < 0 || derivedLot.stock() < 0; }
  bool operator==(const SplitMonth&) const = default;
};

/// A lot's months, from the current one on, when it keeps `kept` of the current month's quantity. Each later month
/// starts from the stock that the one before is left with.
std::vector<SplitMonth> splitLot(const std::vector<MonthFigures>& months, double kept);

/// Counts on from the part of `lot` behind its last "#" to the first number that is not taken, each cut to `width`
/// characters. Nothing when the cut leaves no such number.
std::optional<std::string> derivedLotNumber(std::string_view lot, int width,
                                            const std::function<bool(const std::string&)>& isTaken);

}  // namespace qarn1
