#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qarn1 {

/// Why an operation on a table failed. Users see these numbers, so they do not change.
enum class Failure {
  None = 0,
  NotFound = 1,     ///< No row has the key.
  EndOfRows = 2,    ///< A result has no more rows.
  Duplicate = 3,    ///< Another row has the same unique key.
  Changed = 4,      ///< Someone else changed or deleted the row since it was read.
  InUse = 5,        ///< Rows of another table use the row.
  Statement = 6,    ///< The database did not accept the statement.
  Locked = 7,       ///< Someone else held a lock for too long.
  Unreachable = 8,  ///< The database cannot be opened, or the connection was lost.
  Damaged = 9,      ///< The file is no database, or a damaged one.
  Storage = 10,     ///< The disk is full or cannot be written.
  Layout = 11,      ///< The tables are not the declared ones.
  Filter = 12,      ///< A view's filter cannot be understood.
};

/// Whether users are shown the driver's own message after the text: not after the usual text of a failure that it
/// tells in full, such as a lock or a full disk.
bool showsDriverMessage(Failure failure, std::string_view text);

/// A failure of the database: a text for users, and the driver's own message. what() gives both, as users see them.
class DatabaseError : public std::runtime_error {
 public:
  /// With the usual text for that failure.
  explicit DatabaseError(Failure failure, std::string driverMessage = {});
  DatabaseError(Failure failure, std::string text, std::string driverMessage);

  Failure failure() const { return failure_; }
  int code() const { return static_cast<int>(failure_); }
  const std::string& text() const { return text_; }
  const std::string& driverMessage() const { return driverMessage_; }

 private:
  Failure failure_;
  std::string text_;
  std::string driverMessage_;
};

}  // namespace qarn1
