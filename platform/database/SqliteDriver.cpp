#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/database/Driver.h"
#include "platform/values/Calendar.h"

namespace qarn1 {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Dialect sqliteDialect{
    .codePointOrder = "",
    .dateCheck = " CHECK ({0} IS DATE({0}))",
    .nullsFirst = "",
    .lockRows = "",
    .lockName = "",
    .lockTable = "",
    .innerJoin = "CROSS JOIN",
    .position = "INSTR",
    .listColumns =
        "SELECT t.name, c.name, c.type FROM sqlite_schema t, pragma_table_xinfo(t.name) c "
        "WHERE t.type = 'table' AND t.name NOT GLOB 'sqlite_*' ORDER BY t.name, c.cid",
    .numberRows = {"CREATE TRIGGER {0}_NEXT_{1} AFTER INSERT ON {0} WHEN NEW.{1} = 0 BEGIN "
                   "UPDATE {0} SET {1} = (SELECT MAX({1}) + 1 FROM {0}) WHERE rowid = NEW.rowid; END"},
    .staleNumbering = "",
};

constexpr auto retryPause = 1ms;

/// How long the write-ahead log grows before a commit moves it into the file.
constexpr int usualLogPages = 1'000;
constexpr int batchLogPages = 100'000;

/// How many threads of this process are waiting for a lock.
std::atomic<int> waitingThreads;

Failure failureOf(int code) {
  if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) return Failure::Duplicate;
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::Locked;
    case SQLITE_CANTOPEN:
      return Failure::Unreachable;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Failure::Damaged;
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
      return Failure::Storage;
    default:
      return Failure::Statement;
  }
}

DatabaseError errorOf(sqlite3* database) {
  const int code = sqlite3_extended_errcode(database);
  if ((code & 0xFF) == SQLITE_READONLY && sqlite3_db_readonly(database, "main") == 1) {
    return DatabaseError(Failure::Storage, "La base de datos está abierta solo para consultar: no se puede escribir.",
                         "");
  }
  return DatabaseError(failureOf(code), sanitized(sqlite3_errmsg(database)));
}

bool mayWrite(const std::filesystem::path& path) { return access(path.c_str(), W_OK) == 0; }

/// Whether this user may keep the files that SQLite writes beside the database while it changes: each must be
/// writable where it exists, and the folder must be where it does not.
bool mayKeepLog(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path beside = path + suffix;
    std::error_code error;
    const bool exists = std::filesystem::exists(beside, error);
    if (exists ? !mayWrite(beside) : !mayWrite(folder)) return false;
  }
  return true;
}

/// The address of the file that tells SQLite that nobody changes it.
std::string unchangingAddress(const std::string& path) {
  std::string address = "file:";
  for (const unsigned char character : std::filesystem::absolute(path).string()) {
    if (std::isalnum(character) ||
        std::string_view("/-._~").find(static_cast<char>(character)) != std::string_view::npos) {
      address += static_cast<char>(character);
    } else {
      address += fmt::format("%{:02X}", character);
    }
  }
  return address + "?immutable=1";
}

