/*
 * Runs the driver as a separate process, kills it in the middle of a write, and checks what the
 * database kept. A trigger stalls the chosen write, the test polls until the stall shows from
 * outside, and the process is killed when its DriverProcess leaves scope. The stall is then
 * removed, so that the same script can run to its end and show that the work can be completed
 * afterwards. One test kills after a delay instead, and the last checks how long given rights
 * hold.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/database/Database.h"
#include "tests/faults/BatchFixture.h"

namespace qarn1 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// qarn1-driver, working through a script.
class DriverProcess {
 public:
  DriverProcess(const TestDatabase& database, std::string_view script) : answers_(database.folder() + "/answers") {
    const std::string requests = database.folder() + "/requests";
    // The temporary stream closes at the end of this statement, so the whole script is on file
    // before the child opens it.
    std::ofstream(requests) << script;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, requests.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, answers_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A killed process leaves its temporary files behind.
    const std::string temporary = "TMPDIR=" + database.folder();
    // env sets TMPDIR and then replaces itself with the driver, so id_ is the driver's own process
    // and the kill reaches it.
    const char* arguments[] = {"env", temporary.c_str(), QARN1_DRIVER, "--db", database.address().c_str(), nullptr};
    const int failure = posix_spawnp(&id_, arguments[0], &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error instead of setting errno. Throwing from the constructor also
    // means that the destructor never runs with id_ still 0, which kill would take for the test's
    // whole process group.
    if (failure) throw std::system_error(failure, std::generic_category());
  }
  // A copy would kill and reap the same process a second time.
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // SIGKILL cannot be caught, so the driver gets no chance to roll back or close anything. The
  // blocking waitpid makes sure that it is gone before the caller looks at the database.
  ~DriverProcess() {
    if (hasEnded()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  // A process can be reaped once only, so ended_ remembers it: a later waitpid would fail, and the
  // id may by then belong to another process. With WNOHANG, waitpid returns 0 while the child
  // still runs.
  bool hasEnded() { return ended_ = ended_ || waitpid(id_, &status_, WNOHANG) == id_; }
  // The raw wait status, valid once hasEnded() has returned true. 0 means a normal exit with code
  // 0; a signal or another exit code gives something else.
  int status() const { return status_; }
  std::string answers() const { return (std::ostringstream() << std::ifstream(answers_).rdbuf()).str(); }
  // Counts line ends, so an answer that is only partly written does not count yet.
  long answered() const { return std::ranges::count(answers(), '\n'); }

 private:
  std::string answers_;
  pid_t id_ = 0;
  int status_ = 0;
  bool ended_ = false;
};

/// The test's own time limit ends a wait that is in vain.
void await(const std::function<bool()>& condition) {
  while (!condition()) std::this_thread::sleep_for(10ms);
}

class KilledProcess : public BatchFixture {
 protected:
  /// Runs the script as far as that write ("INSERT", "ART", "NEW.ARTICULO = 'C'"), and kills the process there.
  void killAt(std::string_view write, std::string_view table, std::string_view row, std::string_view script) {
    // Only the head of the statement; the stall functions append the body. With "INSERT", "DES"
    // and "NEW.DESCRIP = 3" it stalls the insert of description 3 and lets other rows pass.
    const std::string trigger =
        fmt::format("CREATE TRIGGER STALL BEFORE {} ON {} FOR EACH ROW WHEN ({})", write, table, row);
    isSqlite() ? stallSqlite(trigger) : stallPostgres(trigger);
    {
      DriverProcess victim(database, script);
      await([&] { return victim.hasEnded() || isStalled(); });
      // A fatal assertion leaves only this function, so callers wrap it in
      // ASSERT_NO_FATAL_FAILURE. If the script ended by itself, the write was never reached and
      // the checks that follow would prove nothing.
      ASSERT_FALSE(victim.hasEnded()) << victim.answers();
    }
    if (isSqlite()) {
      EXPECT_EQ(queryValue("PRAGMA integrity_check"), "ok");
      sql("DROP TRIGGER STALL");
      sql("DROP TABLE BALLAST");
    } else {
      // Must come before the DROP: the server's side of the dead client loops for as long as GATE
      // has a row. CASCADE takes the trigger along with the function.
      sql("DELETE FROM GATE");
      sql("DROP FUNCTION STALL CASCADE");  // waits until the server has done with what the dead client sent
      sql("DROP TABLE GATE");
    }
  }

  /// Runs the script until it has answered so many requests, and kills the process that long after.
  void killAfter(long answered, std::chrono::microseconds delay, std::string_view script) {
    // The process is killed on return, when victim is destroyed.
    DriverProcess victim(database, script);
    await([&] { return victim.hasEnded() || victim.answered() >= answered; });
    std::this_thread::sleep_for(delay);
  }

  /// Items of warehouse 01 with their alternate description 01, where they have one.
  TextRows itemsWithDescriptions() {
    // DESCRIP = 1 stands in the join, not in WHERE, so that an item without that description still
    // gives a row.
    return query(
        "SELECT ART.ARTICULO, ART.DESCRIPCION, RDC.DESCRIPCION FROM ART LEFT JOIN RDC ON RDC.COMPANIA = ART.COMPANIA "
        "AND RDC.BODEGA = ART.BODEGA AND RDC.ARTICULO = ART.ARTICULO AND RDC.DESCRIP = 1 WHERE ART.BODEGA = '01' "
        "ORDER BY 1");
  }

  void runToItsEnd(std::string_view script) {
    DriverProcess process(database, script);
    await([&] { return process.hasEnded(); });
    EXPECT_EQ(process.status(), 0) << process.answers();
  }

 private:
  static constexpr std::uintmax_t kMegabyte = 1 << 20;

  /// The trigger writes more than the cache holds, and then never ends. So the log's size tells that it was reached,
  /// and the unfinished transaction is on the disk.
  void stallSqlite(const std::string& trigger) {
    sql("CREATE TABLE BALLAST (BYTES)");
    // UNION ALL repeats the row 1 for ever, where UNION would drop the duplicate and end. COUNT(*)
    // has to read all rows, so the statement never finishes.
    sql(fmt::format(
        "{} BEGIN INSERT INTO BALLAST VALUES (zeroblob({})); SELECT COUNT(*) FROM "
        "(WITH RECURSIVE ENDLESS (I) AS (SELECT 1 UNION ALL SELECT I FROM ENDLESS) SELECT I FROM ENDLESS); END",
        trigger, 48 * kMegabyte));
    connection().close();  // empties the log, and leaves its recovery to the next connection
  }

  void stallPostgres(const std::string& trigger) {
    useDatabase(database.address(), 100s);
    sql("CREATE TABLE GATE AS SELECT 1 AS SHUT");
    // The sleep is also the signal that isStalled() looks for. NEW is returned so that the write
    // can go on once the gate is open.
    sql("CREATE FUNCTION STALL() RETURNS TRIGGER LANGUAGE plpgsql AS "
        "'BEGIN WHILE EXISTS (SELECT FROM GATE) LOOP PERFORM pg_sleep(0.05); END LOOP; RETURN NEW; END'");
    sql(trigger + " EXECUTE FUNCTION STALL()");
  }

  bool isStalled() {
    if (!isSqlite()) {
      return !query("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() AND wait_event = 'PgSleep'")
                  .empty();
    }
    // Until the driver has opened the database there may be no log; the error code turns that into
    // "not yet" instead of an exception. The 48 MB blob takes the log well past the 8 MB limit.
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(database.address() + "-wal", missing);
    return !missing && size > 8 * kMegabyte;
  }
};
INSTANTIATE_TEST_SUITE_P(, KilledProcess, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(KilledProcess, ASecondRunCompletesADuplication) {
  constexpr std::string_view script = R"(
      {"set": {"GLO:COPIA": "ART"}}
      {"open": "WinDupaBDG"}
      {"type": "?GLO:BODEGA_C", "text": "02"}
      {"press": "?Button1"})";
  // The items were copied before the stall and stay. The second run therefore meets them in
  // warehouse 02 and must add the missing descriptions without doubling anything.
  ASSERT_NO_FATAL_FAILURE(killAt("INSERT", "DES", "NEW.DESCRIP = 3", script));
  EXPECT_THAT(copies("ARTICULO", "ART"), ElementsAre("A", "B", "C", "D"));
  EXPECT_THAT(copies("DESCRIP", "DES"), testing::Not(testing::Contains("3")));

  runToItsEnd(script);
  EXPECT_THAT(copies("ARTICULO", "ART"), ElementsAre("A", "B", "C", "D"));
  EXPECT_THAT(copies("DESCRIP", "DES"), ElementsAre("1", "2", "3", "4"));
}

TEST_P(KilledProcess, APriceChangeIsAllOrNothing) {
  constexpr std::string_view script = R"(
      {"open": "WinChgRLP"}
      {"choose": "?GLO:VARIA", "index": 1}
      {"choose": "?GLO:TIPO_CANT", "index": 1}
      {"type": "?GLO:CANTIDAD", "text": "5"}
      {"type": "?LOC:DESDE", "text": "A"}
      {"type": "?LOC:HASTA", "text": "D"}
      {"press": "?Button3"})";
  ASSERT_NO_FATAL_FAILURE(killAt("UPDATE", "RLP", "NEW.CODIGO_ITEM = 'C'", script));
  // The stall is at item C, so a price that was written before it must have been rolled back.
  EXPECT_THAT(prices(), ElementsAre("100", "100", "100", "100"));

  runToItsEnd(script);
  EXPECT_THAT(prices(), ElementsAre("105", "105", "105", "105"));
}

TEST_P(KilledProcess, ALotMoveIsAllOrNothing) {
  constexpr std::string_view script = R"(
      {"clock": "2025-03-07"}
      {"open": "BrwARTLLIV"}
      {"type": "?GLO:ARTICULO", "text": "A"}
      {"press": "?Change:3"}
      {"type": "?LIV:NROLOTE", "text": "N"}
      {"type": "?SAIL:EXIST", "text": "3"}
      {"press": "?OK"})";
  const auto everything = [&] {
    std::vector<TextRows> tables;
    for (const std::string table : {"LIV", "ARTL", "SAI", "SAIL", "MVM"})
      tables.push_back(query("SELECT * FROM " + table));
    return tables;
  };
  const auto before = everything();
  ASSERT_NO_FATAL_FAILURE(killAt("INSERT", "ARTL", "NEW.LOTENROINTERNO = 'X#2'", script));  // the move's last write
  EXPECT_EQ(everything(), before);

  runToItsEnd(script);
  // Lot X#1 held 15; the script leaves 3 there, and the other 12 go to the new lot.
  EXPECT_EQ(lotBalances(), (TextRows{{"X#1", "3"}, {"X#2", "12"}}));
}

constexpr std::string_view kNewItem = R"(
    {"open": "BrwART"}
    {"press": "?Insert:3"}
    {"type": "?ART:ARTICULO", "text": "E"}
    {"type": "?ART:DESCRIPCION", "text": "Nueva"}
    {"press": "?OK"})";

constexpr std::string_view kNewDescription = R"(
    {"open": "BrwART"}
    {"press": "?Change:3"}
    {"type": "?ART:DESCRIPCION", "text": "Nueva"}
    {"press": "?OK"})";

// Each write of a save is the last that the process makes: the item and its description are kept or lost together.
TEST_P(KilledProcess, AnItemIsSavedWithItsDescriptionOrNotAtAll) {
  struct Case {
    std::string_view script;
    std::string_view write;
    std::string_view table;
    std::string_view row;
  };
  const Case cases[] = {
      {kNewItem, "INSERT", "RDC", "NEW.ARTICULO = 'E'"},
      {kNewItem, "INSERT", "DES", "NEW.DESCRIP = 1"},
      {kNewDescription, "UPDATE", "RDC", "NEW.ARTICULO = 'A'"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.row);
    // Each case ends with a completed save, so the rows are reset first. Description 1 is removed
    // from DES so that the save has to insert it.
    sql("DELETE FROM ART WHERE ARTICULO = 'E'");
    sql("DELETE FROM RDC");
    sql("UPDATE ART SET DESCRIPCION = 'Vieja' WHERE ARTICULO = 'A'");
    sql("INSERT INTO RDC (COMPANIA, BODEGA, ARTICULO, DESCRIP, DESCRIPCION) VALUES ('01', '01', 'A', 1, 'Vieja')");
    sql("DELETE FROM DES WHERE DESCRIP = 1");
    const TextRows before = itemsWithDescriptions();
    ASSERT_NO_FATAL_FAILURE(killAt(each.write, each.table, each.row, each.script));
    EXPECT_EQ(itemsWithDescriptions(), before);
    EXPECT_THAT(queryColumn("SELECT DESCRIP FROM DES WHERE BODEGA = '01' ORDER BY 1"), ElementsAre("2", "3", "4"));

    runToItsEnd(each.script);
    const TextRows after = itemsWithDescriptions();
    EXPECT_THAT(after, testing::Contains(ElementsAre(each.script == kNewItem ? "E" : "A", "Nueva", "Nueva")));
    EXPECT_THAT(queryColumn("SELECT DESCRIP FROM DES WHERE BODEGA = '01' ORDER BY 1"), ElementsAre("1", "2", "3", "4"));
  }
}

// Killed at any moment after "Aceptar", the new item is there with its description, or neither is.
TEST_P(KilledProcess, AnItemKilledAtAnyMomentOfItsSaveIsWholeOrAbsent) {
  // Steps of 500 microseconds, from 0 to 12 milliseconds: a tenth of 5 waits 500.
  for (int tenth = 0; tenth <= 120; tenth += 5) {
    SCOPED_TRACE(tenth);
    sql("DELETE FROM ART WHERE ARTICULO = 'E'");
    sql("DELETE FROM RDC");
    // The fourth answer is that of the last field typed, so the delay starts about when "?OK" is
    // pressed.
    killAfter(4, std::chrono::microseconds(tenth * 100), kNewItem);
    const TextRows items = itemsWithDescriptions();
    // The rows are sorted by item, so a saved E comes last; otherwise D does. An E without its
    // description fails both conditions.
    const bool whole = items.back() == Texts{"E", "Nueva", "Nueva"};
    EXPECT_TRUE(whole || items.back()[0] == "D") << testing::PrintToString(items);
  }
}

/// The driver works on a user's own database: what it is told of rights holds for its run alone.
class DriverRun : public WindowTestOnEachDatabase {};
INSTANTIATE_TEST_SUITE_P(, DriverRun, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(DriverRun, ItsRightsAreItsRunsAloneAndAWindowTheyRefuseSaysWhy) {
  sql("INSERT INTO KPWDUS (APLICACION, USUARIO, PROCESO, EJECUTAR) VALUES ('QARN', " +
      sqlLiteral(connection().loginName()) + ", 'Qarn1:BrwETN', 0)");
  const TextRows stored = query("SELECT * FROM KPWDUS");
  DriverProcess process(database, R"({"get": ["GLO:BODEGA"]}
      {"open": "BrwETN"}
      {"rights": [0, 0, 0, 1]}
      {"open": "BrwETN"}
      {"key": "Escape"}
      {"rights": null}
      {"open": "BrwETN"})");
  await([&] { return process.hasEnded(); });
  std::vector<std::string> answers;
  std::istringstream lines(process.answers());
  for (std::string line; std::getline(lines, line);) answers.push_back(line);
  // Fatal, because the checks below index the answers: one for each of the seven requests.
  ASSERT_EQ(answers.size(), 7) << process.answers();

  EXPECT_THAT(answers[0], HasSubstr(R"("response":null)")) << "no procedure has returned";
  // Answers 1 and 6 are the openings under the stored rights, before any were given and after null
  // took them back. Answer 3 is the one under the given rights.
  for (const std::size_t refused : {1, 6}) {
    EXPECT_THAT(answers[refused], HasSubstr(R"("windows":[])"));
    EXPECT_THAT(answers[refused], HasSubstr("may not open BrwETN")) << "its stored rights refuse it";
  }
  EXPECT_THAT(answers[3], HasSubstr(R"("windows":["Qarn1:BrwETN"])"));
  EXPECT_EQ(query("SELECT * FROM KPWDUS"), stored);
}

}  // namespace
}  // namespace qarn1
