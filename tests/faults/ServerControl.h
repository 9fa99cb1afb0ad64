#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qarn1 {

/// Runs an action of the throw-away server's script (scripts/postgres-server) on the server in `directory`, and
/// answers the first line that it prints.
inline std::string controlServer(std::string_view action, const std::string& directory) {
  const std::string command = fmt::format(R"("$QARN1_TEST_POSTGRES_CONTROL" {} {})", action, directory);
  FILE* output = popen(command.c_str(), "r");
  char line[500] = "";
  if (output && std::fgets(line, sizeof line, output)) line[std::strcspn(line, "\n")] = '\0';
  if (!output || pclose(output) != 0) throw std::runtime_error("failed: " + command);
  return line;
}

}  // namespace qarn1
