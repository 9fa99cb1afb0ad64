/*
 * Tests how stock and cost are looked up for an article in a given month. The question is put
 * partly in arguments and partly in PCTO, whose cost centre, area and lot narrow it. The answer is
 * the return value, while the cost is left in PCTO.COSTO and the rows used stay in the buffers of
 * SAI and SAIL.
 */
#include "suite/business/Stock.h"
#include "suite/dictionary/Lots.h"
#include "tests/dictionary/DictionaryFixture.h"

namespace qarn1 {
namespace {

class Stock : public DictionaryFixture {
 protected:
  Stock() {
    GLO.CIAUSR = "01";
    GLO.BODEGA = "01";
    // PCTO is global and would otherwise bring the dimensions of an earlier test into this one.
    PCTO.clear();
    // The rows with 99 and 88 belong to another company and another warehouse. Both are later than
    // November 2024, so a search for February 2025 that ignored either field would find them
    // instead of the 30.
    connection().execute(
        "INSERT INTO SAI (COMPANIA, BODEGA, ARTICULO, ANO, MES, CCOSTO, AREA, Q_INICIAL, EXIST, COSTO_I, COSTO) VALUES "
        "('01', '01', 'A', '2024', '11', '', '', 0, 30, 4, 0), ('01', '01', 'A', '2025', '03', '', '', 30, 10, 4, 5), "
        "('01', '01', 'A', '2025', '03', '15', '', 1, 2, 0, 6), ('01', '01', 'A', '2025', '03', '', 'N', 0, 9, 0, 7), "
        "('02', '01', 'A', '2025', '02', '', '', 0, 99, 0, 9), ('01', '02', 'A', '2025', '02', '', '', 0, 88, 0, 9)");
    connection().execute(
        "INSERT INTO SAIL (COMPANIA, BODEGA, ARTICULO, ANO, MES, LOTENROINTERNO, Q_INICIAL, EXIST, COSTO_I, COSTO) "
        "VALUES ('01', '01', 'A', '2025', '03', 'L', 10, 5, 8, 0), ('01', '01', 'B', '2025', '04', 'L', 0, 77, 0, 9)");
  }
};

TEST_P(Stock, TheLatestRowWithTheDimensionsAnswers) {
  // Stock is the opening quantity plus the movement of the latest row up to the month: March 2025
  // gives 30 + 10 = 40, and February goes back to November with 0 + 30. There COSTO is 0, so
  // COSTO_I answers with 4. Cost centre "20" has no row and falls back to the one without a
  // centre, but area "S" does not and gives 0. Lot "L" gives 10 + 5 = 15, and its row under
  // article B is passed over.
  const struct {
    Value year, month;
    const char *costCentre, *area, *lot;
    double stock, cost;
  } cases[] = {
      {"2025", "03", "", "", "", 40, 5},  {2025, 3, "", "", "", 40, 5}, {2025, 2, "", "", "", 30, 4},
      {2026, 1, "", "", "", 40, 5},       {2024, 10, "", "", "", 0, 0}, {2025, 3, "15", "", "", 3, 6},
      {2025, 3, "20", "", "", 40, 5},     {2025, 3, "", "N", "", 9, 7}, {2025, 3, "", "S", "", 0, 0},
      {"2025", "12", "", "", "L", 15, 8}, {2025, 2, "", "", "L", 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    PCTO.CCOSTO = each.costCentre;
    PCTO.AREA = each.area;
    PCTO.LOTENROINTERNO = each.lot;
    EXPECT_EQ(VEREXIST("01", "A", each.year, each.month, PCTO), each.stock);
    // VERCOSTO returns the stock too; the cost is what it leaves in PCTO.COSTO.
    EXPECT_EQ(VERCOSTO("A", each.year, each.month, PCTO), each.stock);
    EXPECT_EQ(PCTO.COSTO.number(), each.cost);
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_P(Stock, TheBuffersHoldTheRowsOfTheLastQuestionOnly) {
  PCTO.LOTENROINTERNO = "L";
  VEREXIST("01", "A", 2025, 3, PCTO);
  // A question about a lot also fills the buffer of the article's balance, 10, although the answer
  // comes from the lot.
  EXPECT_EQ(SAI.EXIST.number(), 10);
  EXPECT_EQ(SAIL.EXIST.number(), 5);

  PCTO.clear();
  EXPECT_EQ(VEREXIST("02", "A", 2025, 3, PCTO), 88);
  // No lot was asked for this time, so the 5 of the question before must be gone.
  EXPECT_EQ(SAIL.EXIST.number(), 0);

  connection().execute("DROP TABLE SAI");
  EXPECT_EQ(VEREXIST("01", "A", 2025, 3, PCTO), 0);
  EXPECT_EQ(reports_.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(, Stock, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
