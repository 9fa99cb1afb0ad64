// qarn1-driver: the test driver behind a line protocol, for scripts in any language.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/database/Database.h"
#include "qarn1/Qarn1.h"
#include "suite/dictionary/Globals.h"
#include "tests/driver/Protocol.h"
#include "tests/driver/Suite.h"
#include "tests/driver/WindowDriver.h"

namespace qarn1 {
namespace {

/// The rights that an earlier run stored must not bind this one. Where the database keeps roles, only an
/// administrator can have stored them, and only one may delete them; another login's were set for it by one.
void forgetStoredRights() {
  const std::optional<LoginRoles> roles = loginRoles();
  if (roles && std::ranges::find(roles->held, Role::Administrator) == roles->held.end()) return;
  connection().execute("DELETE FROM KPWDUS WHERE USUARIO = ?", {KPW.USUARIO});
}

void serve(const std::string& address) {
  enterSuite(address);
  forgetStoredRights();
  connection().close();
  {
    WindowDriver driver;
    for (std::string request; std::getline(std::cin, request);) {
      if (request.find_first_not_of(" \t\r") != std::string::npos) {
        std::cout << answerRequest(driver, request) << std::endl;
      }
    }
  }
  KILL();
}

}  // namespace
}  // namespace qarn1

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--db") {
    std::cerr << "usage: qarn1-driver --db FILE|postgresql://...\n";
    return 2;
  }
  try {
    qarn1::serve(argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "qarn1-driver: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
