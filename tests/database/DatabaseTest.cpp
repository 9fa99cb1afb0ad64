#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/database/Driver.h"
#include "tests/database/Shop.h"

namespace qarn1::shop {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Property;
using testing::Throws;

std::string contentsOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class DatabaseTest : public ShopTest {};
INSTANTIATE_TEST_SUITE_P(, DatabaseTest, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(DatabaseTest, TablesAreCreatedWholeAndOnceEvenByTwoUsers) {
  const TestDatabase empty(GetParam());
  EXPECT_EQ(failureOf([] { createShop([] { throw DatabaseError(Failure::Storage); }); }), Failure::Storage);

  const auto open = [] { createShop([] { add(ORD, {}); }); };
  auto other = asAnotherUser(open);
  open();
  other.get();
  EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM ORD"), "1");
}

TEST_P(DatabaseTest, OtherColumnsAreRefusedByName) {
  connection().execute("ALTER TABLE ORD RENAME COLUMN STATE TO OTHER");
  EXPECT_THAT([] { createShop(); }, testing::ThrowsMessage<DatabaseError>(HasSubstr("Tabla ORD, columna 4")));
}

TEST_P(DatabaseTest, AnInnerTransactionIsUndoneAlone) {
  Transaction outer;
  add(SHL, {"A"});
  {
    const Transaction undone;
    add(SHL, {"B"});
    Transaction innermost;
    add(SHL, {"C"});
    innermost.commit();
  }
  add(SHL, {"D"});
  outer.commit();
  EXPECT_EQ(rowsOf("SELECT CODE FROM SHL ORDER BY CODE"), "A D");
}

TEST_P(DatabaseTest, ATransactionThatTheDatabaseGaveUpWritesNothingMore) {
  Transaction transaction;
  add(SHL, {"A"});
  if (GetParam() == Backend::Postgres) {
    EXPECT_EQ(failureOf([] { connection().execute("SELECT pg_terminate_backend(pg_backend_pid())"); }),
              Failure::Unreachable);
  } else {
    connection().execute("PRAGMA max_page_count = 1");  // A full disk.
    EXPECT_EQ(failureOf([] { connection().execute("INSERT INTO SHL (NAME) VALUES (?)", {std::string(99'999, 'x')}); }),
              Failure::Storage);
  }
  EXPECT_EQ(add(SHL, {"B"}), Level::Fatal);
  EXPECT_THROW(transaction.commit(), DatabaseError);

  EXPECT_EQ(add(SHL, {"C"}), Level::Benign);
  EXPECT_EQ(rowsOf("SELECT CODE FROM SHL"), "C");
}

// A destructor may be unwinding an exception, so it runs nothing that waits for the transaction; and an action that
// throws keeps none of the others from running.
TEST_P(DatabaseTest, WhatWaitsForATransactionRunsWhollyButNotInADestructor) {
  std::vector<std::string> ran;
  try {
    const Transaction transaction;
    connection().afterTransaction([&] {
      ran.emplace_back("first");
      throw std::runtime_error("roto");
    });
    connection().afterTransaction([&] { ran.emplace_back("second"); });
    throw std::runtime_error("unwinding");
  } catch (const std::runtime_error&) {
    EXPECT_THAT(ran, testing::IsEmpty());
  }
  EXPECT_THAT([] { connection().runWaitingActions(); }, testing::ThrowsMessage<std::runtime_error>("roto"));
  EXPECT_THAT(ran, testing::ElementsAre("first", "second"));
}

TEST_P(DatabaseTest, ANumberThatNoDoubleHoldsIsToldAndNotTakenForZero) {
  if (GetParam() == Backend::Sqlite) GTEST_SKIP() << "SQLite holds no such number";
  for (const char* number : {"1e400", "'NaN'"}) {
    EXPECT_THAT([&] { connection().query(fmt::format("SELECT CAST({} AS NUMERIC) AS PRECIO", number)); },
                testing::ThrowsMessage<DatabaseError>(HasSubstr("La columna precio tiene el valor")));
  }
}

TEST(OpeningTest, AForeignFileIsRefusedAndLeftAsItWas) {
  const TestDatabase database;
  connection().execute("CREATE TABLE notes (text)");
  const std::string letter = database.folder() + "/letter.txt";
  std::ofstream(letter) << std::string(5000, 'x');

  for (const auto& [path, failure] : {std::pair(database.address(), Failure::Layout), {letter, Failure::Damaged}}) {
    const std::string before = contentsOf(path);
    useDatabase(path);
    EXPECT_EQ(failureOf([] { createShop(); }), failure);
    connection().close();
    EXPECT_EQ(contentsOf(path), before);
  }
}

/// Runs the checks as a user who owns none of the test's files: as "nobody", in a process of its own, where the tests
/// run as root, whom no permission stops.
void asAnotherOsUser(const std::function<void()>& checks) {
  if (geteuid() != 0) return checks();
  const passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(2);
    checks();
    std::cout.flush();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as nobody";
}

TEST(OpeningTest, AUserWhoMayNotWriteTheFileOrItsFolderLooksAtIt) {
  const TestDatabase database;
  createShop();
  add(SHL, {"A", "Primero"});
  connection().close();
  const std::filesystem::path folder = database.folder();
  const std::string& path = database.address();
  const auto looks = [&](const char* seen) {
    asAnotherOsUser([&] {
      useDatabase(path);
      createShop();
      EXPECT_TRUE(connection().driver().isReadOnly());
      EXPECT_EQ(rowsOf("SELECT CODE FROM SHL ORDER BY CODE"), seen);
      EXPECT_EQ(add(SHL, {"Z"}), Level::Fatal);
      EXPECT_THAT(lastError().description(), HasSubstr("solo para consultar"));
      connection().close();
    });
  };

  // Where the user may write neither the file nor its folder, and where the file but not its folder.
  chmod(folder.c_str(), 0555);
  chmod(path.c_str(), 0444);
  looks("A");
  chmod(path.c_str(), 0666);
  looks("A");

  // Beside the log of another user, who is writing.
  chmod(folder.c_str(), 0755);
  chmod(path.c_str(), 0644);
  std::promise<void> written;
  std::promise<void> seen;
  auto writer = asAnotherUser([&] {
    useDatabase(path);
    connection().execute("PRAGMA wal_autocheckpoint = 0");
    add(SHL, {"B", "Segundo"});
    written.set_value();
    seen.get_future().wait();
    connection().close();
  });
  written.get_future().wait();
  chmod(folder.c_str(), 0555);
  chmod(path.c_str(), 0444);
  looks("A B");
  chmod(folder.c_str(), 0755);
  chmod(path.c_str(), 0644);
  seen.set_value();
  writer.get();
  useDatabase(path);
  EXPECT_EQ(rowsOf("SELECT CODE FROM SHL ORDER BY CODE"), "A B");
}

TEST(OpeningTest, AnUnreachableDatabaseIsToldWithoutItsPassword) {
  for (const char* address :
       {"postgresql://ana:secreto@127.0.0.1:1/base", "postgresql://ana:secreto%zz@host/base",
        "postgresql://ana:x@secreto@host/base", "postgresql://ana:secreto/x@host/base",
        "postgresql://ana:secreto@[::1/base", "postgress://ana:secreto@host/base", "/no/such/folder/base.db", ""}) {
    useDatabase(address);
    EXPECT_THAT([] { createShop(); },
                Throws<DatabaseError>(AllOf(Property(&DatabaseError::failure, Failure::Unreachable),
                                            Property(&std::exception::what, Not(HasSubstr("secreto"))))))
        << address;
  }
}

}  // namespace
}  // namespace qarn1::shop
