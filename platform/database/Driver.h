#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/database/Cell.h"

namespace qarn1 {

/// A prepared statement. It belongs to its Driver.
class Statement {
 public:
  virtual ~Statement() = default;
  /// Answers the number of rows changed.
  virtual std::int64_t run(std::span<const Cell> parameters, RowSink* sink) = 0;
};

/// The few pieces of SQL in which the back ends differ.
struct Dialect {
  std::string_view codePointOrder;  ///< Follows the type of a text column.
  std::string_view dateCheck;       ///< Follows the type of the date column {0}.
  std::string_view nullsFirst;      ///< Follows a date column in an index.
  std::string_view lockRows;        ///< Follows a SELECT.
  std::string_view lockName;        ///< A statement with the name as its parameter; empty when none is needed.
  /// Takes the table {0} for choosing a number that no row has yet; empty when a transaction holds it already.
  std::string_view lockTable;
  std::string_view innerJoin;    ///< A join that is read from its left side.
  std::string_view position;     ///< The function that finds its second text in its first.
  std::string_view listColumns;  ///< Gives table, column and type for every column, in their order.
  /// Statements after which a row that enters the table {0} with 0 in the column {1} gets the next number there.
  std::array<std::string_view, 2> numberRows;
  /// Finds the function, named as its parameter, of the first statement of `numberRows` as an earlier version made
  /// it, which the owner of the tables makes anew; empty when there is none.
  std::string_view staleNumbering;
  /// The database keeps roles of its own, with grants on tables.
  bool keepsRoles = false;
};

/// How the server is to plan the statements that follow.
enum class Planning {
  Own,    ///< as it would, from the values and the tables' sizes
  ByKey,  ///< on an index whatever the values and the tables' sizes: a list's pages, and rows sought by key in batches
};

/// An open connection to one kind of database. Operations throw DatabaseError.
class Driver {
 public:
  virtual ~Driver() = default;

  virtual const Dialect& dialect() const = 0;

  /// Runs one statement, with '?' for its parameters. If it fails, only its own work is undone.
  virtual std::int64_t run(std::string_view sql, std::span<const Cell> parameters, RowSink* sink) = 0;

  std::weak_ptr<Statement> prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) found = statements_.emplace(sql, prepare(sql)).first;
    return found->second;
  }

  virtual void begin() = 0;
  /// Runs COMMIT, ROLLBACK or a statement about savepoints.
  virtual void control(const char* sql) = 0;
  /// False also when the database has given the transaction up by itself.
  virtual bool inTransaction() const = 0;
  virtual bool isLost() const = 0;
  /// The open transaction is one of a long batch, and the next will write many of the same pages again.
  virtual void expectMoreCommits() {}
  /// For the statements that follow; only a server that plans by statistics needs to be told.
  virtual void plan(Planning) {}

  /// Sets up what a database needs besides its tables. Never called on one that is not ours.
  virtual void adopt() = 0;
  virtual std::string loginName() const = 0;
  /// Opened only to look, since this user may not write the database.
  virtual bool isReadOnly() const { return false; }

 private:
  virtual std::shared_ptr<Statement> prepare(std::string_view sql) = 0;

  std::map<std::string, std::shared_ptr<Statement>> statements_;
};

std::unique_ptr<Driver> openSqlite(const std::string& path, std::chrono::milliseconds lockWait);
std::unique_ptr<Driver> openPostgres(const std::string& address, std::chrono::milliseconds lockWait);

}  // namespace qarn1
