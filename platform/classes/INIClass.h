#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace qarn1 {

/// A settings file in plain INI form, which users may edit by hand.
///
/// Names match in any case. A value is the rest of its line without the blanks around it: nothing is quoted, escaped
/// or split. Every call reads the file anew, and any thread may call; updates from other processes are not lost either,
/// for a lock file beside it ("Qarn1.INI.lock" beside "Qarn1.INI") keeps them apart.
class INIClass {
 public:
  explicit INIClass(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  /// The entry's value, or `fallback` when the entry or the file is missing.
  std::string Fetch(std::string_view section, std::string_view entry, std::string_view fallback = {}) const;

  /// Sets one entry, and keeps every other line as it is. When the file cannot be read or written, it stays whole and
  /// the answer is false.
  bool Update(std::string_view section, std::string_view entry, std::string_view value) const;

 private:
  std::string path_;
};

}  // namespace qarn1
