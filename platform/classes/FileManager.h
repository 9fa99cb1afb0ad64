#pragma once

#include <memory>
#include <string_view>

#include "platform/classes/ErrorClass.h"
#include "platform/classes/Level.h"
#include "platform/database/Database.h"
#include "platform/database/Table.h"

namespace qarn1 {

class PendingRows;
class RowStore;

/// Reads and writes one table through this thread's record buffer.
///
/// No operation throws, and each sets lastError(). A refusal (a duplicate key, a row that someone else changed)
/// answers Notify and a failure of the database Fatal. Both are reported to the user, except by the Try forms of
/// the writes; a refused write leaves the buffer as it was.
class FileManager {
 public:
  explicit FileManager(Table& table);
  ~FileManager();

  Table& table() const { return table_; }

  /// Reads the row that has the buffer's values in the key's fields. Without one: Notify, and a cleared buffer.
  Level Fetch(const Key& key, Lock lock = Lock::None);
  /// Like Fetch, but without such a row the buffer is untouched.
  Level TryFetch(const Key& key, Lock lock = Lock::None);

  /// Clears the buffer and gives it the values of a new row.
  void PrimeRecord();

  Level Insert();
  Level TryInsert();

  /// For copying many rows: the buffer's row is inserted later, together with others and without a new number, and is
  /// skipped if its key is taken. Call flushInserts() before each commit and at the end. Both answer Fatal, and report
  /// nothing, at the first row that fails otherwise; the rows queued after that one are dropped.
  Level queueInsert();
  /// Adds the rows that went in to `inserted`.
  Level flushInserts(std::int64_t* inserted = nullptr);

  /// These act on the row as last read, without regard to its relations.
  Level Update();
  Level TryUpdate();
  Level DeleteRecord();
  Level TryDeleteRecord();

  const Row& lastRead() const { return table_.lastRead(); }
  void setLastRead(Row row) { table_.lastRead() = std::move(row); }

  /// Runs one statement, and reports nothing: the caller tests the answer or ERRORCODE(). The rows of a SELECT, as
  /// they are at this moment, wait for Next().
  Level sendSql(std::string_view sql, Lock lock = Lock::None);
  /// Puts the next waiting row into the buffer, column by column. Notify at the end of the rows; Fatal when they
  /// cannot be read, and after a statement that failed, whose error is set again but left to its sender to tell.
  Level Next();
  /// Like Next, and reports nothing.
  Level TryNext();

 private:
  Table& table_;
  std::unique_ptr<RowStore> store_;
  std::unique_ptr<PendingRows> pending_;
  std::unique_ptr<DatabaseError> sendFailure_;
};

/// This thread's manager of the table.
FileManager& Access(Table& table);

}  // namespace qarn1
