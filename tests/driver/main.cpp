// qarn1-driver: the test driver behind a line protocol, for scripts in any language.

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/classes/ErrorClass.h"
#include "platform/database/Database.h"
#include "qarn1/Qarn1.h"
#include "tests/driver/Protocol.h"
#include "tests/driver/Suite.h"
#include "tests/driver/WindowDriver.h"

namespace qarn1 {
namespace {

void serve(const std::string& address) {
  enterSuite(address);
  connection().close();
  {
    // The inner scope destroys the driver, which closes what is still open as cancelled, before
    // KILL runs.
    WindowDriver driver;
    for (std::string request; std::getline(std::cin, request);) {
      // A blank line gets no answer, so a script may begin with a line break and still count one
      // answer to a request. The '\r' covers input with Windows line ends.
      if (request.find_first_not_of(" \t\r") != std::string::npos) {
        // The flush of std::endl matters: a script that waits for its answer through a pipe would
        // otherwise hang, and one that counts the lines written so far would count too few.
        std::cout << answerRequest(driver, request) << std::endl;
      }
    }
  }
  KILL();
}

}  // namespace
}  // namespace qarn1

namespace {

constexpr const char* kUsage = "usage: qarn1-driver --db FILE|postgresql://...\n";

constexpr const char* kHelp = R"(usage: qarn1-driver --db FILE|postgresql://...

Works the windows of the library from a script in any language, without a screen. It reads one request a line on its
standard input, a JSON object such as {"open": "BrwART"} or {"key": "Ins"}, carries it out as a user at the keyboard
would, and answers each with one line: a JSON object that describes the top window, its controls, and any error.
docs/driver.md tells every request and answer.

It signs in as the database's login, to company 01 and warehouse 01. Rights that a request gives hold for this run
alone, and are stored nowhere. A new file or an empty database gets its tables, as in qarn1-host.

  --db ADDRESS   the database: an SQLite file, or an address such as postgresql:///qarn1
  --help         shows this, and does nothing else
)";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << kHelp;
    return EXIT_SUCCESS;
  }
  if (argc != 3 || std::string(argv[1]) != "--db") {
    std::cerr << kUsage << "qarn1-driver --help tells more.\n";
    // Misuse exits with 2, a failure while serving with 1, and the end of the input with 0.
    return 2;
  }
  try {
    qarn1::serve(argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "qarn1-driver: " << error.what() << '\n';
    return EXIT_FAILURE;
  } catch (...) {
    // Reached by what does not derive from std::exception and so has no what() to print.
    std::cerr << "qarn1-driver: " << qarn1::unforeseenFailure(std::current_exception()) << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
