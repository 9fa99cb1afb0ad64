#pragma once

#include <string>
#include <string_view>

// A date is a day number: the days since 28 December 1800. Zero is the blank date.
namespace qarn1 {

/// A month or a day out of range carries over: month 13 is January of the next year, day 0 the eve of day 1.
int dayNumber(int year, int month, int day);
/// Whether the calendar has this very day, and it has a day number.
bool isValidDate(int year, int month, int day);
/// These three give 0 for a blank date.
int yearOf(int date);
int monthOf(int date);
int dayOf(int date);

/// "2025-02-28", or empty for a blank date.
std::string isoDate(int date);
/// The date with which the text starts, or 0.
int fromIsoDate(std::string_view text);

/// The local date.
int today();
/// The local time in hundredths of a second since midnight, counted from 1.
int timeOfDay();

/// Stops the clock for the whole process, until `releaseClock`.
void fixClock(int date, int time);
void releaseClock();

}  // namespace qarn1
