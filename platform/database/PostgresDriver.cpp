#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Driver.h"
#include "platform/database/PostgresMessages.h"
#include "platform/values/Calendar.h"

namespace qarn1 {
namespace {

using namespace std::chrono_literals;

constexpr Dialect postgresDialect{
    .codePointOrder = " COLLATE \"C\"",
    .dateCheck = "",
    .nullsFirst = " NULLS FIRST",
    .lockRows = " FOR UPDATE",
    .lockName = "SELECT pg_advisory_xact_lock(hashtextextended(?, 0))",
    // Only those who may change the table can take it, so one who only looks never holds up those who write. It
    // waits for no reader nor writer: only for another who chooses a number there.
    .lockTable = "LOCK TABLE {0} IN SHARE UPDATE EXCLUSIVE MODE",
    .innerJoin = "JOIN",
    .position = "STRPOS",
    .listColumns =
        "SELECT t.relname, c.attname, format_type(c.atttypid, NULL) FROM pg_class t "
        "JOIN pg_namespace s ON s.oid = t.relnamespace JOIN pg_attribute c ON c.attrelid = t.oid "
        "WHERE s.nspname = current_schema() AND t.relkind IN ('r', 'p') AND c.attnum > 0 AND NOT c.attisdropped "
        "ORDER BY t.relname, c.attnum",
    // The lock is the one that our own inserts take to choose a number.
    .numberRows = {"CREATE OR REPLACE FUNCTION {0}_NEXT_{1}() RETURNS trigger LANGUAGE plpgsql "
                   "SET search_path FROM CURRENT AS $$ BEGIN "
                   "LOCK TABLE {0} IN SHARE UPDATE EXCLUSIVE MODE; "
                   "NEW.{1} := (SELECT GREATEST(MAX({1}), 0) + 1 FROM {0}); RETURN NEW; END $$",
                   "CREATE TRIGGER {0}_NEXT_{1} BEFORE INSERT ON {0} FOR EACH ROW WHEN (NEW.{1} = 0) "
                   "EXECUTE FUNCTION {0}_NEXT_{1}()"},
    // Under a lock that any login could hold.
    .staleNumbering =
        "SELECT 1 FROM pg_proc WHERE proname = CAST(? AS TEXT) AND pronamespace = "
        "CAST(current_schema() AS regnamespace) AND pg_has_role(proowner, 'USAGE') AND "
        "prosrc LIKE '%pg_advisory_xact_lock%'",
    .keepsRoles = true,
};

constexpr std::chrono::milliseconds statementLimit = 120s;
/// A server that stays silent beyond its own limit is taken for gone.
constexpr std::chrono::milliseconds silenceLimit = statementLimit + 10s;
/// A wait longer than this is told, and may be given up.
constexpr std::chrono::milliseconds patience = 1s;

ServerWaits& serverWaits() {
  static ServerWaits waits;
  return waits;
}

/// What another thread raises to end this one's wait for the server.
class WaitBreaker {
 public:
  WaitBreaker() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  WaitBreaker(const WaitBreaker&) = delete;
  WaitBreaker& operator=(const WaitBreaker&) = delete;
  ~WaitBreaker() {
    if (fd_ >= 0) close(fd_);
  }

  int fd() const { return fd_; }
  void raise() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(fd_, &one, sizeof one);
  }
  /// Answers whether it was raised, and lowers it.
  bool lower() const {
    std::uint64_t count = 0;
    return read(fd_, &count, sizeof count) == sizeof count && count > 0;
  }

