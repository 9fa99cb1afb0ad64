#include <thread>

#include "platform/classes/BulkInsert.h"
#include "platform/values/Calendar.h"
#include "tests/database/Shop.h"

namespace qarn1::shop {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class FileManagerTest : public ShopTest {
 protected:
  static Level fetchBox(const char* code, Lock lock = Lock::None) {
    BOX.SHELF = "A";
    BOX.CODE = code;
    return Access(BOX).Fetch(BOX.ID, lock);
  }
};
INSTANTIATE_TEST_SUITE_P(, FileManagerTest, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(FileManagerTest, EveryTypeComesBackAsItWasWritten) {
  const Row box{"A", "1", "Añil'; \\ ? --", dayNumber(2024, 2, 29), -7, 0.1 + 0.2, 12.5, "A"};
  ASSERT_EQ(add(BOX, box), Level::Benign);
  ASSERT_EQ(add(BOX, {"A", "2"}), Level::Benign);
  EXPECT_EQ(BOX.PLACE, "A");

  ASSERT_EQ(fetchBox("1"), Level::Benign);
  EXPECT_EQ(BOX.snapshot(), box);
  EXPECT_EQ(rowsOf("SELECT CODE, EXPIRY FROM BOX WHERE EXPIRY IS NOT NULL"), "1,2024-02-29");

  BOX.CODE = "9";
  EXPECT_EQ(Access(BOX).TryFetch(BOX.ID), Level::Notify);
  EXPECT_EQ(BOX.UNITS, -7);
  EXPECT_EQ(Access(BOX).Fetch(BOX.ID), Level::Notify);
  EXPECT_EQ(BOX.UNITS, 0);
  EXPECT_EQ(Access(BOX).TryUpdate(), Level::Notify);
  EXPECT_THAT(reports_, ElementsAre());
}

TEST_P(FileManagerTest, FailuresLeaveTheTransactionUsableAndAreReportedAfterIt) {
  Transaction transaction;
  ASSERT_EQ(add(PRT, {"A", "1", "P"}), Level::Benign);
  EXPECT_EQ(Access(PRT).Insert(), Level::Notify) << "two blank dates are the same key";
  EXPECT_TRUE(lastError().isDuplicate());
  ASSERT_EQ(add(PRT, {"A", "1", "Q"}), Level::Benign);
  PRT.CODE = "P";
  EXPECT_EQ(Access(PRT).TryUpdate(), Level::Notify);
  EXPECT_TRUE(lastError().isDuplicate());
  EXPECT_EQ(Access(PRT).sendSql("SELECT nothing FROM nowhere"), Level::Fatal);
  PRT.CODE = "R";
  EXPECT_EQ(Access(PRT).Update(), Level::Benign);
  EXPECT_THAT(reports_, ElementsAre());

  transaction.commit();
  EXPECT_THAT(reports_, ElementsAre("Piezas: Ya existe un registro con la misma llave."));
  EXPECT_EQ(rowsOf("SELECT CODE FROM PRT ORDER BY CODE"), "P R");
}

TEST_P(FileManagerTest, AFailedReadOnAnyThreadIsReportedAndIsNotAMissingRow) {
  connection().execute("DROP TABLE BOX");
  EXPECT_EQ(asAnotherUser([] { return fetchBox("1"); }).get(), Level::Fatal);
  EXPECT_THAT(reports_, ElementsAre(HasSubstr("Cajas")));

  EXPECT_EQ(Access(BOX).sendSql("SELECT * FROM BOX"), Level::Fatal);
  EXPECT_EQ(Access(BOX).Next(), Level::Fatal);
  EXPECT_THAT(upper(FILEERRORMSG()), HasSubstr("BOX"));
}

TEST_P(FileManagerTest, RefusesARowThatSomeoneElseChangedOrDeleted) {
  for (const char* change : {"UPDATE BOX SET EXPIRY = '2025-01-01'", "UPDATE BOX SET NAME = 'x'", "DELETE FROM BOX"}) {
    add(BOX, {"A", "1"});
    ASSERT_EQ(fetchBox("1"), Level::Benign);
    connection().execute(change);
    BOX.UNITS = 5;
    EXPECT_EQ(Access(BOX).TryUpdate(), Level::Notify) << change;
    EXPECT_EQ(Access(BOX).TryDeleteRecord(), Level::Notify) << change;
    EXPECT_TRUE(lastError().is(Failure::Changed));
    EXPECT_EQ(BOX.UNITS, 5);
  }
}

TEST_P(FileManagerTest, RewritesOnlyWhatChangedInARowOfAnotherProgram) {
  const std::string wide = "más ancho que los veinte caracteres del campo  ";
  connection().execute(
      "INSERT INTO BOX (SHELF, CODE, NAME, WEIGHT, PRICE) VALUES ('A', '1', ?, 1e-7, 1.2345678901234567890123)",
      {wide});
  for (const int units : {1, 2, 2}) {
    if (units == 1) fetchBox("1");
    BOX.UNITS = units;
    ASSERT_EQ(Access(BOX).Update(), Level::Benign);
  }
  EXPECT_EQ(rowsOf("SELECT UNITS, NAME FROM BOX WHERE PRICE > 1.234"), "2," + wide);
  EXPECT_EQ(Access(BOX).DeleteRecord(), Level::Benign);
  EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM BOX"), "0");
}

TEST_P(FileManagerTest, AKeyThatAnotherProgramPaddedWithBlanksIsFoundAndKeptAsItWas) {
  connection().execute("INSERT INTO BOX (SHELF, CODE, NAME) VALUES ('A  ', '1 ', 'Rellena'), ('A', '1!', 'Otra')");
  ASSERT_EQ(fetchBox("1", Lock::Rows), Level::Benign);
  EXPECT_EQ(BOX.NAME, "Rellena");
  BOX.UNITS = 3;
  ASSERT_EQ(Access(BOX).Update(), Level::Benign);
  EXPECT_EQ(rowsOf("SELECT '[' || SHELF || CODE || ']', UNITS FROM BOX WHERE NAME = 'Rellena'"), "[A  1 ],3");
  ASSERT_EQ(Access(BOX).DeleteRecord(), Level::Benign);
  EXPECT_EQ(fetchBox("1"), Level::Notify);
  EXPECT_EQ(rowsOf("SELECT NAME FROM BOX"), "Otra");
}

TEST_P(FileManagerTest, TwoUsersGetDifferentNumbersAboveTheExplicitOnes) {
  connection().execute("INSERT INTO ORD (NUMBER) VALUES (500)");
  const auto addOrders = [] {
    for (int count = 0; count < 40; ++count) ASSERT_EQ(add(ORD, {}), Level::Benign) << lastError().description();
  };
  auto other = asAnotherUser(addOrders);
  addOrders();
  other.get();
  EXPECT_EQ(rowsOf("SELECT COUNT(*), MAX(NUMBER) FROM ORD"), "81,580");

  connection().execute("CREATE UNIQUE INDEX one_open ON ORD (STATE) WHERE STATE = 'O'");
  add(ORD, {0, "", "", "O"});
  EXPECT_EQ(ORD.NUMBER, 581);
  EXPECT_EQ(add(ORD, {0, "", "", "O"}), Level::Notify);
  EXPECT_EQ(ORD.NUMBER, 0);
}

TEST_P(FileManagerTest, PassThroughGivesAnyColumnAsText) {
  add(BOX, {"A", "1", "ñandú más largo", dayNumber(2025, 3, 1), 12, 0, 2.5});
  FileManager& texts = Access(TXT);
  texts.sendSql(
      "Select Upper (name), price, Expiry from box WHERE Box.Units = '12' AND expiry >= '2025-01-01' "
      "AND UPPER(NAME) <> 'upper(?)';");
  ASSERT_EQ(texts.Next(), Level::Benign) << lastError().description();
  EXPECT_EQ(TXT.snapshot(), (Row{"ÑANDÚ MÁS", "2.5", "2025-03-01"}));
  EXPECT_EQ(ERROR(), "");
  EXPECT_EQ(texts.Next(), Level::Notify);
  EXPECT_NE(ERROR(), "");
}

TEST_P(FileManagerTest, NoValueChangesWhatAStatementDoes) {
  add(BOX, {"A", "1"});
  for (const std::string& name : {"' OR '' = '"s, "\\' OR 1=1 --"s, "';DELETE FROM BOX;"s, "a\0' b"s, "\xC3' \xFF"s}) {
    ASSERT_EQ(add(BOX, {"A", "2", name}), Level::Benign);
    EXPECT_EQ(rowsOf("SELECT CODE FROM BOX WHERE NAME = " + sqlLiteral(name)), "2") << name;
    View view(BOX);
    view.setFilter("BOX:NAME = " + sqlLiteral(name));
    EXPECT_EQ(view.first(9).size(), 1) << name;
    Access(BOX).DeleteRecord();
  }
  for (const std::string& sql : {"DELETE FROM BOX; SELECT 1"s, "DELETE FROM BOX\0 WHERE 1 = 0"s, ""s}) {
    EXPECT_EQ(Access(BOX).sendSql(sql), Level::Fatal) << sql;
  }
  EXPECT_EQ(rowsOf("SELECT CODE FROM BOX"), "1");
}

TEST_P(FileManagerTest, ALargeResultOutlivesCommitsAndNeverMeetsLaterRows) {
  constexpr int count = 30'000;  // Enough to spill into the temporary file.
  addManyBoxes(count);
  Access(BOX).sendSql("SELECT * FROM BOX ORDER BY SHELF, CODE");
  Access(TXT).sendSql("SELECT COUNT(*) FROM BOX");
  int read = 0;
  for (; Access(BOX).Next() == Level::Benign; ++read) {
    ASSERT_EQ(BOX.UNITS, read);
    if (read % 3000 != 0) continue;
    ASSERT_EQ(asAnotherUser([] { return add(ORD, {}); }).get(), Level::Benign);
    Transaction transaction;
    BOX.WEIGHT = 1;
    ASSERT_EQ(Access(BOX).Update(), Level::Benign);
    BOX.SHELF = "B";
    ASSERT_EQ(Access(BOX).Insert(), Level::Benign);
    transaction.commit();
  }
  EXPECT_EQ(read, count);
  EXPECT_EQ(rowsOf("SELECT PLACE, COUNT(*) FROM BOX WHERE WEIGHT = 1 GROUP BY PLACE ORDER BY PLACE"), "A,10 B,10");
  Access(TXT).Next();
  EXPECT_EQ(TXT.FIRST.integer(), count);
}

TEST_P(FileManagerTest, QueuedRowsSkipTakenKeysAndStopAtAnyOtherRefusal) {
  connection().execute("DROP TABLE ORD");
  connection().execute(
      "CREATE TABLE ORD (NUMBER BIGINT UNIQUE CHECK (NUMBER <> 450), SHELF TEXT, PART TEXT, STATE TEXT)");
  add(ORD, {7, "old"});
  Transaction transaction;
  const auto queueUpTo = [](int last) {
    for (int number = 1; number <= last; ++number) {
      ORD.restore({number, "new"});
      if (Access(ORD).queueInsert() != Level::Benign) return Level::Fatal;
    }
    return Access(ORD).flushInserts();
  };
  EXPECT_EQ(queueUpTo(250), Level::Benign);
  EXPECT_EQ(rowsOf("SELECT SHELF, COUNT(*) FROM ORD GROUP BY SHELF ORDER BY SHELF"), "new,249 old,1");

  EXPECT_EQ(queueUpTo(600), Level::Fatal);
  EXPECT_EQ(Access(ORD).flushInserts(), Level::Benign);
  transaction.commit();
  EXPECT_EQ(rowsOf("SELECT COUNT(*), MAX(NUMBER) FROM ORD"), "449,449");
}

TEST_P(FileManagerTest, ABulkInsertCommitsAsItGoesAndGivesOtherWritersTheirTurn) {
  BulkInsert orders(ORD);
  int count = 0;
  const auto addNext = [&] {
    ORD.restore({++count});
    return orders.add();
  };
  ASSERT_EQ(addNext(), Level::Benign);
  auto other = asAnotherUser([] {
    return failureOf([] {
      while (connection().execute("UPDATE ORD SET STATE = 'X' WHERE NUMBER = 1") == 0) std::this_thread::yield();
    });
  });
  while (other.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) EXPECT_EQ(addNext(), Level::Benign);
  EXPECT_EQ(other.get(), Failure::None);
  EXPECT_EQ(orders.finish(), Level::Benign);
  EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM ORD"), std::to_string(count));
}

TEST_P(FileManagerTest, LockedRowsKeepAnotherWriterOutButNotForEver) {
  useDatabase(database_.address(), std::chrono::milliseconds(100));
  add(BOX, {"A", "1"});
  // Told in the user's words alone: "database is locked" and its like add nothing to them.
  const auto otherWrite = [] {
    return asAnotherUser([] {
             try {
               connection().execute("UPDATE BOX SET UNITS = 1");
             } catch (const DatabaseError& error) {
               EXPECT_EQ(error.what(), error.text()) << error.driverMessage();
               ErrorStatusClass::ofThisThread().setError(error);
               EXPECT_EQ(lastError().description(), error.text());
               return error.failure();
             }
             return Failure::None;
           })
        .get();
  };
  {
    const Transaction transaction;
    ASSERT_EQ(fetchBox("1", Lock::Rows), Level::Benign);
    EXPECT_EQ(otherWrite(), Failure::Locked);
  }
  {
    const Transaction transaction;
    ASSERT_EQ(Access(BOX).sendSql("SELECT * FROM BOX ORDER BY CODE;", Lock::Rows), Level::Benign);
    EXPECT_EQ(otherWrite(), Failure::Locked);
  }
  EXPECT_EQ(otherWrite(), Failure::None);
}

}  // namespace
}  // namespace qarn1::shop
