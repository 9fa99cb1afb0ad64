// Each group's login on PostgreSQL, where the database itself holds what the group may write.

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>
#include <tuple>

#include "host/Options.h"
#include "host/Workplace.h"
#include "host/demo/Demonstration.h"
#include "platform/classes/FileManager.h"
#include "platform/database/Database.h"
#include "suite/business/CREARVGSD.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Prices.h"
#include "suite/framework/Rights.h"
#include "suite/framework/Session.h"
#include "tests/system/Tour.h"

// POSIX leaves it to the program to declare this. runDriver passes it on, so that the child
// inherits the environment, QARN1_TEST_POSTGRES included.
extern char** environ;

namespace qarn1 {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string serverAddress() {
  const char* address = std::getenv("QARN1_TEST_POSTGRES");
  return address ? address : "";
}

// Keeps ASCII letters and digits and writes every other byte as %XX, so that a name with spaces or
// quotes survives as a parameter of a connection address: Tienda "7_1"'s becomes
// Tienda%20%227%5F1%22%27s. The bytes are read as unsigned because isalnum is undefined for
// negative values.
std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char character : text) {
    encoded += std::isalnum(character) ? std::string(1, static_cast<char>(character))
                                       : fmt::format("%{:02X}", static_cast<unsigned>(character));
  }
  return encoded;
}

/// A psql of our own: one login's connection, whose statements answer the server's complaint, or nothing.
class SqlLink {
 public:
  // PQconnectdb does not throw; the status tells whether the server let the login in. Turning a
  // refusal into an exception lets refusalOf read the server's words, as the tests of the CONNECT
  // right do.
  explicit SqlLink(const std::string& address) : link_(PQconnectdb(address.c_str()), PQfinish) {
    if (PQstatus(link_.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(link_.get()));
  }

  // Success is judged by the result's status, so a notice from the server does not count as a
  // complaint. A string of several statements runs as one implicit transaction unless it opens its
  // own: the first failure stops the rest and undoes what came before it.
  std::string run(const std::string& sql) {
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(link_.get(), sql.c_str()), PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(result.get());
  }
  /// Runs the statement and undoes it.
  std::string attempt(const std::string& sql) {
    // A statement that fails leaves the transaction aborted, and PostgreSQL then accepts nothing
    // but its end. ROLLBACK fits both outcomes, so that a permitted DELETE FROM ART still leaves
    // the articles for the next case.
    run("BEGIN");
    std::string complaint = run(sql);
    run("ROLLBACK");
    return complaint;
  }
  // Answers the first cell of the first row, so the query must yield a row. A failure comes back
  // in the same string: a comparison then shows the server's words, and a test can search them for
  // "permission denied".
  std::string value(const std::string& sql) {
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(link_.get(), sql.c_str()), PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) return PQresultErrorMessage(result.get());
    return PQgetvalue(result.get(), 0, 0);
  }

 private:
  std::unique_ptr<PGconn, decltype(&PQfinish)> link_;
};

/// A database made as the README says: by a login that may create roles but is no superuser, who then adds an
/// operator, a reader and a second administrator as docs/users.md says. Its name needs quoting, and so its roles'.
class Logins : public testing::Test {
 protected:
  // The order matters. The superuser's link makes the creator and its database, enterDemonstration
  // then opens that as the creator and fills it, and only after that can addLogin grant the roles
  // and write to KPWUSR, which must exist by then.
  void SetUp() override {
    if (serverAddress().empty()) GTEST_SKIP() << "needs QARN1_TEST_POSTGRES";
    // Globals outlive a test when one process runs several.
    GLO.clear();
    KPW.clear();
    static std::atomic<int> made;
    // In process 4242 the first test gets the database Tienda "4242_1"'s and the logins
    // dueno_4242_1, ana_4242_1, luis_4242_1 and bea_4242_1. Roles belong to the whole server, so
    // their names must differ between runs too. The logins are plain lower-case words, which can
    // stand in SQL without quotes.
    const std::string tag = fmt::format("{}_{}", getpid(), ++made);
    database_ = fmt::format("Tienda \"{}\"'s", tag);
    creator = "dueno_" + tag;
    oper = "ana_" + tag;
    cons = "luis_" + tag;
    admin = "bea_" + tag;
    server_ = std::make_unique<SqlLink>(serverAddress());
    expectDone(server_->run(fmt::format("CREATE ROLE {} LOGIN CREATEROLE", creator)));
    expectDone(server_->run(fmt::format("CREATE DATABASE {} OWNER {} TEMPLATE template0 ENCODING 'UTF8'",
                                        sqlIdentifier(database_), creator)));

    enterDemonstration(address(creator));
    creator_ = std::make_unique<SqlLink>(address(creator));
    addLogin(oper, Role::Operator, "OPER");
    addLogin(cons, Role::Reader, "CONS");
    addLogin(admin, Role::Administrator, "ADM");
  }