 private:
  int fd_;
};

/// Asks the server to cancel the statement, on a thread of its own: a server that does not answer must not hold the
/// window that gives up waiting for it.
void cancelStatement(PGconn* link) {
  PGcancel* cancel = PQgetCancel(link);
  if (!cancel) return;
  std::thread([cancel] {
    char reason[256];
    PQcancel(cancel, reason, sizeof reason);
    PQfreeCancel(cancel);
  }).detach();
}

/// The server's UPPER knows only ASCII in a column that is ordered by code point, so statements get one of our own.
constexpr std::string_view ownUpper = "qarn1_upper";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Failure failureOf(std::string_view state) {
  if (state == "23505") return Failure::Duplicate;
  if (state == "55P03" || state == "40P01" || state == "40001") return Failure::Locked;
  if (state == "53100" || state == "58030" || state == "25006") return Failure::Storage;
  if (state.empty() || state.starts_with("57P") || (state.starts_with("08") && state != "08P01")) {
    return Failure::Unreachable;
  }
  return Failure::Statement;
}

std::string tidied(std::string_view message) {
  return sanitized(message.substr(0, message.find_last_not_of(" \n") + 1));
}

/// What the server says of a right or a lock, told to a clerk in Spanish, with what to do; other messages as they are.
std::string plainMessage(std::string_view state, const std::string& message) {
  if (state == "55P03") {
    return "Otro usuario tenía en uso los mismos datos y no terminó a tiempo. Intente de nuevo en un momento.";
  }
  if (state != "42501") return message;
  constexpr std::string_view denied = "permission denied for ";
  if (!message.starts_with(denied)) {
    return "Su usuario no tiene en la base de datos el permiso que esta operación necesita. Si debe poder hacerla, "
           "un administrador le da el rol del grupo que la permite.";
  }
  const std::string_view object = std::string_view(message).substr(denied.size());
  const std::string_view kind = object.substr(0, object.find(' '));
  const std::string name = upper(trim(object.substr(kind.size())));
  if (kind == "schema") {
    return fmt::format(
        "Su usuario no puede crear ni usar nada en el esquema {} de esta base de datos. Si aún no "
        "tiene tablas, las crea su dueño al abrir el programa por primera vez.",
        trim(object.substr(kind.size())));
  }
  if (kind == "table" || kind == "view" || kind == "sequence") {
    return fmt::format(
        "Su usuario no tiene permiso en la base de datos para esto en la tabla {}: su grupo no lo "
        "permite. Si debe poder hacerlo, un administrador le da el rol del grupo que lo permite.",
        name);
  }
  return "Su usuario no tiene en la base de datos el permiso que esta operación necesita. Si debe poder hacerla, un "
         "administrador le da el rol del grupo que la permite.";
}

DatabaseError errorOf(const PGresult* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
  const std::string_view code = state ? state : "";
  const Failure failure = failureOf(code);
  if (failure == Failure::Unreachable) return connectionFailure(PQresultErrorMessage(result));
  return DatabaseError(failure, plainMessage(code, tidied(message ? message : PQresultErrorMessage(result))));
}

/// The length of the literal, quoted name, comment, word or other character with which the text starts.
std::size_t tokenLength(std::string_view sql) {
  constexpr std::pair<std::string_view, std::string_view> enclosures[] = {
      {"'", "'"}, {"\"", "\""}, {"--", "\n"}, {"/*", "*/"}};
  for (const auto& [opening, closing] : enclosures) {
    if (!sql.starts_with(opening)) continue;
    const std::size_t end = sql.find(closing, opening.size());
    return end == std::string_view::npos ? sql.size() : end + closing.size();
  }
  const auto wordEnd = std::ranges::find_if_not(sql, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  return std::max<std::size_t>(1, wordEnd - sql.begin());
}

/// The statement with its parameters numbered, and with our UPPER.
std::string translated(std::string_view sql) {
  std::string result;
  int parameters = 0;
  while (!sql.empty()) {
    const std::string_view token = sql.substr(0, tokenLength(sql));
    sql.remove_prefix(token.size());
    if (token == "?") {
      result += fmt::format("${}", ++parameters);
    } else if (token.size() == 5 && equalsIgnoringCase(token, "upper") && trim(sql).starts_with('(')) {
      result += ownUpper;
    } else {
      result += token;
    }
  }
  return result;
}

/// Parameters as the texts that libpq takes.
class ParameterTexts {
 public:
  explicit ParameterTexts(std::span<const Cell> cells) {
    texts_.reserve(cells.size());
    for (const Cell& cell : cells) {
      pointers_.push_back(cell.kind == Cell::Kind::Null ? nullptr : texts_.emplace_back(textOf(cell)).c_str());
    }
  }

  int count() const { return static_cast<int>(pointers_.size()); }
  const char* const* values() const { return pointers_.data(); }

 private:
  static std::string textOf(const Cell& cell) {
    if (cell.kind == Cell::Kind::Integer) return fmt::to_string(cell.integer);
    if (cell.kind == Cell::Kind::Real) return fmt::to_string(cell.real);
    if (cell.kind == Cell::Kind::Date) return isoDate(static_cast<int>(cell.integer));
    return sanitized(cell.text);
  }

  std::vector<std::string> texts_;
  std::vector<const char*> pointers_;
};

Cell cellOf(const PGresult* result, int row, int column) {
  enum : Oid { Int8 = 20, Int2 = 21, Int4 = 23, Float4 = 700, Float8 = 701, Numeric = 1700 };

  if (PQgetisnull(result, row, column)) return {};
  const std::string_view text(PQgetvalue(result, row, column), PQgetlength(result, row, column));
  Cell cell;
  switch (PQftype(result, column)) {
    case Int2:
    case Int4:
    case Int8:
      cell.kind = Cell::Kind::Integer;
      std::from_chars(text.data(), text.data() + text.size(), cell.integer);
      break;
    case Float4:
    case Float8:
    case Numeric: {
      // A number that no double holds, or none at all, would otherwise arrive as 0 without a word.
      cell.kind = Cell::Kind::Real;
      const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), cell.real);
      if (read.ec != std::errc() || !std::isfinite(cell.real)) {
        throw DatabaseError(
            Failure::Statement,
            fmt::format("La columna {} tiene el valor {}, que no es un número que este programa pueda leer.",
                        sanitized(PQfname(result, column)), sanitized(text.substr(0, 40))),
            "");
      }
      break;
    }
    default:
      cell.kind = Cell::Kind::Text;
      cell.text = text;
  }
  return cell;
}

