/*
 * Checks that the demonstration's rows are consistent with each other, table by table and sum by
 * sum. Nearly all checks have the same form: a query selects the rows that break a rule, the
 * fixture's count() runs it, and the expected number is 0. The relations that the tables declare
 * supply the queries for orphans, so a new relation is checked without a change here.
 */
#include <fmt/format.h>

#include "host/demo/Demonstration.h"
#include "platform/values/Calendar.h"
#include "suite/dictionary/Suite.h"
#include "tests/dictionary/DictionaryFixture.h"

namespace qarn1 {
namespace {

/// Filled in February, so that its months cross the turn of a year.
class Demonstration : public DictionaryFixture {
 protected:
  Demonstration() {
    fixClock(dayNumber(2025, 2, 1), 1);
    fillDemonstration();
  }
  // The fixed clock outlives the object, so it has to be let go here for the tests that follow.
  ~Demonstration() override { releaseClock(); }
};

TEST_P(Demonstration, EveryTableThatIsReadHasRowsAndEveryChildItsParent) {
  for (const Table* table : allTables()) {
    if (table->isPassThrough() || table == &CUTP || dynamic_cast<const UnreadTable*>(table)) continue;
    EXPECT_GT(count(std::string(table->sqlName())), 0) << table->label();

    for (const Relation& relation : table->relations()) {
      const Table& child = relation.child();
      // A condition that is true of each row, so that every link can add its part with AND.
      std::string linked = "1 = 1";
      for (const auto& link : relation.links)
        linked += fmt::format(" AND P.{} = {}.{}", link.parent, child.label(), link.child);
      const Field& code = child.column(relation.links.back().child);
      // With one link from X in the parent to Y in a child C, Y being a text, this gives: C WHERE
      // C.Y <> '' AND 1 = 1 AND NOT EXISTS (SELECT 1 FROM parent P WHERE 1 = 1 AND P.X = C.Y). A
      // blank or zero code refers to nothing and needs no parent.
      const std::string orphans =
          fmt::format("{} WHERE {} <> {} AND {} AND NOT EXISTS (SELECT 1 FROM {} P WHERE {})", child.label(),
                      code.label(), code.isText() ? "''" : "0",
                      relation.condition.empty() ? "1 = 1" : relation.condition, table->sqlName(), linked);
      EXPECT_EQ(count(orphans), 0) << orphans;
    }
  }
}

TEST_P(Demonstration, TheBalancesAgree) {
  const std::string sameMonth = "L.ARTICULO = SAI.ARTICULO AND L.ANO = SAI.ANO AND L.MES = SAI.MES";
  // Each entry selects the rows that break one rule. Year and month are joined as text, '202412' <
  // '202501', which sorts by time as long as months have two digits.
  const std::string disagreements[] = {
      "SAI WHERE Q_INICIAL + EXIST < 0",
      "SAI WHERE CCOSTO = '' AND Q_INICIAL + EXIST <> (SELECT SUM(Q_INICIAL + EXIST) FROM SAIL L WHERE " + sameMonth +
          ")",
      "SAIL WHERE Q_INICIAL <> (SELECT COALESCE(SUM(CANTIDAD), 0) FROM MVM"
      " WHERE MVM.LOTENROINTERNO = SAIL.LOTENROINTERNO AND MVM.ANO || MVM.MES < SAIL.ANO || SAIL.MES)",
      "ART WHERE ARTICULO NOT IN (SELECT ARTICULO FROM SAI WHERE ANO = '2025' AND MES = '02')",
  };
  for (const std::string& rows : disagreements) EXPECT_EQ(count(rows), 0) << rows;
  EXPECT_GT(count("SAIL WHERE ANO = '2025' AND MES = '02' AND EXIST > 0"), 0) << "no lot has stock to move";
}

INSTANTIATE_TEST_SUITE_P(, Demonstration, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