  // Works from the outside in: connections first, then the databases, then the roles named after
  // them, and the logins last. PostgreSQL refuses to drop a role that still owns a database or
  // holds grants in one. Complaints are ignored here, so that one failure does not stop the rest.
  void TearDown() override {
    // GoogleTest calls TearDown after a skipped SetUp too, and then there is no link and nothing
    // to drop.
    if (!server_) return;
    connection().close();
    creator_.reset();
    others_.push_back(database_);
    for (const std::string& database : others_) {
      server_->run(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", sqlIdentifier(database)));
      for (const char* suffix : {"_adm", "_oper", "_cons"}) {
        server_->run("DROP ROLE IF EXISTS " + sqlIdentifier(database + suffix));
      }
    }
    // The login ending in "_x" is made by some tests directly, not through newLogin, and so is not
    // in the list. IF EXISTS passes over it where it was not made.
    logins_.insert(logins_.end(), {oper, cons, admin, creator, database_ + "_x"});
    for (const std::string& login : logins_) server_->run("DROP ROLE IF EXISTS " + sqlIdentifier(login));
  }

  // A failed ASSERT leaves this function alone: the test is marked as failed, but its next line
  // still runs.
  static void expectDone(const std::string& complaint) { ASSERT_EQ(complaint, ""); }

  std::string address(const std::string& login) const { return addressOf(database_, login); }
  static std::string addressOf(const std::string& database, const std::string& login) {
    // The server's address may have parameters already, which decides between '?' and '&'. For
    // ana_4242_1 the result ends in &user=ana%5F4242%5F1.
    const std::string server = serverAddress();
    return fmt::format("{}{}dbname={}&user={}", server, server.find('?') == std::string::npos ? '?' : '&',
                       percentEncoded(database), percentEncoded(login));
  }

  /// Runs statements as the server's superuser, in the database given or in the maintenance one.
  void asServer(const std::string& sql, const std::string& database = "") {
    if (database.empty()) {
      expectDone(server_->run(sql));
    } else {
      // A connection cannot change its database, so this opens one for the single statement. It
      // signs in as postgres, which therefore has to be the name of a superuser there.
      expectDone(SqlLink(addressOf(database, "postgres")).run(sql));
    }
  }

  /// A login of the server, in no role of any database; dropped at the end.
  std::string newLogin(const std::string& name, const std::string& attributes = "") {
    // The creator's name carries the test's tag, so "maria" becomes maria_dueno_4242_1 and meets
    // no login of another run. A test that asks for two logins must give them different names.
    std::string login = name + "_" + creator;
    asServer(fmt::format("CREATE ROLE {} LOGIN {}", sqlIdentifier(login), attributes));
    logins_.push_back(login);
    return login;
  }

  /// Another database of the same server, without tables; dropped at the end with the roles named after it.
  std::string newDatabase(const std::string& owner, const std::string& name = "") {
    // Without a name, the databases are numbered by how many were made before: the suffix is _0,
    // then _1. The default keeps the spaces and quotes of the first database's name, so its roles
    // need quoting as well.
    std::string database = name.empty() ? fmt::format("{}_{}", database_, others_.size()) : name;
    asServer(fmt::format("CREATE DATABASE {} OWNER {} TEMPLATE template0 ENCODING 'UTF8'", sqlIdentifier(database),
                         sqlIdentifier(owner)));
    others_.push_back(database);
    return database;
  }

  /// The two lines of docs/users.md, run by the database's creator.
  void addLogin(const std::string& login, Role role, std::string_view group) {
    // Both halves are needed and must agree: the role carries the grants in the database, and the
    // row in KPWUSR names the group that signIn finds. The login is put in unquoted, which suits
    // the plain names of SetUp.
    expectDone(creator_->run(fmt::format("CREATE ROLE {} LOGIN IN ROLE {}", login, roleName(role))));
    expectDone(creator_->run(fmt::format("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ('{}', '{}')", login, group)));
  }

  /// Makes the login the process's user, as the host and the driver do at their start.
  void signInAs(const std::string& login) {
    // The process has one connection, so the earlier user's has to go first. A login can be
    // refused at either of the next two steps; when both pass, KPW.GRUPO holds its group.
    connection().close();
    openSuiteDatabase(address(login));
    signIn();
  }

  std::string database_;
  std::string creator, oper, cons, admin;
  // The link of the database's owner. Tests grant, revoke and count rows over it, apart from the
  // process's connection, so what it counts has been committed.
  std::unique_ptr<SqlLink> creator_;

 private:
  std::unique_ptr<SqlLink> server_;
  // What newDatabase and newLogin made, kept for TearDown to drop.
  std::vector<std::string> others_;
  std::vector<std::string> logins_;
};

/// What the call threw, or "nothing".
std::string refusalOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& refusal) {
    return refusal.what();
  }
  return "nothing";
}

/// The lines of the text that are SQL statements, as a script.
std::string statementsIn(const std::string& text) {
  std::istringstream lines(text);
  std::string script;
  for (std::string line; std::getline(lines, line);) {
    for (const char* verb : {"GRANT ", "REVOKE ", "ALTER ROLE ", "CREATE ROLE ", "INSERT INTO "}) {
      // Cuts the line after its first semicolon, so that words behind the statement are dropped:
      // "GRANT a TO b; y luego" gives "GRANT a TO b;". Without a semicolon, find answers npos,
      // which wraps to 0 when 1 is added, and the line adds just a line break. An indented
      // statement is not taken.
      if (line.starts_with(verb)) script += line.substr(0, line.find(';') + 1) + "\n";
    }
  }
  return script;
}

/// The tables of which the login may insert, change and delete rows, as three lists; a column's right counts.
std::string writableTables(SqlLink& link) {
  // Pairs each table with the three privileges, keeps the pairs that the link's own login holds,
  // and sorts both levels so that the text can be compared whole, as in "DELETE: art rlp; INSERT:
  // art rlp". DELETE is asked apart because PostgreSQL has no such right on a column. COALESCE
  // turns the null of a login without rights into an empty string.
  return link.value(
      "SELECT COALESCE(string_agg(privilege || ': ' || tables, '; ' ORDER BY privilege), '') FROM (SELECT privilege, "
      "string_agg(CAST(relname AS TEXT), ' ' ORDER BY relname) AS tables FROM pg_class, "
      "unnest(ARRAY['INSERT', 'UPDATE', 'DELETE']) AS privilege WHERE relnamespace = "
      "CAST(current_schema() AS regnamespace) AND relkind = 'r' AND CASE WHEN privilege = 'DELETE' THEN "
      "has_table_privilege(oid, privilege) ELSE has_any_column_privilege(oid, privilege) END "
      "GROUP BY privilege) AS lists");
}