/// libpq quotes an address that it cannot parse, and takes part of a password with a bare '@' or '/' for the host.
/// Either would put the password into a message.
void checkAddress(const std::string& address) {
  const std::size_t at = address.rfind('@');
  const bool ambiguous = at != std::string::npos && address.find_first_of("@/", address.find("://") + 3) != at;
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(address.c_str(), nullptr),
                                                                             PQconninfoFree);
  if (ambiguous || !options) throw badAddress(address);
}

class PostgresDriver final : public Driver {
 public:
  PostgresDriver(const std::string& address, std::chrono::milliseconds lockWait) {
    checkAddress(address);
    connect(address);
    const std::pair<std::string_view, std::string> settings[] = {
        {"lock_timeout", std::to_string(std::max<std::int64_t>(1, lockWait.count()))},
        {"statement_timeout", std::to_string(statementLimit.count())},
        {"standard_conforming_strings", "on"},
        {"default_transaction_isolation", "read committed"},
        {"DateStyle", "ISO"},
        {"extra_float_digits", "3"},
        {"jit", "off"},
    };
    std::vector<std::string> calls;
    for (const auto& [name, value] : settings)
      calls.push_back(fmt::format("set_config('{}', '{}', false)", name, value));
    run(fmt::format("SELECT {}", fmt::join(calls, ", ")), {}, nullptr);
  }

  const Dialect& dialect() const override { return postgresDialect; }

  std::int64_t run(std::string_view sql, std::span<const Cell> parameters, RowSink* sink) override {
    const std::string text = translated(sql);
    const ParameterTexts texts(parameters);
    return guarded(
        [&] {
          return PQsendQueryParams(link(), text.c_str(), texts.count(), nullptr, texts.values(), nullptr, nullptr, 0);
        },
        sink);
  }

  void begin() override { control("BEGIN"); }

  void control(const char* sql) override {
    if (std::string_view(sql).starts_with("ROLLBACK")) planned_.reset();
    committing_ = std::string_view(sql) == "COMMIT";
    exchange([&] { return send(sql); }, nullptr, false);
  }

