#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qarn1 {

/// A file written anew. Its first failure is reported to the user, and nothing is written after that.
class OutputFile {
 public:
  explicit OutputFile(std::string path);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { close(); }

  bool isGood() const { return good_; }
  OutputFile& write(std::string_view bytes);
  /// The text without its trailing blanks, a carriage return and a line feed.
  OutputFile& writeLine(std::string_view text);
  /// Whether all of it reached the file.
  bool close();

 private:
  void fail(std::string_view verb);

  std::string path_;
  std::FILE* file_;
  bool good_ = true;
};

}  // namespace qarn1