TEST_F(Logins, EachLoginWritesWithSqlExactlyWhatItsGroupMay) {
  const std::string denied = "permission denied";
  struct Case {
    std::string login;
    const char* sql;
    bool allowed;
  };
  // Some cases work as pairs. The reader may add PLAZO for P9 but not V1, while the operator may
  // add that same V1 row: the refusal hangs on the variable in the row and on who adds it, not on
  // the table alone.
  const Case cases[] = {
      {cons, "SELECT COUNT(*) FROM ART, KPWDGR", true},
      {cons, "UPDATE ART SET DESCRIPCION = 'x'", false},
      {cons, "DELETE FROM RLP", false},
      {cons, "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE) VALUES ('Tercero', 'P9', 'PLAZO')", true},
      {cons, "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE) VALUES ('Tercero', 'P9', 'V1')", false},
      {oper, "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE) VALUES ('Tercero', 'P9', 'V1')", true},
      {cons, "UPDATE VGSD SET DATO = 'x'", false},
      // A looker adds blank values alone, which opening a record's variables prepares.
      {cons, "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, DATO) VALUES ('Articulos', 'I1', 'V1', 'Rojo')", false},
      {cons, "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, COMPLEMENTO) VALUES ('Tercero', 'P9', 'V1', 'x')",
       false},
      // Nor with a table of its own that stands for the one the check reads, or for the one it guards.
      {cons,
       "CREATE TEMP TABLE VGS AS SELECT 'Tercero' AS USO, 'V1' AS IDVARIABLE; INSERT INTO public.VGSD (USO, "
       "IDENTIFICADOR, IDVARIABLE) VALUES ('Tercero', 'P9', 'V1')",
       false},
      {cons,
       "CREATE TEMP TABLE VGSD (X INT); INSERT INTO public.VGSD (USO, IDENTIFICADOR, IDVARIABLE) VALUES ('Tercero', "
       "'P9', 'V1')",
       false},
      {cons, "LOCK TABLE RLP IN SHARE UPDATE EXCLUSIVE MODE", false},
      {cons, "DELETE FROM VGSD", false},
      {cons, "INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ('x', 'ADM')", false},
      {oper, "UPDATE ART SET DESCRIPCION = 'x'", true},
      {oper, "DELETE FROM RLP", true},
      {oper, "INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE) VALUES ('01', '01', 'Z9')", true},
      {oper, "UPDATE KPWDGR SET A_BOR = 1", false},
      {oper, "DELETE FROM KPWDUS", false},
      {oper, "INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ('x', 'ADM')", false},
      {admin, "UPDATE KPWDGR SET A_BOR = 1", true},
      {admin, "INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ('x', 'ADM')", true},
      {admin, "DELETE FROM ART", true},
  };
  std::map<std::string, std::unique_ptr<SqlLink>> links;
  for (const Case& each : cases) {
    // A login's first case finds an empty pointer here and connects; its later cases share that
    // link.
    auto& link = links[each.login];
    if (!link) link = std::make_unique<SqlLink>(address(each.login));
    const std::string complaint = link->attempt(each.sql);
    if (each.allowed) {
      EXPECT_EQ(complaint, "") << each.login << ": " << each.sql;
    } else {
      // The wording is checked, so that a statement which fails for another reason, such as a
      // misspelt column, does not pass for a refusal.
      EXPECT_THAT(complaint, HasSubstr(denied)) << each.login << ": " << each.sql;
    }
  }

  // Every table, the security ones apart, is written alike.
  const std::string everyTable = creator_->value(
      "SELECT string_agg(relname, ' ' ORDER BY relname) FROM pg_class WHERE relnamespace = "
      "CAST(current_schema() AS regnamespace) AND relkind = 'r'");
  // PostgreSQL folds unquoted names to lower case, hence the pattern "kpw" for the security
  // tables.
  const std::string businessTables = creator_->value(
      "SELECT string_agg(relname, ' ' ORDER BY relname) FROM pg_class WHERE relnamespace = "
      "CAST(current_schema() AS regnamespace) AND relkind = 'r' AND relname NOT LIKE 'kpw%'");
  // value() answers a complaint in place of a list when its query fails. Finding a known table in
  // both lists first keeps the comparisons below from resting on such a text.
  ASSERT_THAT(everyTable, HasSubstr("kpwdgr"));
  ASSERT_THAT(businessTables, HasSubstr("art"));
  EXPECT_EQ(writableTables(*links[cons]), "INSERT: vgsd");
  EXPECT_EQ(writableTables(*links[oper]), fmt::format("DELETE: {0}; INSERT: {0}; UPDATE: {0}", businessTables));
  EXPECT_EQ(writableTables(*links[admin]), fmt::format("DELETE: {0}; INSERT: {0}; UPDATE: {0}", everyTable));
}

TEST_F(Logins, EachGroupWorksThroughTheLibraryWithItsOwnGrants) {
  signInAs(admin);
  EXPECT_EQ(KPW.GRUPO.text(), "ADM");
  setGroupRights("OPER", "Qarn1:BrwETN", Rights{.change = true});  // a second administrator defines security

  signInAs(oper);
  EXPECT_EQ(groupRights("OPER", "Qarn1:BrwETN"), Rights{.change = true});
  // The operator reads the rights that the administrator stored, yet the database itself refuses
  // the change: the library passes that on as a DatabaseError.
  EXPECT_THROW(setGroupRights("OPER", "Qarn1:BrwETN", Rights{.remove = true}), DatabaseError);

  signInAs(cons);
  EXPECT_EQ(KPW.GRUPO.text(), "CONS");
  // Even a reader's look at a record prepares its blank variables. Two are added for P9, and the
  // creator's separate link sees both, so they were committed.
  EXPECT_EQ(CREARVGSD("Tercero", "P9"), 2);
  EXPECT_EQ(creator_->value("SELECT COUNT(*) FROM VGSD WHERE IDENTIFICADOR = 'P9'"), "2");
  EXPECT_THROW(connection().execute("DELETE FROM VGSD WHERE IDENTIFICADOR = 'P9'"), DatabaseError);
}