std::string_view textOf(sqlite3_value* value) {
  const auto* characters = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return {characters, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

Cell cellOf(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return {.kind = Cell::Kind::Integer, .integer = sqlite3_value_int64(value)};
    case SQLITE_FLOAT:
      return {.kind = Cell::Kind::Real, .real = sqlite3_value_double(value)};
    default:
      return {.kind = Cell::Kind::Text, .text = textOf(value)};
  }
}

/// Takes the place of SQLite's UPPER, which knows only ASCII.
void upperFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return;
  const std::string result = upper(textOf(arguments[0]));
  sqlite3_result_text64(context, result.c_str(), result.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

class SqliteStatement final : public Statement {
 public:
  SqliteStatement(sqlite3* database, std::string_view sql) : database_(database), handle_(compileNext(sql)) {
    if (!handle_ || (!sql.empty() && compileNext(sql))) {
      throw DatabaseError(Failure::Statement, "Debe enviarse exactamente una sentencia.");
    }
  }

  std::int64_t run(std::span<const Cell> parameters, RowSink* sink) override {
    sqlite3_stmt* statement = handle_.get();
    if (std::ssize(parameters) != sqlite3_bind_parameter_count(statement)) {
      throw DatabaseError(Failure::Statement, "Los valores no corresponden a los parámetros de la sentencia.");
    }
    // A statement that is not reset keeps its lock.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(statement, sqlite3_reset);
    int position = 0;
    for (const Cell& parameter : parameters) {
      if (bind(++position, parameter) != SQLITE_OK) throw errorOf(database_);
    }

    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
      if (!sink) continue;
      row_.resize(sqlite3_column_count(statement));
      int column = 0;
      for (Cell& cell : row_) cell = cellOf(sqlite3_column_value(statement, column++));
      sink->take(row_);
    }
    if (status != SQLITE_DONE) throw errorOf(database_);
    return sqlite3_stmt_readonly(statement) ? 0 : sqlite3_changes64(database_);
  }

 private:
  using Handle = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  /// Takes the first statement off the text.
  Handle compileNext(std::string_view& sql) const {
    sqlite3_stmt* statement = nullptr;
    if (!sql.empty()) {
      const char* rest = nullptr;
      if (sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &statement, &rest) != SQLITE_OK) {
        throw errorOf(database_);
      }
      sql.remove_prefix(rest - sql.data());
    }
    return {statement, sqlite3_finalize};
  }

  int bind(int position, const Cell& cell) {
    sqlite3_stmt* statement = handle_.get();
    switch (cell.kind) {
      case Cell::Kind::Integer:
        return sqlite3_bind_int64(statement, position, cell.integer);
      case Cell::Kind::Real:
        return sqlite3_bind_double(statement, position, cell.real);
      case Cell::Kind::Text:  // Without any address, an empty text would be NULL.
        return sqlite3_bind_text(statement, position, cell.text.data() ? cell.text.data() : "",
                                 static_cast<int>(cell.text.size()), SQLITE_STATIC);
      case Cell::Kind::Date:
        return sqlite3_bind_text(statement, position, isoDate(static_cast<int>(cell.integer)).c_str(), -1,
                                 SQLITE_TRANSIENT);
      case Cell::Kind::Null:
        break;
    }
    return sqlite3_bind_null(statement, position);
  }

  sqlite3* database_;
  Handle handle_;
  std::vector<Cell> row_;
};

/// Why a file could not be opened, in the user's words, where that can be told from the file system.
std::string whyNotOpened(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = fs::absolute(path, error).parent_path();
  if (error) return {};
  if (!fs::is_directory(folder, error)) return "La carpeta " + sanitized(folder.string()) + " no existe.";
  if (fs::is_directory(path, error)) return "Es una carpeta.";
  if (!fs::exists(path, error) && ::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "No tiene permiso para crear archivos en la carpeta " + sanitized(folder.string()) + ".";
  }
  return {};
}

class SqliteDriver final : public Driver {
 public:
  SqliteDriver(const std::string& path, std::chrono::milliseconds lockWait) : lockWait_(lockWait) {
    open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A user who may read the file but not write it, or not keep the log beside it, may still look.
    if (sqlite3_db_readonly(database_.get(), "main") == 1 || !mayKeepLog(path)) openToLook(path);
    sqlite3* database = database_.get();
    sqlite3_busy_handler(database, waitForLock, this);
    sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_create_function(database, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            upperFunction, nullptr, nullptr);
    control("PRAGMA synchronous = FULL; PRAGMA cache_size = -32768");
  }

  const Dialect& dialect() const override { return sqliteDialect; }

  std::int64_t run(std::string_view sql, std::span<const Cell> parameters, RowSink* sink) override {
    return SqliteStatement(database_.get(), sql).run(parameters, sink);
  }

