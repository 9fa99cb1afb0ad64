#include "qarn1/costing/DebugFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qarn1 {

DebugFile::~DebugFile() {
  std::error_code ignored;
  if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
}

// The costing does not depend on the file, and goes on without it.
void DebugFile::reset() {
  if (directory_.empty()) {
    std::error_code missing;
    std::string pattern = std::filesystem::temp_directory_path(missing) / "qarn1-XXXXXX";
    if (missing || !mkdtemp(pattern.data())) return;
    directory_ = std::move(pattern);
  }
  std::ofstream{path()};
}

void DebugFile::view() {
  std::error_code ignored;
  if (!directory_.empty()) std::filesystem::remove(path(), ignored);
}

}  // namespace qarn1
