// qarn1-bench: times the heavy work through the real windows, beside the same work done by the database alone.

#include <fmt/core.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "bench/Rows.h"
#include "bench/Workloads.h"
#include "platform/database/Database.h"
#include "platform/database/Driver.h"
#include "qarn1/Qarn1.h"
#include "tests/driver/Suite.h"

namespace qarn1 {
namespace {

constexpr std::string_view kUsage = R"(usage: qarn1-bench [--db FILE|postgresql://...] [--quick]

Times the heavy work through the real windows, beside the same work done by the database alone. Each time is the
median of several rounds. The bounds are those set for SQLite at full scale; missing one is shown, and is no failure.

  --db     an empty database, which is left filled (about 1 GB); by default a temporary SQLite file
  --quick  few rows and one round, only to see that everything works
)";

// Items are only ever added, so the three item counts must ascend. Formulations are costed once
// `batchItems` exist and use the first of them, so `manyLines` may not exceed that.
struct Scale {
  int fewItems, batchItems, manyItems;
  int fewLines, manyLines;
  int shortRounds, batchRounds;
};

// The numbers of rounds are odd, so that each median is a time that was really in the middle.
constexpr Scale kFull{1'000, 100'000, 1'000'000, 1'000, 10'000, 9, 3};
constexpr Scale kQuick{200, 500, 1'000, 20, 200, 1, 1};

double peakMegabytes() {
  // Linux gives ru_maxrss in kilobytes. It is the highest value since the process began and never
  // falls.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double systemLoad() {
  double load = 0;
  // Asks for the average of the last minute only; if there is none to be had, the load stays 0.
  getloadavg(&load, 1);
  return load;
}

void reportCosting(WindowDriver& driver, const Scale& scale) {
  const Timings few = measureCosting(driver, scale.fewLines, scale.shortRounds);
  printTimes(fmt::format("cost a formulation of {} rows", scale.fewLines), few);
  const Timings many = measureCosting(driver, scale.manyLines, scale.shortRounds);
  printTimes(fmt::format("cost a formulation of {} rows", scale.manyLines), many);
  // At both scales the second formulation has ten times the rows of the first. A bound of 12
  // leaves room for costs that grow with the rows, but not with their square, which would give
  // about 100.
  printBound(fmt::format("against {} rows", scale.fewLines), many.window() / few.window(), 12);
}

// Duplication runs last, and its copies stay in the item table: three rounds of 100,000 items
// leave 600,000 rows in other warehouses, among which the later browsing must find its own.
void reportBatches(WindowDriver& driver, int items, int rounds) {
  printAgainstBare(fmt::format("change {} prices", items), measurePriceChange(driver, items, rounds), 10);
  printAgainstBare(fmt::format("classify {} items", items), measureClassification(driver, items, rounds), 1.5);
  printAgainstBare(fmt::format("duplicate {} items", items), measureDuplication(driver, items, rounds), 2);
}

void reportBrowsing(const BrowsingTimes& few, const BrowsingTimes& many, const Scale& scale) {
  // Steps are paired by position, which works because both lists come from measureBrowsing and so
  // have the same order.
  for (std::size_t index = 0; index < few.size(); ++index) {
    const auto& [step, small] = few[index];
    const Timings& large = many[index].second;
    printTimes(fmt::format("BrwART: {}, {} items", step, scale.fewItems), small);
    printTimes(fmt::format("BrwART: {}, {} items", step, scale.manyItems), large);
    printBound(fmt::format("against {} items", scale.fewItems), large.window() / small.window(), 2);
    printBound("the wait, ms", large.window(), 50);
  }
}

void measure(const Scale& scale) {
  WindowDriver driver;
  printHeading();
  // The small list has to be browsed first, since the table cannot shrink again afterwards.
  growItemsTo(scale.fewItems);
  const BrowsingTimes few = measureBrowsing(driver, scale.fewItems, scale.shortRounds);

  growItemsTo(scale.batchItems);
  reportCosting(driver, scale);
  reportBatches(driver, scale.batchItems, scale.batchRounds);

  growItemsTo(scale.manyItems);
  reportBrowsing(few, measureBrowsing(driver, scale.manyItems, scale.shortRounds), scale);
  fmt::print("the whole run\n");
  // Stands at the end so that the peak covers all the work before it.
  printBound("peak memory, MB", peakMegabytes(), 150);
}

void runOn(const std::string& address, const Scale& scale) {
  useDatabase(address);
  // An empty database lists no columns. This is asked before anything is written, so a database in
  // use is refused untouched.
  if (!connection().query(connection().driver().dialect().listColumns).empty()) {
    throw std::runtime_error("the database is not empty");
  }
  enterSuite(address);
  addWarehouse("01");

  const double loadBefore = systemLoad();
  // Filling the tables counts in this total, though not in the times of the table.
  const double milliseconds = millisecondsOf([&] { measure(scale); });
  fmt::print("\n{:.0f} s in all; system load {:.1f} before, {:.1f} after\n", milliseconds / 1000, loadBefore,
             systemLoad());
  KILL();
  connection().close();
}

void run(const std::optional<std::string>& address, const Scale& scale) {
  if (address) return runOn(*address, scale);
  // The folder is removed with its database when this function ends, which is after runOn has
  // closed the connection.
  const QTemporaryDir folder;
  if (!folder.isValid()) throw std::runtime_error("cannot create a temporary folder");
  runOn(folder.filePath("bench.db").toStdString(), scale);
}

}  // namespace
}  // namespace qarn1

int main(int argc, char** argv) {
  std::optional<std::string> address;
  bool quick = false;
  for (int index = 1; index < argc; ++index) {
    const std::string_view option = argv[index];
    if (option == "--quick") {
      // A --db with nothing after it falls through to the usage and exit code 2. Asking for --help
      // prints the same text to standard output and succeeds.
      quick = true;
    } else if (option == "--db" && index + 1 < argc) {
      address = argv[++index];
    } else {
      fmt::print(option == "--help" ? stdout : stderr, "{}", qarn1::kUsage);
      return option == "--help" ? EXIT_SUCCESS : 2;
    }
  }

  // Each line appears as soon as it is measured, also when the output goes to a file or a pipe. It
  // must be set before the first output.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    qarn1::run(address, quick ? qarn1::kQuick : qarn1::kFull);
  } catch (const std::exception& error) {
    fmt::print(stderr, "qarn1-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
