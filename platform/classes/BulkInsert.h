#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/classes/FileManager.h"

namespace qarn1 {

/// Inserts many rows into one table, skipping those whose key is taken. It commits several times a second, so that
/// other users get their turn to write. Its operations set lastError() and report nothing.
class BulkInsert {
 public:
  explicit BulkInsert(Table& table) : file_(Access(table)) {}

  /// Takes the row in the buffer. A failure may be that of a row taken earlier.
  Level add();
  /// Writes and commits what is left; after a failure, the rows before the one that failed. No transaction is open
  /// afterwards.
  Level finish();
  /// The rows that went in and were committed, those whose key was taken left out.
  std::int64_t inserted() const { return inserted_; }

 private:
  Level commit(bool moreToCome);

  FileManager& file_;
  std::optional<Transaction> group_;
  std::chrono::steady_clock::time_point groupEnd_;
  std::int64_t inserted_ = 0;
};

}  // namespace qarn1
