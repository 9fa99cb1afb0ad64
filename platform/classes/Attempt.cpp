/*
 * Sorts database errors into levels and reports them. failWith stores the error that reported
 * later reads, so another operation between the two could replace or clear it. Failures not listed
 * in the switch count as Fatal.
 */
#include "platform/classes/Attempt.h"

#include <fmt/format.h>

namespace qarn1 {

Level failWith(const DatabaseError& error) {
  ErrorStatusClass::ofThisThread().setError(error);
  switch (error.failure()) {
    case Failure::NotFound:
    case Failure::EndOfRows:
    case Failure::Duplicate:
    case Failure::Changed:
    case Failure::InUse:
      return Level::Notify;
    default:
      return Level::Fatal;
  }
}

Level reported(const Table& table, Level level) {
  if (level == Level::Benign) return level;
  // A refusal is plain enough without the driver's words.
  reportError(
      fmt::format("{}: {}", table.title(), level == Level::Fatal ? lastError().description() : lastError().text));
  return level;
}

}  // namespace qarn1
