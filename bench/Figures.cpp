/*
 * Collects the times of both ways of working, reduces them to medians and prints them as lines of
 * one table. Window and bare times are kept apart, and only the printing functions set them in
 * relation. A bound that is missed is merely printed, while a failed requirement throws.
 */
#include "bench/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/database/Database.h"

namespace qarn1 {
namespace {

// Sorts its own copy, so the times stay in the order they were taken. Nine times give the fifth;
// an even number gives the upper of the middle two, and none at all throws.
double median(std::vector<double> times) {
  std::ranges::sort(times);
  return times.at(times.size() / 2);
}

std::string timeColumns(std::string_view work, const Timings& times, const std::string& ratio) {
  return fmt::format("{:<40}{:>11.1f}{:>11.2f}{:>9}", work, times.window(), times.bare(), ratio);
}

// A figure equal to its bound still meets it.
std::string boundColumns(double figure, double bound) {
  return fmt::format("{:>8}  {}", bound, figure <= bound ? "met" : "MISSED");
}

}  // namespace

// Against 1.5, 1.4996 reads 1.50 and then 1.500, just like the bound, so it is given as 1.4996.
std::string againstBound(double figure, double bound) {
  for (int decimals = 2; decimals <= 9; ++decimals) {
    std::string text = fmt::format("{:.{}f}", figure, decimals);
    if (figure == bound || text != fmt::format("{:.{}f}", bound, decimals)) return text;
  }
  return fmt::format("{}", figure);  // every digit that it has
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Timings::timeBare(const std::string& statement) {
  connection().driver();  // connecting is no part of the work
  // The time is added only after the statement has succeeded; one that throws leaves none behind.
  bare_.push_back(millisecondsOf([&] { connection().execute(statement); }));
}

double Timings::window() const { return median(window_); }

double Timings::bare() const { return median(bare_); }

void printHeading() { fmt::print("{:<40}{:>11}{:>11}{:>9}{:>8}\n", "work", "window ms", "bare ms", "ratio", "bound"); }

void printTimes(std::string_view work, const Timings& times) {
  fmt::print("{}\n", timeColumns(work, times, fmt::format("{:.2f}", times.window() / times.bare())));
}

void printAgainstBare(std::string_view work, const Timings& times, double bound) {
  const double ratio = times.window() / times.bare();
  fmt::print("{}{}\n", timeColumns(work, times, againstBound(ratio, bound)), boundColumns(ratio, bound));
}

void printBound(std::string_view what, double figure, double bound) {
  // The indent of 2, the text of 60 and the figure of 9 fill the 71 places of the four columns
  // above, so the bounds stay in line.
  fmt::print("  {:<60}{:>9}{}\n", what, againstBound(figure, bound), boundColumns(figure, bound));
}

void require(std::string_view what, std::string_view found, std::string_view expected) {
  if (found != expected) throw std::runtime_error(fmt::format("{}: \"{}\" instead of \"{}\"", what, found, expected));
}

}  // namespace qarn1
