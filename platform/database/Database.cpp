/*
 * Keeps one lazily opened connection per thread and runs statements on the SQLite or PostgreSQL
 * back end that a process-wide choice names. Statements, prepared or not, reach it through
 * Connection::driver(), which opens or replaces the back end outside a transaction and refuses to
 * do so inside one. Transaction objects nest: the outermost is a real transaction and the inner
 * ones are savepoints, with depth_ counting them. Queued actions run only while that count is
 * zero.
 */
#include "platform/database/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/database/Driver.h"

namespace qarn1 {
namespace {

struct Choice {
  std::string address;
  std::chrono::milliseconds lockWait{};
};

std::mutex choiceMutex;
Choice choice;
/// Counts the choices, so that a thread sees a new one without taking the lock.
std::atomic<unsigned> choiceGeneration;

// The PostgreSQL schemes are tested first, so whatever else holds "://" is refused instead of
// becoming the name of a SQLite file.
std::unique_ptr<Driver> open(const Choice& chosen) {
  const std::string& address = chosen.address;
  if (address.starts_with("postgresql://") || address.starts_with("postgres://")) {
    return openPostgres(address, chosen.lockWait);
  }
  // A mistyped address may hold a password, so it is not repeated.
  if (address.empty() || address.find("://") != std::string::npos) {
    throw DatabaseError(Failure::Unreachable, "La base de datos debe ser un archivo o una dirección postgresql://.",
                        "");
  }
  return openSqlite(address, chosen.lockWait);
}

class RowCollector final : public RowSink {
 public:
  std::vector<Row> rows;

