#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qarn1::host {

/// What the command line asks for.
struct Options {
  std::optional<std::string> database;  ///< None: the demonstration.
  std::string company = "01";
  std::string warehouse;
  std::string open;
  bool help = false;
  bool version = false;
};

/// A command line that cannot be followed. The text is for the user.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws UsageError.
Options parseOptions(int argc, char** argv);

std::string_view usage();

/// "1.0": the version of the program, and of the library that it was built with.
std::string_view version();

}  // namespace qarn1::host
