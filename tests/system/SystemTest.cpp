#include "tests/system/SystemTest.h"

#include <cstdlib>

#include "suite/dictionary/Globals.h"

namespace qarn1 {

Confinement::Confinement(const std::string& folder) {
  std::filesystem::current_path(folder);
  for (const char* name : {"HOME", "PATH", "CUPS_SERVER"}) {
    const char* value = std::getenv(name);
    earlierVariables_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    setenv(name, folder.c_str(), 1);
  }
}

Confinement::~Confinement() {
  for (const auto& [name, value] : earlierVariables_)
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  std::filesystem::current_path(earlierFolder_);
}

SystemTest::SystemTest() {
  // Globals outlive a test when one process runs several.
  GLO.clear();
  KPW.clear();
  enterDemonstration(database.address());
  KPW.TMPFILE = "Reporte";  // without a folder, which editing could turn into another
}

}  // namespace qarn1
