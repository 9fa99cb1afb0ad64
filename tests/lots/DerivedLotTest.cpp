/*
 * Checks how the months of a lot are divided between it and a lot derived from it, and how the
 * derived lot gets its number.
 */
#include <gtest/gtest.h>

#include <set>

#include "qarn1/lots/DerivedLot.h"

namespace qarn1 {
namespace {

using Split = std::vector<SplitMonth>;

// The 3 is what the old lot keeps of the first month's 5, so 2 move. Where a later month received
// stock (2), the new lot shows them as {0, 2}; where it did not (0 or -4), as {2, 0}.
TEST(DerivedLot, ALaterMonthShowsTheMovedStockAsReceivedOnlyIfTheOldLotReceivedSome) {
  EXPECT_EQ(splitLot({{10, 5}, {15, 2}, {17, 0}, {17, -4}}, 3),
            (Split{{{10, 3}, {0, 2}}, {{13, 2}, {0, 2}}, {{15, 0}, {2, 0}}, {{15, -4}, {2, 0}}}));
}

TEST(DerivedLot, FractionsThatUseALotUpLeaveItAtZero) {
  const Split split = splitLot({{0.1, 2.3}, {2.4, -0.3}, {2.1, -1.8}}, 2);
  EXPECT_EQ(split, (Split{{{0.1, 2}, {0, 0.3}}, {{2.1, -0.3}, {0.3, 0}}, {{1.8, -1.8}, {0.3, 0}}}));
  EXPECT_FALSE(split.back().hasNegativeStock());
}

// A number that outgrows the width is cut and the count goes on from there: after Ñ#99, 100 is cut
// to 10, which is taken, so 11 follows.
TEST(DerivedLot, TheNumberCountsOnToTheFirstFreeOne) {
  const struct {
    const char* lot;
    int width;
    std::set<std::string> taken;
    std::optional<std::string> derived;
  } cases[] = {
      {"01#1#01##2025#03#07#101", 40, {}, "01#1#01##2025#03#07#102"},
      {"1234", 40, {"1235", "1236"}, "1237"},
      {"X#0099", 40, {}, "X#100"},
      {"X#ABC", 40, {}, "X#1"},
      {"X#", 40, {"X#1"}, "X#2"},
      {"X#-3", 40, {}, "X#-2"},
      {"X#-1e30", 40, {}, "X#1"},
      {"123456789012345678901234567899", 40, {}, "123456789012345678901234567900"},
      {"Ñ#99", 4, {"Ñ#10"}, "Ñ#11"},
      {"X#7", 3, {"X#1", "X#2", "X#3", "X#4", "X#5", "X#6", "X#8", "X#9"}, std::nullopt},
      {"XY#", 3, {}, std::nullopt},
  };
  for (const auto& each : cases) {
    // The lot itself counts as taken, so X#7 finds none of its nine one-digit numbers free.
    const auto isTaken = [&](const std::string& number) { return number == each.lot || each.taken.contains(number); };
    EXPECT_EQ(derivedLotNumber(each.lot, each.width, isTaken), each.derived) << each.lot;
  }
}

}  // namespace
}  // namespace qarn1