  bool inTransaction() const override { return PQtransactionStatus(link()) == PQTRANS_INTRANS; }
  bool isLost() const override { return PQstatus(link()) != CONNECTION_OK; }
  void plan(Planning planning) override { planning_ = planning; }

  void adopt() override {
    std::string small;
    std::string capital;
    // The Latin, Greek and Cyrillic letters: all take two bytes.
    for (int codePoint = 0xA0; codePoint < 0x530; ++codePoint) {
      const std::string letter{static_cast<char>(0xC0 | codePoint >> 6), static_cast<char>(0x80 | (codePoint & 0x3F))};
      if (upper(letter) == letter) continue;
      small += letter;
      capital += upper(letter);
    }
    control(fmt::format(R"(DO $do$ BEGIN
        -- Once it is there, no start waits for a lock that anyone may hold.
        IF NOT EXISTS (SELECT FROM pg_proc WHERE proname = '{0}' AND pg_function_is_visible(oid)) THEN
          PERFORM pg_advisory_xact_lock(hashtextextended('{0}', 0));
          IF NOT EXISTS (SELECT FROM pg_proc WHERE proname = '{0}' AND pg_function_is_visible(oid)) THEN
            CREATE FUNCTION {0}(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
              SELECT CASE WHEN octet_length($1) = length($1) THEN upper($1 COLLATE "C")
                          ELSE translate(upper($1 COLLATE "C"), '{1}', '{2}') END $$;
          END IF;
        END IF; END $do$)",
                        ownUpper, small, capital)
                .c_str());
  }

  std::string loginName() const override { return PQuser(link()); }

 private:
  /// Queues one statement, and answers whether it could.
  using Sender = std::function<int()>;

  class NamedStatement final : public Statement {
   public:
    NamedStatement(PostgresDriver& driver, std::string name) : driver_(driver), name_(std::move(name)) {}

    std::int64_t run(std::span<const Cell> parameters, RowSink* sink) override {
      const ParameterTexts texts(parameters);
      return driver_.guarded(
          [&] {
            return PQsendQueryPrepared(driver_.link(), name_.c_str(), texts.count(), texts.values(), nullptr, nullptr,
                                       0);
          },
          sink);
    }

   private:
    PostgresDriver& driver_;
    std::string name_;
  };

  PGconn* link() const { return link_.get(); }

  void connect(const std::string& address) {
    // What stands before the address is only a default; what stands after it holds.
    const std::pair<const char*, const char*> settings[] = {
        {"connect_timeout", "5"},    {"keepalives_idle", "5"},      {"keepalives_interval", "2"},
        {"keepalives_count", "3"},   {"tcp_user_timeout", "15000"}, {"application_name", "Qarn1"},
        {"dbname", address.c_str()}, {"client_encoding", "UTF8"},   {nullptr, nullptr}};
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (const auto& [keyword, value] : settings) {
      keywords.push_back(keyword);
      values.push_back(value);
    }
    link_.reset(PQconnectdbParams(keywords.data(), values.data(), 1));
    if (isLost()) refuseWithoutRole();
    if (isLost() || PQsetnonblocking(link(), 1) != 0) lose();
    PQsetNoticeProcessor(
        link(), [](void*, const char*) {}, nullptr);

    const char* encoding = PQparameterStatus(link(), "server_encoding");
    if (!encoding || std::string_view(encoding) != "UTF8") {
      throw DatabaseError(Failure::Layout, "La base de datos debe crearse con la codificación UTF8.", "");
    }
  }