  void take(std::span<const Cell> cells) override {
    Row& row = rows.emplace_back();
    row.reserve(cells.size());
    for (const Cell& cell : cells) row.push_back(cell.value());
  }
};

// Takes `values` as a copy because the cells only borrow their texts: each text must be sanitized
// before its cell is made, and the copy must outlive the run.
std::int64_t runWithValues(Connection& connection, std::string_view sql, Row values, RowSink* sink, Lock lock) {
  std::vector<Cell> cells;
  for (Value& value : values) {
    if (value.isText()) value = sanitized(value.textView());
    cells.push_back(Cell::of(value));
  }
  return connection.run(sql, cells, sink, lock);
}

}  // namespace

void useDatabase(std::string address, std::chrono::milliseconds lockWait) {
  {
    const std::lock_guard lock(choiceMutex);
    choice = {std::move(address), lockWait};
    ++choiceGeneration;
  }
  connection().close();
}

// An apostrophe is doubled so that it does not end the literal: l'eau becomes 'l''eau'.
std::string sqlLiteral(std::string_view text) {
  std::string literal = "'";
  for (const char character : clip(sanitized(text))) literal.append(character == '\'' ? 2 : 1, character);
  return literal + "'";
}

Connection& connection() {
  thread_local Connection ofThisThread;
  return ofThisThread;
}

Connection::Connection() = default;
Connection::~Connection() = default;

Driver& Connection::driver() {
  if (depth_ > 0) {
    // Going on would write the rest of the transaction without its beginning.
    if (!driver_ || driver_->isLost()) throw DatabaseError(Failure::Unreachable);
    if (!driver_->inTransaction()) {
      throw DatabaseError(Failure::Statement, "La transacción fue anulada por un error anterior.");
    }
  } else if (!driver_ || driver_->isLost() || generation_ != choiceGeneration) {
    close();
    // Address and generation are read under one lock, so they belong to the same choice. A slow
    // opening then holds up no other thread, and if it throws, driver_ stays empty and the next
    // statement tries again.
    std::unique_lock lock(choiceMutex);
    const Choice chosen = choice;
    generation_ = choiceGeneration;
    lock.unlock();
    driver_ = open(chosen);
  }
  return *driver_;
}

void Connection::close() { driver_.reset(); }

std::int64_t Connection::execute(std::string_view sql, const Row& parameters) {
  return runWithValues(*this, sql, parameters, nullptr, Lock::None);
}

std::vector<Row> Connection::query(std::string_view sql, const Row& parameters, Lock lock) {
  RowCollector collector;
  runWithValues(*this, sql, parameters, &collector, lock);
  return std::move(collector.rows);
}

std::int64_t Connection::run(std::string_view sql, std::span<const Cell> parameters, RowSink* sink, Lock lock) {
  // Both databases would stop reading at a NUL, and run what stands before it.
  if (sql.find('\0') != std::string_view::npos) {
    throw DatabaseError(Failure::Statement, "La sentencia contiene un carácter nulo.");
  }
  const std::string text = locking(sql, lock);
  Driver& backEnd = driver();
  // Set before each statement, since a prepared one leaves the back end on ByKey. As plannedByKey_
  // is a count, the end of an inner PlannedByKey takes it from 2 to 1 and planning stays by key.
  backEnd.plan(plannedByKey_ > 0 ? Planning::ByKey : Planning::Own);
  return backEnd.run(text, parameters, sink);
}

std::int64_t Connection::run(PreparedSql& sql, std::span<const Cell> parameters, RowSink* sink) {
  driver().plan(Planning::ByKey);  // A new connection ends the statements of the old one.
  if (sql.statement_.expired()) {
    const std::string text = locking(sql.sql_, sql.lock_);
    sql.statement_ = driver().prepared(text);
  }
  return sql.statement_.lock()->run(parameters, sink);
}

std::string Connection::locking(std::string_view sql, Lock lock) {
  if (lock == Lock::None) return std::string(sql);
  // Trailing semicolons, blanks and newlines are cut so that the locking clause joins the
  // statement. For a text of nothing else, npos + 1 wraps to 0 and leaves it empty.
  return fmt::format("{}{}", sql.substr(0, sql.find_last_not_of("; \n") + 1), driver().dialect().lockRows);
}

void Connection::lockName(std::string_view name) {
  const std::string_view sql = driver().dialect().lockName;
  if (!sql.empty()) execute(sql, {name});
}

void Connection::lockTable(std::string_view sqlName) {
  const std::string_view sql = driver().dialect().lockTable;
  if (!sql.empty()) execute(fmt::format(fmt::runtime(sql), sqlName));
}

std::string Connection::loginName() { return driver().loginName(); }

void Connection::afterTransaction(std::function<void()> action) {
  waitingActions_.push_back(std::move(action));
  runWaitingActions();
}

void Connection::runWaitingActions() {
  std::exception_ptr failure;
  while (depth_ == 0 && !waitingActions_.empty()) {
    // The list is emptied before its actions run, so an action that commits a transaction of its
    // own does not start them again. Actions queued meanwhile are picked up by the next turn of
    // the outer loop.
    for (const auto& action : std::exchange(waitingActions_, {})) {
      try {
        action();
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void Connection::begin() {
  if (depth_ == 0) {
    driver().begin();
  } else {
    // One name serves every level, because RELEASE and ROLLBACK TO act on the newest savepoint of
    // that name.
    driver().control("SAVEPOINT part");
  }
  ++depth_;
}

// depth_ falls only on success; after a failure, Transaction::commit calls rollBack(), which
// lowers it instead.
void Connection::commit() {
  driver().control(depth_ == 1 ? "COMMIT" : "RELEASE part");
  --depth_;
}

void Connection::rollBack() noexcept {
  --depth_;
  // Uses driver_ directly: driver() could throw here, or open a new connection now that depth_ may
  // be zero.
  if (!driver_) return;
  try {
    if (depth_ == 0) {
      driver_->control("ROLLBACK");
    } else if (driver_->inTransaction()) {
      driver_->control("ROLLBACK TO part");
      // ROLLBACK TO leaves the savepoint standing, so it must also be released, or the outer level
      // would find it in place of its own.
      driver_->control("RELEASE part");
    }
  } catch (const DatabaseError&) {
    close();  // That undoes whatever is left.
  }
}

PlannedByKey::PlannedByKey() : connection_(connection()) { ++connection_.plannedByKey_; }

PlannedByKey::~PlannedByKey() { --connection_.plannedByKey_; }

Transaction::Transaction() : connection_(connection()) { connection_.begin(); }

Transaction::~Transaction() {
  if (std::exchange(open_, false)) connection_.rollBack();
}

void Transaction::commit() {
  if (!open_) throw std::logic_error("the transaction has already ended");
  try {
    connection_.commit();
  } catch (const DatabaseError&) {
    open_ = false;
    connection_.rollBack();  // what waits is shown once the failure has been dealt with
    throw;
  }
  // Cleared before the actions run: if one throws, the destructor must not roll back again and
  // take depth_ below zero.
  open_ = false;
  connection_.runWaitingActions();
}

void Transaction::rollBack() {
  if (!std::exchange(open_, false)) return;
  connection_.rollBack();
  connection_.runWaitingActions();
}

}  // namespace qarn1
