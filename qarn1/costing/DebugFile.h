#pragma once

#include <string>

namespace qarn1 {

/// The debug file of the costed enquiry. It lives in a temporary directory that only its user can enter, and that
/// goes with this object.
class DebugFile {
 public:
  DebugFile() = default;
  DebugFile(const DebugFile&) = delete;
  DebugFile& operator=(const DebugFile&) = delete;
  ~DebugFile();

  /// Creates it anew, empty.
  void reset();
  /// The costing traces nothing, so the view has nothing to show, and only clears the file away.
  void view();

 private:
  std::string path() const { return directory_ + "/RRU.txt"; }

  std::string directory_;
};

}  // namespace qarn1
