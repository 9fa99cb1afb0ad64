/*
 * Checks the conversion between calendar dates, day numbers and ISO text, and the clock that tests
 * can hold still.
 */
#include <gtest/gtest.h>

#include "platform/values/Calendar.h"

namespace qarn1 {
namespace {

TEST(Calendar, CountsDaysAndCarriesOver) {
  EXPECT_EQ(dayNumber(1801, 1, 1), 4);
  EXPECT_EQ(dayNumber(2000, 1, 1), 72687);
  // Day 0 of March is the day before 1 March, and month 13 runs into January.
  EXPECT_EQ(isoDate(dayNumber(2024, 3, 0)), "2024-02-29");
  EXPECT_EQ(isoDate(dayNumber(2024, 13, 1)), "2025-01-01");
  EXPECT_EQ(isoDate(dayNumber(2024, 0, 31)), "2023-12-31");
}

TEST(Calendar, ReadsStoredDates) {
  EXPECT_EQ(fromIsoDate("2025-03-07 10:00:00"), dayNumber(2025, 3, 7));
  EXPECT_EQ(isoDate(fromIsoDate("1753-01-01")), "1753-01-01");  // another program's date survives a rewrite
  EXPECT_EQ(isoDate(0), "");
  // Zero stands for no date, which isoDate turns back into an empty text.
  for (const char* text : {"", "2025-02-29", "2025-13-01", "2025-3-7", "07.03.2025", "2025-03-7x"}) {
    EXPECT_EQ(fromIsoDate(text), 0) << text;
  }
}

TEST(Calendar, TheClockCanBeFixed) {
  const int date = dayNumber(1999, 3, 7);
  fixClock(date, 101);
  EXPECT_EQ(today(), date);
  EXPECT_EQ(timeOfDay(), 101);
  // Later tests in the same program need the real clock back.
  releaseClock();
  EXPECT_GT(today(), date);
}

}  // namespace
}  // namespace qarn1
