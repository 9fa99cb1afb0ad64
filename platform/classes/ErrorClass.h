#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/database/DatabaseError.h"

namespace qarn1 {

class LiveWindow;

/// How this thread's last operation on a table ended.
struct TableError {
  int code = 0;  ///< A Failure's number; 0 when the operation succeeded.
  std::string text;
  std::string driverMessage;

  bool is(Failure failure) const { return code == static_cast<int>(failure); }
  bool isDuplicate() const { return is(Failure::Duplicate); }
  /// The text and the driver's message, as a user is shown them.
  std::string description() const;
};

/// What error reporting remembers for one thread.
class ErrorStatusClass {
 public:
  static ErrorStatusClass& ofThisThread();

  const TableError& lastError() const { return lastError_; }
  void setError(TableError error);
  void setError(const DatabaseError& error);
  void clearError();

  const std::string& procedureName() const { return procedureName_; }
  /// The window of the procedure, whose title captions its errors; null for none.
  const LiveWindow* procedureWindow() const { return procedureWindow_; }
  void setProcedureName(std::string_view name, const LiveWindow* window = nullptr) {
    procedureName_ = name;
    procedureWindow_ = window;
  }

 private:
  TableError lastError_;
  std::string procedureName_;
  const LiveWindow* procedureWindow_ = nullptr;
};

/// Tells the user of errors. One reporter serves every thread.
class ErrorClass {
 public:
  virtual ~ErrorClass() = default;

  virtual void report(const std::string& text);

  /// Names the procedure that is running on this thread, and its window; blank and null for none.
  void SetProcedureName(std::string_view name = {}, const LiveWindow* window = nullptr);
  std::string procedureName() const;
  /// What a message of the procedure is captioned with: the title of its window, as the user sees it.
  std::string caption() const;
};

/// The reporter of every manager on every thread.
ErrorClass& errorsInForce();
/// Null brings back the standard reporter. The caller keeps the object alive while it is in force.
void setErrorsInForce(ErrorClass* errors);

/// Hands the text to the reporter in force. Inside a transaction it waits for that to end, so that no lock is held
/// while the user reads. lastError() is left as it was.
void reportError(std::string text);

/// Like reportError, for a handler of a failure: a report that fails in turn is not thrown.
void tellFailure(std::string text) noexcept;
/// What the user is told, in Spanish, of an exception that ends a window: whatever its type, and its own words.
std::string unforeseenFailure(const std::exception_ptr& failure);

const TableError& lastError();
int ERRORCODE();
std::string ERROR();
std::string FILEERRORMSG();

}  // namespace qarn1
