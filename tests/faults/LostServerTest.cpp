/*
 * Checks what open windows do when their PostgreSQL server is stopped, goes silent or comes back.
 * The fixture drives a throw-away server through controlServer, and two tests stop the whole
 * server while the third freezes just the process behind the windows' connection. Each test then
 * acts through the driver, looks at the message shown and, once the server answers again, reads
 * the table or the list to see what was really stored. The server's directory is the shared state:
 * it is empty until the server has been created, and every later action is run on it.
 */
#include <fmt/format.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/database/Database.h"
#include "platform/window/Station.h"
#include "tests/driver/Suite.h"
#include "tests/faults/ServerControl.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The suite on a PostgreSQL server of its own, which the test may stop as a crash would.
class LostServer : public WindowTest {
 protected:
  // The order matters: "create" runs while directory_ is still empty and its printed line becomes
  // directory_, which "start" and "address" then need.
  void SetUp() override {
    // control_ is null when the variable is not set. The skip leaves SetUp here, before there is a
    // directory.
    if (!control_) GTEST_SKIP() << "needs scripts/with-postgres";
    directory_ = server("create");
    server("start");
    enterSuite(server("address"));
    sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE, DESCRIPCION) VALUES ('01', '01', 'A1', 'Jarabes')");
  }

  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when there is no server to destroy.
    if (!directory_.empty()) server("destroy");
  }

  /// Answers the first line that the action prints.
  std::string server(std::string_view action) { return controlServer(action, directory_); }

  /// Lets pass the message, which must be one only.
  void expectToBeTold() {
    // Answering the first message must bring up no second one, so the text after the answer has to
    // be empty.
    EXPECT_THAT(driver.message(), HasSubstr("conexión"));
    EXPECT_EQ(driver.answer().message(), "");
  }

  /// The server's process that serves the windows' thread.
  pid_t backendOfTheWindows() {
    // Asked through driver.run because connection() here on the test's own thread would name
    // another backend.
    pid_t backend = 0;
    driver.run(
        [&] { backend = static_cast<pid_t>(connection().query("SELECT pg_backend_pid()").at(0).at(0).integer()); });
    return backend;
  }

  TextRows shelves() {
    connection().close();  // the test's own connection may have gone with the server too
    return query("SELECT ESTANTE, DESCRIPCION FROM ETN ORDER BY 1");
  }

 private:
  // Read as each fixture is built, so it is set before SetUp looks at it.
  const char* control_ = std::getenv("QARN1_TEST_POSTGRES_CONTROL");
  std::string directory_;
};

TEST_F(LostServer, AFormKeepsWhatWasTypedAndSavesItOnceTheServerIsBack) {
  driver.open("BrwETN");
  TextRows saved = shelves();
  // The first pass inserts B2; the second opens that same row, still highlighted, and changes its
  // description from "Cápsulas" to "Vacunas".
  for (const bool inserting : {true, false}) {
    SCOPED_TRACE(inserting ? "inserting" : "changing");
    inserting ? driver.key("Ins").keys("B2\t") : driver.key("Enter");
    const std::string text = inserting ? "Cápsulas" : "Vacunas";
    driver.type("?ETN:DESCRIPCION", text);

    server("stop");
    for (int attempt = 0; attempt < 2; ++attempt) {  // the connection breaks, and then none can be made
      driver.press("?OK");
      expectToBeTold();
      EXPECT_EQ(driver.text("?ETN:DESCRIPCION"), text);
    }

    server("start");
    // The two refused attempts must have left the table as it was. The same form, never reopened,
    // then saves on the next press.
    EXPECT_EQ(shelves(), saved);
    EXPECT_EQ(driver.press("?OK").message(), "");
    // Also what the next pass expects to find before its own save.
    saved = {{"A1", "Jarabes"}, {"B2", text}};
    EXPECT_EQ(shelves(), saved);
    EXPECT_EQ(driver.rows("?BROWSE:1"), saved);
  }
}