TEST_F(Logins, TheHostStartsAndWorksAsEachGroupsLogin) {
  for (const auto& [login, group, writes] :
       {std::tuple{oper, "OPER", true}, std::tuple{cons, "CONS", false}, std::tuple{admin, "ADM", true}}) {
    connection().close();
    host::Options options;
    options.database = address(login);
    options.warehouse = "01";
    const host::Workplace workplace = host::enterWorkplace(options);
    EXPECT_EQ(workplace.user, fmt::format("{} ({})", login, group));
    // The group's initial gives each login a shelf of its own, ZO, ZC and ZA, so that the count
    // below cannot find a row from an earlier turn.
    const std::string shelf = "Z" + std::string(1, group[0]);
    {
      // The block ends the driver before the rows are counted and before the next turn closes the
      // connection under it.
      WindowDriver driver;
      driver.open("BrwETN");
      EXPECT_FALSE(driver.rows("?BROWSE:1").empty()) << login;
      driver.key("Ins").keys(shelf + "\tNuevo\n");
      EXPECT_EQ(driver.message(), "") << login;
      leave(driver);
    }
    // The reader's keys raise no message either, so the absence of shelf ZC is what shows that
    // nothing was written.
    EXPECT_EQ(creator_->value(fmt::format("SELECT COUNT(*) FROM ETN WHERE ESTANTE = '{}'", shelf)), writes ? "1" : "0")
        << login;
  }
}

