// Writes a picture of every window, and of each of its further tabs, on the demonstration data.

#include <fmt/core.h>

#include <filesystem>

#include "tests/support/TestDatabase.h"
#include "tests/system/Confinement.h"
#include "tests/system/Tour.h"

namespace qarn1 {
namespace {

// Pictures are numbered as they are taken, not by tab: if the second of three tabs is refused, the
// third becomes -2. The count runs on through further sheets, so that they do not overwrite each
// other's pictures.
void shoot(WindowDriver& driver, const std::string& baseName) {
  driver.shot(baseName + ".png");
  int count = 1;
  for (const ShownControl& sheet : driver.controls()) {
    if (sheet.kind != ControlKind::Sheet || !sheet.visible) continue;
    for (int tab = 1; tab <= std::ssize(sheet.choices); ++tab) {
      // The tab on view is in the first picture already.
      if (tab == sheet.index) continue;
      try {
        driver.choose(sheet.name, tab);
      } catch (const DriverError&) {
        continue;  // the window keeps that tab from this user or this row
      }
      driver.shot(fmt::format("{}-{}.png", baseName, ++count));
    }
  }
}

}  // namespace
}  // namespace qarn1

namespace {

constexpr const char* kHelp = R"(usage: qarn1-screenshots DIRECTORY

Opens every window of the library in turn, without a screen, on demonstration data of its own that it makes afresh
in a temporary folder, and writes a picture of each into DIRECTORY, which it makes if needed: BrwART.png, and
BrwART-2.png for its second tab, and so on. scripts/screenshots builds it and writes into build/screenshots/.

  --help   shows this, and writes nothing
)";

}  // namespace

// Ends with 0 after the pictures or the help, 2 for wrong arguments and 1 for an exception, which
// stops the tour there and keeps the pictures already written.
int main(int count, char** arguments) try {
  using namespace qarn1;
  const std::string_view argument = count == 2 ? arguments[1] : "";
  if (argument == "--help") {
    fmt::print("{}", kHelp);
    return 0;
  }
  // A leading dash is refused, so that a mistyped option does not become a folder.
  if (count != 2 || argument.empty() || argument.starts_with('-')) {
    fmt::print(stderr, "usage: qarn1-screenshots DIRECTORY\nqarn1-screenshots --help tells more.\n");
    return 2;
  }
  // Resolved at the start, so that a later change of working folder cannot move the pictures.
  const std::filesystem::path directory = std::filesystem::absolute(arguments[1]);
  std::filesystem::create_directories(directory);

  // Declaration order counts: the driver is destroyed first, then the confinement, and last the
  // database whose folder it was given.
  const TestDatabase database;
  const Confinement confinement(database.folder());
  WindowDriver driver;
  enterDemonstration(database.address());
  for (const Stop& stop : tour()) {
    visit(driver, stop, stop.usualRequest());
    shoot(driver, directory / stop.label);
    leave(driver);
  }
  fmt::print("{} windows in {}\n", tour().size(), directory.string());
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
