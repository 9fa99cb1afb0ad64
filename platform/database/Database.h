#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/values/Group.h"
#include "platform/values/Value.h"

namespace qarn1 {

class Driver;
class RowSink;
class Statement;
class Table;
struct Cell;

/// Whether rows that are read inside a Transaction stay locked against other writers until it ends.
enum class Lock { None, Rows };

/// Chooses the database of the whole process: a SQLite file name or a postgresql:// address. Every thread connects
/// to it at its next statement. `lockWait` is how long a statement waits for someone else's lock.
void useDatabase(std::string address, std::chrono::milliseconds lockWait = std::chrono::seconds(5));

/// What a thread is told when one of its statements has waited for the server beyond a moment, and when that wait
/// ends, either way; both on the thread that waits. Until then `giveUp` may be called from any thread: the statement
/// fails, told as given up, and the connection is dropped, which undoes the transaction that was open.
struct ServerWaits {
  std::function<void(std::function<void()> giveUp)> begun;
  std::function<void()> ended;
};
/// For every thread; set once, before the first statement.
void tellServerWaits(ServerWaits waits);

/// The groups of logins that a PostgreSQL database keeps itself, from the one that may do least. Each is a role named
/// after the database: for `qarn1`, `qarn1_cons`, `qarn1_oper` and `qarn1_adm`.
enum class Role { Reader, Operator, Administrator };

/// Which roles may write a table. Every role reads every table.
struct TableAccess {
  Role writers = Role::Operator;  ///< insert, change and delete, as does every role above them
  bool readersAdd = false;        ///< readers may insert rows too, giving their key alone, but change and delete none
  /// Where readers add rows, what each must meet, as SQL over the new row's columns (`NEW.USO`); empty for any.
  std::string readersAddOnly{};
};
using AccessRule = std::function<TableAccess(const Table&)>;

/// Gives an empty database its tables and then calls `seed`, all in one transaction. Of any other database it only
/// checks that the tables are as declared. Aliases and pass-through buffers are passed over. Where the database keeps
/// roles, it makes those that are missing, makes the creator an administrator, and grants each role what `access`
/// says of each table (by default, that operators write it); the owner of the tables grants again what is missing
/// at each start. Throws DatabaseError.
void createTables(std::span<Table* const> tables, const std::function<void()>& seed = {},
                  const AccessRule& access = {});

/// What the database itself lets the login do, where it keeps roles.
struct LoginRoles {
  std::vector<Role> held;          ///< those whose rights it has, directly or through another role
  std::vector<Role> notInherited;  ///< those of which it is a member without their rights (NOINHERIT)
  bool exist = true;               ///< false when the database's roles have not been made
  bool readsAll = true;            ///< false when some table's grants are missing, which only its owner gives back
  std::string owner;               ///< the tables' owner
  bool ownsTables = false;         ///< the login is their owner, or a member of it
};
/// None on SQLite, where only the file's permissions bind, and for a PostgreSQL superuser, whom no grant binds.
/// Looks only at the tables that the last start declared.
std::optional<LoginRoles> loginRoles();
/// Whether the login may read the table; always where the database keeps no roles.
bool mayRead(std::string_view table);
/// Where the login may write the tables beyond what `role` may, with grants of its own or of other roles, the lines
/// that take those away; none otherwise, and none where the database keeps no roles.
std::vector<std::string> writesBeyond(Role role);
/// The name of the role of this database, as an SQL identifier: in double quotes where it needs them.
std::string roleName(Role role);
/// The lines with which the server's administrator makes the three roles and gives them to the database's owner,
/// who may then give them to others.
std::string makingRoles(const std::string& owner);
/// The name as an SQL identifier, in double quotes unless it is all small letters, digits and underscores.
std::string sqlIdentifier(std::string_view name);

/// The text, without trailing blanks, as a complete SQL literal.
std::string sqlLiteral(std::string_view text);

/// A statement that is prepared once for each connection and run many times.
class PreparedSql {
 public:
  explicit PreparedSql(std::string sql = {}, Lock lock = Lock::None) : sql_(std::move(sql)), lock_(lock) {}
  bool empty() const { return sql_.empty(); }

 private:
  friend class Connection;

  std::string sql_;
  Lock lock_;
  std::weak_ptr<Statement> statement_;
};

/// One thread's connection, opened when first needed and again after it was lost. Operations throw DatabaseError.
/// Each takes one statement, and one that fails leaves the open transaction usable.
class Connection {
 public:
  Connection();
  ~Connection();

  /// Each '?' takes a parameter; dates go as ISO text. Answers the number of rows changed.
  std::int64_t execute(std::string_view sql, const Row& parameters = {});
  /// NULL arrives as a blank text, and a date as ISO text.
  std::vector<Row> query(std::string_view sql, const Row& parameters = {}, Lock lock = Lock::None);

  /// The general forms: rows go to `sink`, if there is one.
  std::int64_t run(std::string_view sql, std::span<const Cell> parameters, RowSink* sink, Lock lock = Lock::None);
  std::int64_t run(PreparedSql& sql, std::span<const Cell> parameters, RowSink* sink = nullptr);

  /// Keeps out everyone else who asks for the same name until the open transaction ends. For choosing a value that
  /// no row has yet, where there is no row to lock.
  void lockName(std::string_view name);
  /// Keeps out everyone else who chooses a number in the table until the open transaction ends. Only a login that
  /// may change the table can take it.
  void lockTable(std::string_view sqlName);

  /// Who the database knows the user as; with SQLite, the system's user.
  std::string loginName();

  bool inTransaction() const { return depth_ > 0; }
  /// Runs the action once the outermost transaction has ended, either way; at once when none is open.
  void afterTransaction(std::function<void()> action);
  /// Runs the actions that wait, when no transaction is open: those of one that a destructor ended are left for this.
  /// One that throws stops none of the others, and the first exception is thrown again once all have run.
  void runWaitingActions();

  /// The back end, connected.
  Driver& driver();
  /// Lets go of the database until the next statement.
  void close();

 private:
  friend class Transaction;
  friend class PlannedByKey;

  void begin();
  void commit();
  void rollBack() noexcept;
  std::string locking(std::string_view sql, Lock lock);

  std::unique_ptr<Driver> driver_;
  unsigned generation_ = 0;
  int depth_ = 0;
  int plannedByKey_ = 0;
  std::vector<std::function<void()>> waitingActions_;
};

/// This thread's connection.
Connection& connection();

/// While one stands, this thread's statements are planned on the indexes of their keys, whatever the values and the
/// tables' sizes: to the statistics, a warehouse that was just filled is still empty. For a list's pages; statements
/// prepared for rows sought by key always are.
class PlannedByKey {
 public:
  PlannedByKey();
  PlannedByKey(const PlannedByKey&) = delete;
  PlannedByKey& operator=(const PlannedByKey&) = delete;
  ~PlannedByKey();

 private:
  Connection& connection_;
};

/// A transaction of this thread, rolled back unless committed. One opened inside another is a part of it that can
/// be undone alone. On SQLite it holds the write lock from the start. Opening and committing throw DatabaseError.
/// Its end runs the actions that wait for it, but for an end in the destructor, which neither waits for the user nor
/// throws: those are left to Connection::runWaitingActions.
class Transaction {
 public:
  Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  /// Ends the transaction even when it fails: then nothing of it is kept.
  void commit();
  void rollBack();

 private:
  Connection& connection_;
  bool open_ = true;
};

}  // namespace qarn1