/// qarn1-driver, given a script; answers its status and what it wrote.
std::pair<int, std::string> runDriver(const std::string& address, const std::string& script) {
  std::string folder = std::filesystem::temp_directory_path() / "qarn1-logins-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category());
  const std::string requests = folder + "/requests";
  const std::string answers = folder + "/answers";
  // The temporary stream is closed at the end of this statement, so the whole script is in the
  // file before the child opens it. With files in place of pipes, the child cannot block on a full
  // pipe while waitpid waits for it.
  std::ofstream(requests) << script;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, requests.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order they were added: standard output must be the answers file already
  // when standard error is made a copy of it.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const char* arguments[] = {QARN1_DRIVER, "--db", address.c_str(), nullptr};
  pid_t process = 0;
  const int failure = posix_spawn(&process, QARN1_DRIVER, &files, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns its error number and need not set errno, unlike mkdtemp above.
  if (failure) throw std::system_error(failure, std::generic_category());
  int status = 0;
  waitpid(process, &status, 0);
  std::string written = (std::ostringstream() << std::ifstream(answers).rdbuf()).str();
  std::filesystem::remove_all(folder);
  // A child that a signal ended has no exit status; -1 stands for that and fails the caller's
  // comparison with 0.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, written};
}

TEST_F(Logins, TheDriverStartsAsAnyLogin) {
  // Rights that an administrator stored for a login bind it in the driver too.
  expectDone(creator_->run(fmt::format(
      "INSERT INTO KPWDUS (APLICACION, USUARIO, PROCESO, EJECUTAR, A_ADI) VALUES ('QARN', '{}', '*', 1, 1)", cons)));
  for (const std::string& login : {oper, cons, admin}) {
    const auto [status, answers] = runDriver(address(login), R"({"open": "BrwETN"})"
                                                             "\n");
    EXPECT_EQ(status, 0) << login << ": " << answers;
    EXPECT_THAT(answers, HasSubstr("\"title\":\"  Estantes\"")) << login;
  }
  // The stored row is still there, and still alone, after the reader's start.
  EXPECT_EQ(creator_->value(fmt::format("SELECT COUNT(*) FROM KPWDUS WHERE USUARIO = '{}'", cons)), "1");
}

TEST_F(Logins, ALoginWhoseGroupAndRoleDisagreeIsToldWhichToMend) {
  const std::string plain = database_ + "_x";  // a login in no role
  expectDone(creator_->run(fmt::format("CREATE ROLE {} LOGIN", sqlIdentifier(plain))));
  expectDone(creator_->run(fmt::format("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ({}, 'CONS')", sqlLiteral(plain))));
  // From here cons is in the group OPER but has the reader's role, while oper keeps the operator's
  // role under BOD, a group that has no role of its own.
  expectDone(creator_->run(fmt::format("UPDATE KPWUSR SET GRUPO = 'OPER' WHERE USUARIO = '{}'", cons)));
  expectDone(creator_->run(fmt::format("UPDATE KPWUSR SET GRUPO = 'BOD' WHERE USUARIO = '{}'", oper)));

  const std::string told = [&] {
    try {
      signInAs(cons);
    } catch (const UnknownUser& refusal) {
      return std::string(refusal.what());
    }
    return std::string("nothing");
  }();
  const std::string grant = fmt::format("GRANT {} TO {};", roleName(Role::Operator), cons);
  const std::string revoke = fmt::format("REVOKE {} FROM {};", roleName(Role::Reader), cons);
  // The message must offer both ways out: REVOKE and GRANT fit the role to the group, UPDATE fits
  // the group to the role. The test then takes the first, which leaves the group as OPER.
  EXPECT_THAT(told,
              HasSubstr(fmt::format("es del grupo OPER en KPWUSR, pero tiene el rol {}", roleName(Role::Reader))));
  EXPECT_THAT(told, HasSubstr(revoke));
  EXPECT_THAT(told, HasSubstr(grant));
  EXPECT_THAT(told, HasSubstr(fmt::format("UPDATE KPWUSR SET GRUPO = 'CONS' WHERE USUARIO = '{}';", cons)));

  // The lines given mend it, quoted as the names need.
  expectDone(creator_->run(revoke));
  expectDone(creator_->run(grant));
  signInAs(cons);
  EXPECT_EQ(KPW.GRUPO.text(), "OPER");

  try {
    signInAs(plain);
    ADD_FAILURE() << "a login without a role signed in";
  } catch (const std::runtime_error& refusal) {  // refused at the door, where only the roles connect
    const std::string mend = fmt::format("GRANT {} TO {};", sqlIdentifier(database_ + "_cons"), sqlIdentifier(plain));
    EXPECT_THAT(refusal.what(), HasSubstr(mend));
    expectDone(creator_->run(mend));
  }
  signInAs(plain);

  // Not registered, it is told to be registered in the group of its role, which then lets it in.
  expectDone(creator_->run(fmt::format("DELETE FROM KPWUSR WHERE USUARIO = {}", sqlLiteral(plain))));
  try {
    signInAs(plain);
    ADD_FAILURE() << "an unregistered login signed in";
  } catch (const UnknownUser& refusal) {
    const std::string mend = fmt::format("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ({}, 'CONS');", sqlLiteral(plain));
    EXPECT_THAT(refusal.what(), HasSubstr(mend));
    expectDone(creator_->run(mend));
  }
  signInAs(plain);
  signInAs(oper);  // a group of one's own takes any role
  EXPECT_EQ(KPW.GRUPO.text(), "BOD");
}

TEST_F(Logins, TheOwnersStartGivesBackWhatIsMissing) {
  // As after restoring a copy without its grants.
  expectDone(creator_->run(fmt::format("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM {}, {}", roleName(Role::Reader),
                                       roleName(Role::Administrator))));
  // PostgreSQL looks up rights at each statement, so this link, opened once, shows the grants as
  // they are before and after the owner's start.
  SqlLink reader(address(cons));
  // An administrator cannot give the grants back and is sent to the owner by name. The empty list
  // after it shows that the attempt restored nothing.
  EXPECT_THAT([&] { signInAs(admin); },
              testing::ThrowsMessage<UnknownUser>(HasSubstr(fmt::format("Los da su dueño, «{}»", creator))));
  EXPECT_EQ(writableTables(reader), "");

  signInAs(creator);
  EXPECT_EQ(writableTables(reader), "INSERT: vgsd");
  signInAs(admin);
}

TEST_F(Logins, TablesAreMadeOnlyByWhoeverMayCreateRoles) {
  const std::string other = database_ + "_x";
  SqlLink server(serverAddress());
  expectDone(server.run(fmt::format("CREATE ROLE {} LOGIN", sqlIdentifier(other))));
  expectDone(server.run(
      fmt::format("CREATE DATABASE {} OWNER {} TEMPLATE template0", sqlIdentifier(other), sqlIdentifier(other))));
  const std::string otherAddress =
      fmt::format("{}{}dbname={}&user={}", serverAddress(), serverAddress().find('?') == std::string::npos ? '?' : '&',
                  percentEncoded(other), percentEncoded(other));
  connection().close();
  // The owner may not create roles, and is told two remedies: have the roles made and granted to
  // it WITH ADMIN OPTION, or be given CREATEROLE.
  EXPECT_THAT([&] { openSuiteDatabase(otherAddress); },
              testing::ThrowsMessage<DatabaseError>(
                  AllOf(HasSubstr(fmt::format("TO {} WITH ADMIN OPTION;", sqlIdentifier(other))),
                        HasSubstr(fmt::format("ALTER ROLE {} CREATEROLE;", sqlIdentifier(other))))));
  connection().close();
  // The refusal has to come before the first table is made, or a half-made database would be left.
  EXPECT_EQ(SqlLink(otherAddress).value("SELECT COUNT(*) FROM pg_tables WHERE tablename = 'art'"), "0");
  // This database is not in others_, and TearDown could not drop the login "_x" while it still
  // owned one.
  server.run(fmt::format("DROP DATABASE {} WITH (FORCE)", sqlIdentifier(other)));
}

TEST_F(Logins, TheOwnersStartTakesBackWhatAnEarlierVersionGaveTheRoles) {
  // A looker could add any value, and the first stayed for good, for variables that no one defined too.
  expectDone(creator_->run(fmt::format("GRANT INSERT, UPDATE ON VGSD TO {}; DROP TRIGGER VGSD_ADDED_BY_READERS ON VGSD",
                                       roleName(Role::Reader))));
  signInAs(creator);
  SqlLink reader(address(cons));
  EXPECT_EQ(writableTables(reader), "INSERT: vgsd");
  EXPECT_THAT(reader.attempt("INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, DATO) VALUES ('Articulos', 'I1', "
                             "'V1', 'Rojo')"),
              HasSubstr("permission denied"));
  EXPECT_THAT(reader.attempt("INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE) VALUES ('Articulos', 'I1', 'V1')"),
              HasSubstr("permission denied"));
  // What looking prepares is still allowed, and counts as complete: the next start grants nothing again.
  signInAs(cons);
  EXPECT_EQ(CREARVGSD("Tercero", "P9"), 2);
  // Something has to be missing for the owner's start to grant anew. The two checks after it show
  // that ETN can be read again and that VGSD did not get its wide right back.
  expectDone(creator_->run(fmt::format("REVOKE SELECT ON ETN FROM {}", roleName(Role::Reader))));
  signInAs(creator);
  // Asks about INSERT on the whole table. The reader's right covers some columns, which is why
  // writableTables still lists vgsd while this answers false.
  EXPECT_EQ(creator_->value(fmt::format("SELECT CAST(has_table_privilege({}, 'VGSD', 'INSERT') AS TEXT)",
                                        sqlLiteral(database_ + "_cons"))),
            "false");
  EXPECT_THAT(reader.value("SELECT COUNT(*) FROM ETN"), Not(HasSubstr("permission denied")));

  // The check as it was first made asked by name who may change the table, which a temporary table answered.
  expectDone(creator_->run(
      "DROP TRIGGER VGSD_ADDED_BY_READERS ON VGSD; CREATE TRIGGER VGSD_ADDED_BY_READERS BEFORE INSERT ON VGSD FOR "
      "EACH ROW WHEN (NOT has_table_privilege('VGSD', 'UPDATE')) EXECUTE FUNCTION VGSD_ADDED_BY_READERS()"));
  signInAs(creator);
  // A session's temporary tables are found before those of the schema. Asked by name, the old
  // check would look at the reader's own VGSD, which it may change, and let the row through.
  EXPECT_THAT(reader.attempt("CREATE TEMP TABLE VGSD (X INT); INSERT INTO public.VGSD (USO, IDENTIFICADOR, "
                             "IDVARIABLE) VALUES ('Articulos', 'I1', 'V1')"),
              HasSubstr("permission denied"));
}

TEST_F(Logins, TheServersAdministratorMakesTheRolesAndTheOwnerNeedsNoOtherRight) {
  const std::string owner = newLogin("maria");
  const std::string user = newLogin("pedro");
  const std::string database = newDatabase(owner);
  const std::string adm = sqlIdentifier(database + "_adm");
  const std::string roles =
      fmt::format("{}, {}, {}", adm, sqlIdentifier(database + "_oper"), sqlIdentifier(database + "_cons"));
  asServer(fmt::format("CREATE ROLE {} NOLOGIN", adm));
  asServer(fmt::format("CREATE ROLE {} NOLOGIN", sqlIdentifier(database + "_oper")));
  asServer(fmt::format("CREATE ROLE {} NOLOGIN", sqlIdentifier(database + "_cons")));
  // ADMIN OPTION lets the owner hand these three roles on to others without CREATEROLE, which it
  // was not given.
  asServer(fmt::format("GRANT {} TO {} WITH ADMIN OPTION", roles, sqlIdentifier(owner)));

  connection().close();
  openSuiteDatabase(addressOf(database, owner), fillDemonstration);
  signIn();
  EXPECT_EQ(KPW.GRUPO.text(), "ADM");
  SqlLink byOwner(addressOf(database, owner));
  expectDone(byOwner.run(fmt::format("GRANT {} TO {}", sqlIdentifier(database + "_oper"), sqlIdentifier(user))));
  expectDone(byOwner.run(fmt::format("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ({}, 'OPER')", sqlLiteral(user))));
  connection().close();
  openSuiteDatabase(addressOf(database, user));
  signIn();
  EXPECT_EQ(KPW.GRUPO.text(), "OPER");

  // The owner reaches nothing beyond its database.
  for (const std::string& sql : {fmt::format("ALTER ROLE {} PASSWORD 'x'", oper),
                                 fmt::format("GRANT {} TO {}", sqlIdentifier(database_ + "_adm"), sqlIdentifier(owner)),
                                 fmt::format("GRANT pg_execute_server_program TO {}", sqlIdentifier(owner)),
                                 fmt::format("CREATE ROLE otro_{} LOGIN", owner)}) {
    // The server words a refusal by what is lacking, so either text will do. attempt() undoes a
    // statement that is let through, so one failure does not colour the next case.
    EXPECT_THAT(byOwner.attempt(sql), testing::ContainsRegex("permission denied|must have admin option")) << sql;
  }
}

TEST_F(Logins, RolesThatSomeoneElseMadeAreRefusedWithTheLinesThatMendThem) {
  const std::string other = newLogin("otro");
  struct Case {
    const char* suffix;
    std::string made;
    const char* told;
  };
  const Case cases[] = {
      {"_adm", "LOGIN PASSWORD 'clave'", "LOGIN"},
      {"_oper", "NOLOGIN CREATEDB BYPASSRLS", "CREATEDB, BYPASSRLS"},
      {"_cons", fmt::format("NOLOGIN IN ROLE pg_read_server_files ROLE {}", sqlIdentifier(other)),
       "tiene por miembros"},
  };
  // Each case gets a database of its own, since the role to be refused is named after it: one that
  // can log in, one with attributes, one with a membership and a member.
  for (const Case& each : cases) {
    const std::string database = newDatabase(creator);
    const std::string role = sqlIdentifier(database + each.suffix);
    asServer(fmt::format("CREATE ROLE {} {}", role, each.made));
    connection().close();
    const std::string told = refusalOf([&] { openSuiteDatabase(addressOf(database, creator)); });
    EXPECT_THAT(told, AllOf(HasSubstr(fmt::format("El rol {} ya existía", role)), HasSubstr(each.told))) << each.made;
    connection().close();
    EXPECT_EQ(SqlLink(addressOf(database, creator)).value("SELECT COUNT(*) FROM pg_tables WHERE tablename = 'art'"),
              "0");
    // The lines given mend it.
    asServer(statementsIn(told));
    openSuiteDatabase(addressOf(database, creator));
    signIn();
    connection().close();
  }

  // An owner who may not create roles is told of the one that someone else made, not asked to make it anew.
  const std::string owner = newLogin("maria");
  const std::string database = newDatabase(owner);
  const std::string role = sqlIdentifier(database + "_adm");
  asServer(fmt::format("CREATE ROLE {} LOGIN PASSWORD 'clave'", role));
  connection().close();
  EXPECT_THAT(refusalOf([&] { openSuiteDatabase(addressOf(database, owner)); }),
              AllOf(HasSubstr(fmt::format("El rol {} ya existía y tiene LOGIN", role)),
                    Not(HasSubstr(fmt::format("CREATE ROLE {}", role)))));
  // Mended by hand, the administrator's role is accepted as it is: the next refusal names the
  // other two as missing and does not ask for this one to be created.
  asServer(fmt::format("ALTER ROLE {} NOLOGIN", role));
  connection().close();
  const std::string told = refusalOf([&] { openSuiteDatabase(addressOf(database, owner)); });
  EXPECT_THAT(told, AllOf(HasSubstr(fmt::format("faltan los roles {} y {}", sqlIdentifier(database + "_oper"),
                                                sqlIdentifier(database + "_cons"))),
                          Not(HasSubstr(fmt::format("CREATE ROLE {}", role)))));
  // The lines given mend it.
  asServer(statementsIn(told));
  connection().close();
  openSuiteDatabase(addressOf(database, owner));
  signIn();
  EXPECT_EQ(KPW.GRUPO.text(), "ADM");
}

TEST_F(Logins, OnlyTheProgramsOwnTablesCountAndNoOneElseCreatesAmongThem) {
  // The copy has no grants for the roles. If it were counted among the program's tables, the
  // operator's start would find rights missing.
  expectDone(creator_->run("CREATE TABLE vgsd_base AS SELECT * FROM vgsd"));
  signInAs(oper);
  signInAs(creator);

  const std::string database = newDatabase(creator);
  // With CREATE for PUBLIC, any login could put tables and functions beside the program's. Opening
  // as the owner must take it back, which the query for the reader's role shows.
  asServer("GRANT CREATE ON SCHEMA public TO PUBLIC", database);
  connection().close();
  openSuiteDatabase(addressOf(database, creator));
  EXPECT_EQ(SqlLink(addressOf(database, creator))
                .value(fmt::format("SELECT CAST(has_schema_privilege({}, 'public', 'CREATE') AS TEXT)",
                                   sqlLiteral(database + "_cons"))),
            "false");
}

TEST_F(Logins, OnlyTheDatabasesRolesConnectAndALookerHoldsUpNoWriter) {
  const std::string stranger = newLogin("extrano");
  // The server itself turns the login away, in its own words. Through the library, below, the same
  // refusal arrives in Spanish with the GRANT that mends it.
  EXPECT_THAT(refusalOf([&] { SqlLink{address(stranger)}; }), HasSubstr("CONNECT"));
  connection().close();
  const std::string told = refusalOf([&] { openSuiteDatabase(address(stranger)); });
  EXPECT_THAT(told, AllOf(HasSubstr("no puede conectarse"),
                          HasSubstr(fmt::format("GRANT {} TO {};", sqlIdentifier(database_ + "_oper"), stranger))));

  // As an earlier version numbered rows: the owner's start makes that anew.
  expectDone(creator_->run(
      "CREATE OR REPLACE FUNCTION RLP_NEXT_CNSRLP() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM "
      "pg_advisory_xact_lock(hashtextextended('RLP', 0)); NEW.CNSRLP := (SELECT GREATEST(MAX(CNSRLP), 0) + 1 FROM "
      "RLP); RETURN NEW; END $$"));
  signInAs(creator);

  // Every lock that numbers rows, taken by a looker.
  SqlLink looker(address(cons));
  expectDone(
      looker.run("SELECT pg_advisory_lock(hashtextextended('RLP', 0)), pg_advisory_lock(hashtextextended('LIV', 0)), "
                 "pg_advisory_lock(hashtextextended('roles', 0))"));
  // The looker now holds session locks, which last as long as its link, and an open transaction
  // that has read RLP. Neither is released before the test ends, so the writers and the owner's
  // start have to get by beside them.
  expectDone(looker.run("BEGIN"));
  expectDone(looker.run("SELECT COUNT(*) FROM RLP"));
  SqlLink writer(address(oper));
  // Turns a wait for the looker into an error after a second; without it a blocked insert would
  // hang the test.
  expectDone(writer.run("SET lock_timeout = '1s'"));
  expectDone(writer.run("INSERT INTO RLP (CNSRLP, LISTA_PRECIOS, IDENTIFICADOR) VALUES (0, 'L9', 'Z1')"));
  signInAs(oper);
  RLP.clear();
  RLP.LISTA_PRECIOS = "L9";
  RLP.IDENTIFICADOR = "Z2";
  EXPECT_EQ(Access(RLP).Insert(), Level::Benign);
  // One row came through plain SQL with number 0 and one through the library. Two distinct numbers
  // show that the database numbered them apart, with the looker's locks still held.
  EXPECT_EQ(writer.value("SELECT COUNT(DISTINCT CNSRLP) FROM RLP WHERE LISTA_PRECIOS = 'L9'"), "2");

  // Nor the owner's start, which gives back a grant that is missing, and without which the looker's group is refused.
  expectDone(creator_->run(fmt::format("REVOKE SELECT ON ETN FROM {}", roleName(Role::Reader))));
  EXPECT_EQ(refusalOf([&] { signInAs(creator); }), "nothing");
  signInAs(cons);
}

TEST_F(Logins, TheOwnerOfARestoredCopyIsToldWhoElseWritesIt) {
  const std::string old = newLogin("viejo_oper");
  expectDone(
      creator_->run(fmt::format("GRANT INSERT, UPDATE ON ART TO {}; GRANT UPDATE (DATO) ON VGSD TO PUBLIC", old)));
  signInAs(oper);  // others are not told what they cannot mend
  const std::string told = refusalOf([&] { signInAs(creator); });
  EXPECT_THAT(told, AllOf(HasSubstr(old), HasSubstr("PUBLIC"), HasSubstr("REVOKE")));
  // The creator can run the lines itself: it owns the table and gave the grants.
  expectDone(creator_->run(statementsIn(told)));
  signInAs(creator);
  // The lines took away grants, not the login, whose role can still be assumed.
  EXPECT_THAT(SqlLink(serverAddress()).run(fmt::format("SET ROLE {}", old)), "");
}

TEST_F(Logins, ALoginWithGrantsOfItsOwnIsToldTheLinesThatTakeThemAway) {
  expectDone(
      creator_->run(fmt::format("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO {}", oper)));
  const std::string told = refusalOf([&] { signInAs(oper); });
  EXPECT_THAT(told, HasSubstr(fmt::format("FROM {};", oper)));
  // The library refuses the login while its own grants still reach the security tables through
  // plain SQL. The same statement is denied once the lines have run, which shows that the role
  // alone does not allow it.
  EXPECT_EQ(
      SqlLink(address(oper)).attempt("INSERT INTO KPWDUS (APLICACION, USUARIO, PROCESO) VALUES ('QARN', 'x', '*')"),
      "");
  expectDone(creator_->run(statementsIn(told)));
  signInAs(oper);
  EXPECT_THAT(
      SqlLink(address(oper)).attempt("INSERT INTO KPWDUS (APLICACION, USUARIO, PROCESO) VALUES ('QARN', 'x', '*')"),
      HasSubstr("permission denied"));

  // Of a database from an earlier version, where any login connected and each had its own grants: one without a
  // role is told the role of its group, and the lines together.
  const std::string plain = newLogin("viejo");
  // Opens the door again for a login without a role, so that the refusal below is about its grants
  // and its group rather than about connecting.
  asServer(fmt::format("GRANT CONNECT ON DATABASE {} TO PUBLIC", sqlIdentifier(database_)));
  expectDone(creator_->run(fmt::format(
      "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO {0}; INSERT INTO KPWUSR (USUARIO, "
      "GRUPO) VALUES ({1}, 'OPER')",
      sqlIdentifier(plain), sqlLiteral(plain))));
  const std::string toldPlain = refusalOf([&] { signInAs(plain); });
  EXPECT_THAT(toldPlain, AllOf(HasSubstr(fmt::format("GRANT {} TO {};", roleName(Role::Operator), plain)),
                               HasSubstr(fmt::format("FROM {};", plain)), Not(HasSubstr(roleName(Role::Reader)))));
  expectDone(creator_->run(statementsIn(toldPlain)));
  signInAs(plain);
  EXPECT_EQ(KPW.GRUPO.text(), "OPER");
  signInAs(creator);  // gives the door back to the roles alone
  // A login made after the owner's start, without a role, is refused by the server: CONNECT has
  // been taken from PUBLIC again.
  EXPECT_THAT(refusalOf([&] { SqlLink{address(newLogin("otro"))}; }), HasSubstr("CONNECT"));
}

TEST_F(Logins, RefusalsAreToldInSpanishWithWhatToDo) {
  signInAs(cons);
  EXPECT_THAT(refusalOf([] { connection().execute("UPDATE ETN SET DESCRIPCION = 'x'"); }),
              AllOf(HasSubstr("la tabla ETN"), Not(HasSubstr("permission denied"))));

  SqlLink holder(address(oper));
  // The open transaction keeps the rows of ETN locked until the ROLLBACK below.
  expectDone(holder.run("BEGIN"));
  expectDone(holder.run("UPDATE ETN SET DESCRIPCION = 'y'"));
  signInAs(admin);
  // Connects anew with a wait of 200 ms for locks, so that the refusal comes soon.
  useDatabase(address(admin), std::chrono::milliseconds(200));
  EXPECT_THAT(refusalOf([] { connection().execute("UPDATE ETN SET DESCRIPCION = 'x'"); }),
              AllOf(HasSubstr("bloqueada por otro usuario"), Not(HasSubstr("lock timeout"))));
  expectDone(holder.run("ROLLBACK"));

  // With NOINHERIT a login is still a member of its role but does not use the role's grants by
  // itself, so membership alone is not enough to sign in.
  expectDone(creator_->run(fmt::format("ALTER ROLE {} NOINHERIT", oper)));
  EXPECT_THAT(refusalOf([&] { signInAs(oper); }),
              AllOf(HasSubstr("NOINHERIT"), HasSubstr(fmt::format("ALTER ROLE {} INHERIT;", oper))));

  // PostgreSQL reserves the prefix "pg_" for its own roles but allows it for a database. The
  // refusal therefore concerns the roles that would be named after this one.
  const std::string reserved = newDatabase(creator, "pg_" + creator);
  connection().close();
  EXPECT_THAT(refusalOf([&] { openSuiteDatabase(addressOf(reserved, creator)); }),
              AllOf(HasSubstr("pg_"), Not(HasSubstr("is reserved"))));

  // A new database lets any login connect by default, so cons gets in and is refused for another
  // reason: there are no tables yet, and making them is left to the owner.
  const std::string empty = newDatabase(creator);
  connection().close();
  EXPECT_THAT(refusalOf([&] { openSuiteDatabase(addressOf(empty, cons)); }),
              AllOf(HasSubstr("las crea su dueño"), Not(HasSubstr("permission denied"))));
}

}  // namespace
}  // namespace qarn1