  /// Only the database's own roles may connect to it, so a login that holds none is refused at the door. It is
  /// told the lines that let it in.
  void refuseWithoutRole() {
    if (std::string_view(PQerrorMessage(link())).find("CONNECT privilege") == std::string_view::npos) return;
    const std::string database = PQdb(link());
    const std::string login = PQuser(link());
    std::string grants;
    for (const auto& [suffix, group] : {std::pair{"_adm", "ADM"}, {"_oper", "OPER"}, {"_cons", "CONS"}}) {
      grants += fmt::format("\nGRANT {} TO {};   -- {}", sqlIdentifier(database + suffix), sqlIdentifier(login), group);
    }
    link_.reset();
    throw DatabaseError(
        Failure::Unreachable,
        fmt::format("El usuario «{0}» no puede conectarse a la base de datos «{1}»: solo pueden sus roles, y no "
                    "tiene ninguno. Un administrador, en «psql {1}», le da el del grupo que tiene en KPWUSR con una "
                    "de estas líneas:{2}\nSi ya tiene uno, su usuario no hereda los derechos de sus roles "
                    "(NOINHERIT), y un superusuario del servidor se lo corrige con:\nALTER ROLE {3} INHERIT;",
                    login, database, grants, sqlIdentifier(login)),
        "");
  }

  std::shared_ptr<Statement> prepare(std::string_view sql) override {
    const std::string name = fmt::format("s{}", ++preparedCount_);
    const std::string text = translated(sql);
    guarded([&] { return PQsendPrepare(link(), name.c_str(), text.c_str(), 0, nullptr); }, nullptr);
    return std::make_shared<NamedStatement>(*this, name);
  }

  /// A failure spoils the whole transaction unless a savepoint stands just before it.
  std::int64_t guarded(const Sender& sender, RowSink* sink) {
    committing_ = false;
    try {
      const bool replanning = planned_ != planning_;
      const Sender planned = [&] { return (!replanning || sendPlanning()) && sender(); };
      const std::int64_t changed = exchange(replanning ? planned : sender, sink, inTransaction(), replanning);
      planned_ = planning_;
      return changed;
    } catch (const DatabaseError&) {
      // A rollback undoes the settings too.
      planned_.reset();
      if (PQtransactionStatus(link()) == PQTRANS_INERROR) {
        control("ROLLBACK TO guard");
        control("RELEASE guard");
      }
      throw;
    }
  }

  /// The plans that a list's pages need: none that depends on the values, as a warehouse that was just filled is still
  /// empty to the statistics, nor on a table's size, as a plan made while it was small is kept when a batch fills it.
  int sendPlanning() {
    const bool byKey = planning_ == Planning::ByKey;
    return send(byKey ? "SELECT set_config('plan_cache_mode', 'force_generic_plan', false), "
                        "set_config('enable_seqscan', 'off', false)"
                      : "SELECT set_config(name, reset_val, false) FROM pg_settings "
                        "WHERE name IN ('plan_cache_mode', 'enable_seqscan')");
  }

  /// One round trip: the statement, and the savepoint around it; after the settings that its sender may send first.
  std::int64_t exchange(const Sender& sender, RowSink* sink, bool withSavepoint, bool sendsSettings = false) {
    const bool queued = link() && PQenterPipelineMode(link()) && (!withSavepoint || send("SAVEPOINT guard")) &&
                        sender() && (!withSavepoint || send("RELEASE guard")) && PQpipelineSync(link());
    if (!queued) lose();

    failure_ = nullptr;
    if (withSavepoint) receive(nullptr);
    if (sendsSettings) receive(nullptr);
    const std::int64_t changed = receive(sink);
    if (withSavepoint) receive(nullptr);
    if (PQresultStatus(nextResult().get()) != PGRES_PIPELINE_SYNC || !PQexitPipelineMode(link())) lose();
    if (failure_) std::rethrow_exception(failure_);
    return changed;
  }

  int send(const char* sql) { return PQsendQueryParams(link(), sql, 0, nullptr, nullptr, nullptr, nullptr, 0); }

  /// Reads the results of one statement to their end whatever happens, and keeps the first failure.
  std::int64_t receive(RowSink* sink) {
    if (sink) PQsetSingleRowMode(link());
    std::int64_t changed = 0;
    while (const Result result = nextResult()) {
      if (failure_) continue;
      try {
        changed = take(result.get(), sink);
      } catch (...) {
        failure_ = std::current_exception();
      }
    }
    return changed;
  }

