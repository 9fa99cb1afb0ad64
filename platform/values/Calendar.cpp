/*
 * Converts between day numbers and calendar dates, and supplies the current date and time.
 * `dayNumber` and `civil` are the two directions, and the other date functions build on them.
 * `today` and `timeOfDay` each take a fresh `now`, which answers the fixed moment, if one is set,
 * before it turns to the system clock.
 */
#include "platform/values/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>

namespace qarn1 {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days dayZero = chrono::year(1800) / 12 / 28;

chrono::year_month_day civil(int date) { return dayZero + chrono::days(date); }

// The range test comes first because chrono keeps these parts in small types, where a large int
// would not survive; `ok` then refuses days such as 30 February.
bool exists(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  return (chrono::year(year) / month / day).ok();
}

/// -1 unless the whole text is a number.
int wholeNumber(std::string_view digits) {
  int number = -1;
  const char* end = digits.data() + digits.size();
  return std::from_chars(digits.data(), end, number).ptr == end ? number : -1;
}

// Date and time travel in one atomic value, so that a reader never pairs the date of one
// `fixClock` with the time of another.
struct alignas(8) Moment {
  int date;
  int time;
};

constexpr Moment running{-1, -1};
std::atomic<Moment> fixedMoment{running};

Moment now() {
  if (const Moment fixed = fixedMoment; fixed.date != running.date) return fixed;
  const auto instant = chrono::system_clock::now();
  const auto second = chrono::floor<chrono::seconds>(instant);
  const std::time_t seconds = chrono::system_clock::to_time_t(second);
  std::tm local{};
  localtime_r(&seconds, &local);
  // A leap second counts as 59. With the 1 added below, midnight is 1 and the day's last hundredth
  // 8,640,000.
  const int sinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
  const auto hundredths = static_cast<int>((instant - second) / chrono::milliseconds(10));
  return {dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), sinceMidnight * 100 + hundredths + 1};
}

}  // namespace

int dayNumber(int year, int month, int day) {
  // Chrono carries surplus months into the year; days are plain addition. Month 13, day 0 of 2025
  // starts from 1 January 2026 and ends at 31 December 2025.
  const chrono::sys_days first = (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
  return static_cast<int>((first - dayZero).count()) + day - 1;
}

// 28 December 1800 exists but is day 0, the blank date, so the first valid day is the 29th.
bool isValidDate(int year, int month, int day) { return exists(year, month, day) && dayNumber(year, month, day) > 0; }

int yearOf(int date) { return date == 0 ? 0 : static_cast<int>(civil(date).year()); }

int monthOf(int date) { return date == 0 ? 0 : static_cast<int>(static_cast<unsigned>(civil(date).month())); }

int dayOf(int date) { return date == 0 ? 0 : static_cast<int>(static_cast<unsigned>(civil(date).day())); }

std::string isoDate(int date) {
  if (date == 0) return {};
  return fmt::format("{:04}-{:02}-{:02}", yearOf(date), monthOf(date), dayOf(date));
}

int fromIsoDate(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return 0;
  const int year = wholeNumber(text.substr(0, 4));
  const int month = wholeNumber(text.substr(5, 2));
  const int day = wholeNumber(text.substr(8, 2));
  return exists(year, month, day) ? dayNumber(year, month, day) : 0;
}

int today() { return now().date; }

int timeOfDay() { return now().time; }

void fixClock(int date, int time) { fixedMoment = Moment{date, time}; }

void releaseClock() { fixedMoment = running; }

}  // namespace qarn1
