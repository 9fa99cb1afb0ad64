/*
 * Checks how the form for a period derives its first day, last day and description from year and
 * month, and which periods each list offers. New periods are entered through BrwCAI with a fixed
 * date; saved() stores the form, reads the row back and clears the table for the next case.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;

class PeriodsTest : public WindowTest {
 protected:
  // The untouched form proposes the year and month of this date, so the expected March 2025
  // depends on it.
  void SetUp() override { setToday("2025-03-07"); }
  void newPeriod() { driver.open("BrwCAI").press("?Insert:3"); }
  // Expects the table to hold just the new row. If the form refused to save, at(0) throws and the
  // test fails there.
  Texts saved() {
    driver.press("?OK").press("?Close");
    const TextRows rows = query("SELECT F_INI, F_FIN, DESCRIPCION FROM CAI");
    sql("DELETE FROM CAI");
    return rows.at(0);
  }
};

TEST_F(PeriodsTest, ChoosingTheMonthOfANewPeriodComputesItAnew) {
  const struct {
    const char* year;
    int month;
    Texts expected;
  } cases[] = {
      {"2025", 12, {"2025-12-01", "2025-12-31", "12 del Ano 2025"}},
      {"2024", 2, {"2024-02-01", "2024-02-29", "02 del Ano 2024"}},
      {"25", 2, {"2025-02-01", "2025-02-28", "02 del Ano 25"}},
  };
  for (const auto& [year, month, expected] : cases) {
    newPeriod();
    // The order matters: choosing the month overwrites the description and uses the year typed
    // before it. The 2030 typed afterwards must change nothing. A year of 25 gives dates in 2025
    // but stays 25 in the description.
    driver.type("?CAI:DESCRIPCION", "Perdida").type("?CAI:ANO", year).choose("?CAI:MES", month);
    driver.type("?CAI:ANO", "2030");
    EXPECT_EQ(saved(), expected);
  }
}

TEST_F(PeriodsTest, AnUntouchedMonthFillsWhatIsStillBlank) {
  newPeriod();
  EXPECT_THAT(saved(), ElementsAre("2025-03-01", "2025-03-31", "03 del Ano 2025"));
  newPeriod();
  // Values typed by hand survive the saving, and only the blank last day is computed.
  driver.type("?CAI:DESCRIPCION", "Marzo").type("?CAI:F_INI", "05.03.2025");
  EXPECT_THAT(saved(), ElementsAre("2025-03-05", "2025-03-31", "Marzo"));
}

TEST_F(PeriodsTest, NothingIsComputedWithoutAYear) {
  newPeriod();
  driver.type("?CAI:ANO", "0").choose("?CAI:MES", 5);
  EXPECT_EQ(driver.focus(), "?CAI:ANO");
  driver.focusOn("?CAI:DESCRIPCION").press("?OK");
  // Pressing OK must bring the focus back to the year as well, with nothing saved.
  EXPECT_EQ(driver.focus(), "?CAI:ANO");
  EXPECT_EQ(driver.text("?CAI:DESCRIPCION"), "");
}

TEST_F(PeriodsTest, AChangeComputesNothingAndKeepsTheState) {
  sql("INSERT INTO CAI VALUES ('01', '01', '2025', '01', '', '2025-01-01', NULL, 'C')");
  driver.open("BrwCAI").press("?Change:3").choose("?CAI:MES", 6).press("?OK");
  EXPECT_THAT(query("SELECT MES, DESCRIPCION, F_INI, F_FIN, ESTADO FROM CAI"),
              ElementsAre(ElementsAre("06", "", "2025-01-01", "", "C")));
}

TEST_F(PeriodsTest, EachListShowsItsPeriodsInTheOrderOfEitherTab) {
  // The descriptions run from D to A against the months, so the second tab must show exactly the
  // reverse. The last two rows, of another warehouse and another company, may appear in no list.
  sql("INSERT INTO CAI (COMPANIA, BODEGA, ANO, MES, DESCRIPCION, ESTADO) VALUES "
      "('01', '01', '2025', '01', 'D', 'C'), ('01', '01', '2025', '02', 'C', 'X'), ('01', '01', '2025', '03', 'B', ' '), "
      "('01', '01', '2025', '04', 'A', ''), ('01', '02', '2025', '05', 'E', ''), ('02', '01', '2025', '06', 'F', 'C')");
  const Texts all = {"01", "02", "03", "04"};
  for (const auto& [list, months] :
       {std::pair{"SlcCAIa", Texts{"03", "04"}}, {"SlcCAIc", {"01", "02"}}, {"SlcCAIg", all}, {"BrwCAI", all}}) {
    SCOPED_TRACE(list);
    driver.open(list, Request::Select);
    EXPECT_EQ(driver.column("?BROWSE:1", 2), months);
    driver.choose("?CURRENTTAB", 2);
    EXPECT_EQ(driver.column("?BROWSE:1", 2), Texts(months.rbegin(), months.rend()));
    driver.choose("?BROWSE:1", 1).press("?Select:2");
    // On the second tab the first row is the last month, so this also proves that the selection
    // follows the order shown.
    EXPECT_EQ(driver.get("CAI:MES"), months.back());
  }
}

}  // namespace
}  // namespace qarn1
