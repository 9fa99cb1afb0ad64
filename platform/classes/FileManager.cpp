/*
 * Gives each table a lazily made pair of managers and turns the row store's results and exceptions
 * into levels. The Try forms do the work through `attempt`, and the plain forms add the report to
 * the user. Statements sent as SQL take a separate path: sendSql keeps either the waiting rows or
 * the failure, and Next and TryNext draw on whichever is there.
 */
#include "platform/classes/FileManager.h"

#include "platform/classes/Attempt.h"
#include "platform/classes/RelationManager.h"
#include "platform/database/PendingRows.h"
#include "platform/database/RowStore.h"

namespace qarn1 {
namespace {

struct Managers : Table::Attachment {
  explicit Managers(Table& table) : file(table), relations(table) {}

  FileManager file;
  RelationManager relations;
};

Managers& managersOf(Table& table) {
  std::unique_ptr<Table::Attachment>& attachment = table.attachment();
  if (!attachment) attachment = std::make_unique<Managers>(table);
  // The cast is unchecked: it relies on nothing but a Managers ever being put in the table's
  // attachment.
  return static_cast<Managers&>(*attachment);
}

}  // namespace

FileManager& Access(Table& table) { return managersOf(table).file; }

RelationManager& Relate(Table& table) { return managersOf(table).relations; }

FileManager::FileManager(Table& table) : table_(table), store_(std::make_unique<RowStore>(table)) {}

// Defined here because RowStore and PendingRows are only declared in the header, and unique_ptr
// needs the complete types to delete them.
FileManager::~FileManager() = default;

Level FileManager::Fetch(const Key& key, Lock lock) {
  const Level level = TryFetch(key, lock);
  // Reports nothing itself, as TryFetch has already reported a Fatal. The last read row is cleared
  // with the buffer, so neither still describes an earlier row.
  if (level != Level::Benign) {
    table_.clear();
    table_.lastRead().clear();
  }
  return level;
}

Level FileManager::TryFetch(const Key& key, Lock lock) {
  const Level level = attempt([&] { return store_->fetch(key, lock) ? Failure::None : Failure::NotFound; });
  return level == Level::Fatal ? reported(table_, level) : level;
}

void FileManager::PrimeRecord() { table_.prime(); }

Level FileManager::Insert() { return reported(table_, TryInsert()); }

Level FileManager::TryInsert() {
  return attempt([&] { return store_->insert() ? Failure::None : Failure::Duplicate; });
}

Level FileManager::queueInsert() {
  return attempt([&] { store_->queue(); });
}

Level FileManager::flushInserts(std::int64_t* inserted) {
  return attempt([&] {
    const std::int64_t flushed = store_->flush();
    // Adds to the caller's total: 5 before and 3 flushed make 8. If the flush throws, the total
    // stays as it was.
    if (inserted) *inserted += flushed;
  });
}

Level FileManager::Update() { return reported(table_, TryUpdate()); }

Level FileManager::TryUpdate() {
  return attempt([&] { store_->update(); });
}

Level FileManager::DeleteRecord() { return reported(table_, TryDeleteRecord()); }

Level FileManager::TryDeleteRecord() {
  return attempt([&] { store_->remove(); });
}

Level FileManager::sendSql(std::string_view sql, Lock lock) {
  // Rows and failure of the previous statement go first, so that Next can't mix them with this
  // one's.
  pending_.reset();
  sendFailure_.reset();
  try {
    pending_ = std::make_unique<PendingRows>(sql, lock);
  } catch (const DatabaseError& error) {
    sendFailure_ = std::make_unique<DatabaseError>(error);
    return failWith(error);
  }
  ErrorStatusClass::ofThisThread().clearError();
  return Level::Benign;
}

Level FileManager::Next() {
  const Level level = TryNext();
  return level == Level::Fatal && !sendFailure_ ? reported(table_, level) : level;
}

Level FileManager::TryNext() {
  // Each call after a failed send sets that error again, since other operations may have replaced
  // it meanwhile, and answers Fatal so that a reading loop stops.
  if (sendFailure_) {
    failWith(*sendFailure_);
    return Level::Fatal;
  }
  return attempt([&] {
    if (pending_ && pending_->next(table_)) return Failure::None;
    // Once the rows run out they are released, and further calls answer the same end, as they do
    // when no statement was sent.
    pending_.reset();
    return Failure::EndOfRows;
  });
}

}  // namespace qarn1
