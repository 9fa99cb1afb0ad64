#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Taking the times, and printing them as a table.
namespace qarn1 {

double millisecondsOf(const std::function<void()>& work);

/// The times of one piece of work over several rounds, done through its window and by the database alone.
class Timings {
 public:
  void timeWindow(const std::function<void()>& work) { window_.push_back(millisecondsOf(work)); }
  void timeBare(const std::string& statement);

  /// The medians, in milliseconds.
  double window() const;
  double bare() const;

 private:
  std::vector<double> window_;
  std::vector<double> bare_;
};

/// The figure with two decimals, or as many more as tell it from its bound: 2.004 against 2 is no "2.00".
std::string againstBound(double figure, double bound);

void printHeading();
/// A line of the table, with no bound.
void printTimes(std::string_view work, const Timings& times);
/// A line whose window may take `bound` times what the bare database takes.
void printAgainstBare(std::string_view work, const Timings& times, double bound);
/// A line under the one before, for a figure that should not pass its bound.
void printBound(std::string_view what, double figure, double bound);

/// A time counts only if the work was done: throws unless the two are the same.
void require(std::string_view what, std::string_view found, std::string_view expected);

}  // namespace qarn1
