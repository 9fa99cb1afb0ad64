#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace qarn1 {

/// A settings file in plain INI form, which users may edit by hand.
///
/// Names match in any case. A value is the rest of its line without the blanks around it: nothing is quoted, escaped
/// or split. Every call reads the file anew, and any thread may call; updates from other processes are not lost either,
/// for a lock file beside it ("Qarn1.INI.lock" beside "Qarn1.INI") keeps them apart. Its folder is made when missing.
class INIClass {
 public:
  explicit INIClass(std::string path) : path_(std::move(path)) {}
  /// A file that an earlier version kept at `former` stands in for the missing one until the first update, which
  /// writes what it held, with the update, at `path`. The former file is only read.
  INIClass(std::string path, std::string former) : path_(std::move(path)), former_(std::move(former)) {}

  const std::string& path() const { return path_; }

  /// The entry's value, or `fallback` when the entry or the file is missing.
  std::string Fetch(std::string_view section, std::string_view entry, std::string_view fallback = {}) const;

  /// Sets one entry, and keeps every other line as it is. When the file cannot be read or written, it stays whole and
  /// the answer is false.
  bool Update(std::string_view section, std::string_view entry, std::string_view value) const;

 private:
  /// The file to read: the former one while the file is missing.
  std::filesystem::path source() const;

  std::string path_;
  std::string former_;
};

/// The folder in which the user's settings are kept: "qarn1" in $XDG_CONFIG_HOME, or else in ~/.config.
std::filesystem::path userSettingsFolder();
/// Where earlier versions kept a settings file of that name: in the current folder, as the program found it.
std::string formerSettingsFile(std::string_view name);

}  // namespace qarn1
