#include "platform/classes/INIClass.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/values/Text.h"

namespace qarn1 {
namespace {

namespace fs = std::filesystem;

/// A file's lines, each with its own line end.
using Lines = std::vector<std::string>;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Shared by all objects, since two of them may name the same file. Other processes are kept out by FileLock.
std::mutex updating;

std::string_view stripped(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// A line break would start another entry.
std::string onOneLine(std::string_view text) {
  std::string line = sanitized(stripped(text));
  std::ranges::replace_if(
      line, [](char character) { return character == '\r' || character == '\n'; }, ' ');
  return line;
}

/// A line that is not UTF-8 comes from an editor that saves Latin-1.
std::string decoded(std::string_view line) {
  if (line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
  if (isSanitized(line)) return std::string(line);
  std::string text;
  for (const unsigned char byte : line) {
    if (byte >= 0x80) {
      text += static_cast<char>(0xC0 | byte >> 6);
      text += static_cast<char>(0x80 | (byte & 0x3F));
    } else if (byte != 0) {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

bool isMissing(const fs::path& path) {
  std::error_code error;
  return fs::status(path, error).type() == fs::file_type::not_found;
}

/// A missing file has no lines. One that cannot be read gives nothing.
std::optional<Lines> readLines(const fs::path& path) {
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::not_found) return Lines();
  if (type != fs::file_type::regular) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  Lines lines;
  for (std::string line; std::getline(file, line);) lines.push_back(file.eof() ? line : line + '\n');
  if (!file.eof() || file.bad()) return std::nullopt;
  return lines;
}

/// Writes beside the file and renames, so that neither a reader nor a crash ever meets half a file.
bool writeLines(const fs::path& path, const Lines& lines) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(path, error);  // a symbolic link stays one
  if (error) return false;
  const fs::file_status before = fs::status(target, error);
  if (fs::exists(before) && ::access(target.c_str(), W_OK) != 0) return false;

  const fs::path draft = target.string() + "." + std::to_string(::getpid()) + ".tmp";
  fs::remove(draft, error);
  std::FILE* file = std::fopen(draft.c_str(), "wbx");
  if (!file) return false;
  if (fs::exists(before)) fs::permissions(draft, before.permissions(), error);
  for (const std::string& line : lines) std::fwrite(line.data(), 1, line.size(), file);
  const bool written = std::fflush(file) == 0 && !std::ferror(file) && ::fsync(::fileno(file)) == 0;
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), target.c_str()) == 0) return true;
  fs::remove(draft, error);
  return false;
}

/// Holds the file against other processes while it is read and written again. The file itself is replaced by each
/// update, so the lock is on a file beside it that stays.
class FileLock {
 public:
  explicit FileLock(const fs::path& path) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);  // each link to the file takes the same lock
    if (error) return;
    descriptor_ = ::open((target.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(std::exchange(descriptor_, -1));
    }
  }
  ~FileLock() {
    if (descriptor_ >= 0) ::close(descriptor_);  // which lets the lock go
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool isHeld() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

/// Where an entry is, or where it would go.
struct Place {
  /// The entry's line, or else the last line of its section that is no blank and no comment.
  std::optional<std::size_t> line;
  std::optional<std::string> value;
};

Place locate(const Lines& lines, std::string_view section, std::string_view entry) {
  Place place;
  bool inSection = false;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string text = decoded(lines[index]);
    const std::string_view line = stripped(text);
    if (line.empty() || line.starts_with(';')) continue;
    const bool isHeading = line.starts_with('[');
    if (isHeading) inSection = equalsIgnoringCase(stripped(line.substr(1, line.rfind(']') - 1)), section);
    if (!inSection) continue;
    place.line = index;
    const std::size_t equals = line.find('=');
    if (!isHeading && equals != std::string_view::npos && equalsIgnoringCase(stripped(line.substr(0, equals)), entry)) {
      place.value = stripped(line.substr(equals + 1));
      break;
    }
  }
  return place;
}

}  // namespace

fs::path INIClass::source() const {
  if (former_.empty() || !isMissing(path_)) return path_;
  std::error_code error;
  return fs::is_regular_file(former_, error) ? fs::path(former_) : fs::path(path_);
}

std::string INIClass::Fetch(std::string_view section, std::string_view entry, std::string_view fallback) const {
  return locate(readLines(source()).value_or(Lines()), onOneLine(section), onOneLine(entry))
      .value.value_or(std::string(fallback));
}

bool INIClass::Update(std::string_view section, std::string_view entry, std::string_view value) const {
  const std::string sectionName = onOneLine(section);
  const std::string entryName = onOneLine(entry);
  const std::string newValue = onOneLine(value);

  const std::lock_guard lock(updating);
  if (const fs::path folder = fs::path(path_).parent_path(); !folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);  // what cannot be made is told by the lock
  }
  const FileLock held(path_);
  if (!held.isHeld()) return false;
  const fs::path source = this->source();
  std::optional<Lines> lines = readLines(source);
  if (!lines) return false;
  const Place place = locate(*lines, sectionName, entryName);
  if (place.value == newValue && source == path_) return true;

  const std::string lineEnd = !lines->empty() && lines->front().ends_with("\r\n") ? "\r\n" : "\n";
  if (!lines->empty() && !lines->back().ends_with('\n')) lines->back() += lineEnd;
  const std::string line = entryName + "=" + newValue + lineEnd;
  if (place.value) {
    (*lines)[*place.line] = line;
  } else if (place.line) {
    lines->insert(lines->begin() + static_cast<std::ptrdiff_t>(*place.line) + 1, line);
  } else {
    lines->push_back("[" + sectionName + "]" + lineEnd);
    lines->push_back(line);
  }
  return writeLines(path_, *lines);
}

fs::path userSettingsFolder() {
  // NOLINTNEXTLINE(concurrency-mt-unsafe): nothing sets the environment while the program runs.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && fs::path(config).is_absolute()) {
    return fs::path(config) / "qarn1";
  }
  // NOLINTNEXTLINE(concurrency-mt-unsafe)
  const char* home = std::getenv("HOME");
  if (!home || *home == '\0') {
    const passwd* user = ::getpwuid(::getuid());  // NOLINT(concurrency-mt-unsafe): copied at once
    home = user ? user->pw_dir : "/";
  }
  return fs::path(home) / ".config" / "qarn1";
}

std::string formerSettingsFile(std::string_view name) {
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  return error ? std::string() : (folder / name).string();
}

}  // namespace qarn1