  void begin() override {
    // SQLite keeps no queue for its lock: without this pause a batch that commits and begins again at once would
    // keep the other windows out to its end.
    if (waitingThreads > 0) std::this_thread::sleep_for(5 * retryPause);
    sqlite3_wal_autocheckpoint(database_.get(), usualLogPages);
    control("BEGIN IMMEDIATE");
  }

  void control(const char* sql) override {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw errorOf(database_.get());
  }

  bool inTransaction() const override { return !sqlite3_get_autocommit(database_.get()); }
  bool isLost() const override { return false; }

  // Pages that wait in the log are moved into the file once, however often they were written.
  void expectMoreCommits() override { sqlite3_wal_autocheckpoint(database_.get(), batchLogPages); }

  bool isReadOnly() const override { return sqlite3_db_readonly(database_.get(), "main") == 1; }

  void adopt() override {
    if (isReadOnly()) return;
    // Changing the journal does not always consult the busy handler.
    const auto deadline = Clock::now() + lockWait_;
    while (sqlite3_exec(database_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      const DatabaseError error = errorOf(database_.get());
      if (error.failure() != Failure::Locked || Clock::now() >= deadline) throw error;
      std::this_thread::sleep_for(retryPause);
    }
  }

  std::string loginName() const override {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> storage{};
    getpwuid_r(geteuid(), &entry, storage.data(), storage.size(), &found);
    return found ? found->pw_name : std::to_string(geteuid());
  }

 private:
  std::shared_ptr<Statement> prepare(std::string_view sql) override {
    return std::make_shared<SqliteStatement>(database_.get(), sql);
  }

  void open(const std::string& address, int flags) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    database_.reset(database);
    if (status != SQLITE_OK) {
      // The database's own words, in English, only where there are none of ours.
      const std::string reason = whyNotOpened(address);
      throw DatabaseError(Failure::Unreachable, "No se puede abrir el archivo " + sanitized(address) + ".",
                          reason.empty() ? sqlite3_errstr(status) : reason);
    }
  }

  /// Reading a file in the write-ahead log's mode takes an index beside it, which SQLite makes if it may. Where it
  /// may not, and no log lies there, nothing but the file holds the data, which is then read as it is.
  void openToLook(const std::string& path) {
    open(path, SQLITE_OPEN_READONLY);
    if (sqlite3_exec(database_.get(), "SELECT COUNT(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK) {
      return;
    }
    std::error_code error;
    if (std::filesystem::exists(path + "-wal", error) || error) {
      throw DatabaseError(Failure::Unreachable,
                          "No se puede abrir el archivo " + sanitized(path) +
                              " para consultar: a su lado quedan cambios en su archivo -wal, que solo puede leer "
                              "quien puede escribir en su carpeta.",
                          sanitized(sqlite3_errmsg(database_.get())));
    }
    open(unchangingAddress(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }

  static int waitForLock(void* driver, int attempts) {
    auto& self = *static_cast<SqliteDriver*>(driver);
    if (attempts == 0) self.waitingSince_ = Clock::now();
    if (Clock::now() - self.waitingSince_ >= self.lockWait_) return 0;
    ++waitingThreads;
    std::this_thread::sleep_for(retryPause);
    --waitingThreads;
    return 1;
  }

  // This way of closing waits for the prepared statements, which end after it.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> database_{nullptr, sqlite3_close_v2};
  std::chrono::milliseconds lockWait_;
  Clock::time_point waitingSince_;
};

}  // namespace

std::unique_ptr<Driver> openSqlite(const std::string& path, std::chrono::milliseconds lockWait) {
  [[maybe_unused]] static const bool configured = [] {
    // Counting its memory costs SQLite a process-wide lock at every allocation.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // An insert of many rows saves each page that it touches, in case it fails: in memory, up to this size.
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 4 << 20);
    return true;
  }();
  return std::make_unique<SqliteDriver>(path, lockWait);
}

}  // namespace qarn1