TEST_F(LostServer, AWaitForASilentServerIsGivenUpAtOnceSavingNothingAndKeepingTheKeysTypedMeanwhile) {
  using namespace std::chrono_literals;
  // "Esc" is also compared by name further down, so renaming it here would drop the check of the
  // typed keys.
  const std::pair<std::string, std::function<void()>> ways[] = {{"Esc", [&] { driver.key("Esc"); }},
                                                                {"Salir", [&] { driver.press("?Cancel"); }},
                                                                {"close box", [&] { driver.close(); }}};
  driver.open("BrwETN").key("Enter");
  for (const auto& [way, giveUp] : ways) {
    SCOPED_TRACE(way);
    driver.type("?ETN:DESCRIPCION", "Vacunas");
    // Asked before the process is frozen, as it has to answer this itself, and again on each pass
    // in case giving up the wait changed the connection.
    const pid_t backend = backendOfTheWindows();
    // SIGSTOP leaves the connection open but mute: the save gets neither an answer nor an error,
    // unlike after server("stop").
    ASSERT_EQ(kill(backend, SIGSTOP), 0);
    // The save cannot end while the backend is frozen, so the test goes on as soon as the notice
    // naming Esc appears.
    driver.focusOn("?ETN:DESCRIPCION").keysAhead("\n");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.notice().find("Esc") != std::string::npos; }));
    // Typed during the wait. After Esc these keys must turn up in the field; the other two ways
    // are not checked for them.
    driver.keysAhead("Sueros");

    const auto start = std::chrono::steady_clock::now();
    giveUp();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_THAT(driver.message(),
                HasSubstr("Se dejó de esperar al servidor. La operación se canceló y no se guardó nada."));
    driver.answer();
    EXPECT_EQ(driver.top(), "Qarn1:FrmETN");
    if (way == "Esc") {
      EXPECT_THAT(driver.text("?ETN:DESCRIPCION"), HasSubstr("Sueros"));
    }

    // Woken before the table is read, so that the backend can act on whatever it had already been
    // sent. The row must still say "Jarabes".
    ASSERT_EQ(kill(backend, SIGCONT), 0);
    EXPECT_EQ(shelves(), (TextRows{{"A1", "Jarabes"}}));
  }

  // The main window's "Salir" closes everything, and gives up the wait first.
  const pid_t backend = backendOfTheWindows();
  ASSERT_EQ(kill(backend, SIGSTOP), 0);
  driver.pressAhead("?OK");
  ASSERT_TRUE(driver.waitUntil([&] { return driver.notice().find("Esc") != std::string::npos; }));
  // The second covers the whole closing: giving up the wait and taking down the form, the list and
  // whatever else is open.
  const auto start = std::chrono::steady_clock::now();
  Station::closeAll();
  EXPECT_TRUE(driver.waitUntil([&] { return driver.windows().empty(); }));
  Station::closeAll(false);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  ASSERT_EQ(kill(backend, SIGCONT), 0);
  EXPECT_EQ(shelves(), (TextRows{{"A1", "Jarabes"}}));
}

TEST_F(LostServer, WindowsCanBeLeftWithoutItAndNoneOpensInSilence) {
  driver.open("BrwETN").key("Enter").type("?ETN:DESCRIPCION", "Vacunas");
  server("stop");
  // Both outcomes pass: no message, or a single one about the connection.
  if (!driver.press("?Cancel").message().empty()) expectToBeTold();  // the list reads its page again
  EXPECT_EQ(driver.top(), "Qarn1:BrwETN");
  driver.key("Enter");
  expectToBeTold();
  // One close leaves no window, so the form that Enter asked for did not stay open.
  EXPECT_THAT(driver.close().windows(), IsEmpty());

  driver.open("BrwETN");
  expectToBeTold();
  EXPECT_THAT(driver.windows(), IsEmpty());

  server("start");
  // The test does nothing to reconnect the windows; opening the list has to be enough.
  EXPECT_THAT(driver.open("BrwETN").rows("?BROWSE:1"), ElementsAre(Texts{"A1", "Jarabes"}));
}

}  // namespace
}  // namespace qarn1
