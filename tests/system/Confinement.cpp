/*
 * Moves the process into one folder and points HOME, PATH and CUPS_SERVER there, having noted what
 * each held or that it was unset, so that the destructor can restore both.
 */
#include "tests/system/Confinement.h"

#include <cstdlib>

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

}  // namespace qarn1