  std::int64_t take(PGresult* result, RowSink* sink) {
    switch (PQresultStatus(result)) {
      case PGRES_COMMAND_OK:
        return std::atoll(PQcmdTuples(result));
      case PGRES_SINGLE_TUPLE:
      case PGRES_TUPLES_OK:
        row_.resize(PQnfields(result));
        for (int row = 0; sink && row < PQntuples(result); ++row) {
          int column = 0;
          for (Cell& cell : row_) cell = cellOf(result, row, column++);
          sink->take(row_);
        }
        return 0;
      case PGRES_EMPTY_QUERY:
        throw DatabaseError(Failure::Statement, "Debe enviarse exactamente una sentencia.");
      case PGRES_COPY_IN:
      case PGRES_COPY_OUT:
        lose();
      default:
        throw errorOf(result);
    }
  }

  /// Like PQgetResult, with a bounded wait, which the user may give up once it has gone on.
  Result nextResult() {
    const auto start = std::chrono::steady_clock::now();
    std::optional<LongWait> told;
    while (PQisBusy(link())) {
      const int unsent = PQflush(link());
      if (unsent < 0) lose();
      if (!PQisBusy(link())) break;
      const auto waited =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      if (waited >= silenceLimit) lose("El servidor no responde.");
      if (waited >= patience && !told) told.emplace(breaker_);
      std::array<pollfd, 2> ready{
          pollfd{
              .fd = PQsocket(link()), .events = static_cast<short>(unsent ? POLLIN | POLLOUT : POLLIN), .revents = 0},
          pollfd{.fd = breaker_->fd(), .events = POLLIN, .revents = 0}};
      const auto left = (told ? silenceLimit : patience) - waited;
      if (poll(ready.data(), told ? 2 : 1, static_cast<int>(left.count())) < 0 && errno != EINTR) lose();
      if (ready[1].revents && breaker_->lower()) giveUp();
      if (ready[0].revents && !PQconsumeInput(link())) lose();
    }
    if (isLost()) lose();
    return {PQgetResult(link()), PQclear};
  }

  /// Tells the thread that the wait has gone on, and then that it has ended.
  class LongWait {
   public:
    explicit LongWait(const std::shared_ptr<WaitBreaker>& breaker) {
      breaker->lower();  // from a wait that ended meanwhile
      if (serverWaits().begun) serverWaits().begun([breaker] { breaker->raise(); });
    }
    LongWait(const LongWait&) = delete;
    LongWait& operator=(const LongWait&) = delete;
    ~LongWait() {
      if (serverWaits().ended) serverWaits().ended();
    }
  };

  /// Drops the connection, which undoes the transaction that was open, once the server has been asked to cancel the
  /// statement. A COMMIT that was sent may still be carried out whole.
  [[noreturn]] void giveUp() {
    cancelStatement(link());
    link_.reset();
    throw DatabaseError(Failure::Unreachable,
                        committing_ ? "Se dejó de esperar al servidor mientras guardaba: se habrá guardado todo o "
                                      "nada. Revise el registro cuando el servidor responda."
                                    : "Se dejó de esperar al servidor. La operación se canceló y no se guardó nada.",
                        "");
  }

  [[noreturn]] void lose(const char* reason = nullptr) {
    DatabaseError failure = reason ? DatabaseError(Failure::Unreachable, tidied(reason))
                                   : connectionFailure(link() ? PQerrorMessage(link()) : "");
    link_.reset();
    throw failure;
  }

  std::unique_ptr<PGconn, decltype(&PQfinish)> link_{nullptr, PQfinish};
  int preparedCount_ = 0;
  Planning planning_ = Planning::Own;
  std::optional<Planning> planned_ = Planning::Own;
  std::shared_ptr<WaitBreaker> breaker_ = std::make_shared<WaitBreaker>();
  bool committing_ = false;
  std::vector<Cell> row_;
  std::exception_ptr failure_;
};

}  // namespace

void tellServerWaits(ServerWaits waits) { serverWaits() = std::move(waits); }

std::unique_ptr<Driver> openPostgres(const std::string& address, std::chrono::milliseconds lockWait) {
  return std::make_unique<PostgresDriver>(address, lockWait);
}

}  // namespace qarn1
