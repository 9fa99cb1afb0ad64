#pragma once

#include <type_traits>

#include "platform/classes/ErrorClass.h"
#include "platform/classes/Level.h"
#include "platform/database/Table.h"

// How the managers turn the database's exceptions into levels and reports.
namespace qarn1 {

/// Makes the error this thread's last one, and answers its level.
Level failWith(const DatabaseError& error);

/// Runs an operation that may throw a DatabaseError. One that often fails can answer a Failure instead.
template <class Operation>
Level attempt(Operation operation) {
  try {
    if constexpr (std::is_void_v<decltype(operation())>) {
      operation();
    } else if (const Failure failure = operation(); failure != Failure::None) {
      return failWith(DatabaseError(failure));
    }
  } catch (const DatabaseError& error) {
    return failWith(error);
  }
  ErrorStatusClass::ofThisThread().clearError();
  return Level::Benign;
}

/// Reports the last error, under the table's title, unless the level is Benign. Answers the level.
Level reported(const Table& table, Level level);

}  // namespace qarn1
