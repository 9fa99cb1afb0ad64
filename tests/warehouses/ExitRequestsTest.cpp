/*
 * Tests the list and form that set, for each warehouse, the transactions and voucher used by exit
 * requests. The form looks up codes as they are typed, opens a picker for unknown ones, and warns
 * when the chosen transaction is not an exit. That warning depends on the TRA buffer, which
 * pickers and lookups share with the form.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;

constexpr std::string_view kList = "?BROWSE:1";
constexpr std::string_view kWarning = "Transaccion debe ser tipo Salida";

class ExitRequests : public WindowTest {
 protected:
  ExitRequests() {
    sql("INSERT INTO BDG (COMPANIA, BODEGA) VALUES ('01', '02'), ('02', '09')");
    // EN is an entry and SA an exit, both of company 01; XX exists only in company 02.
    sql("INSERT INTO TRA (COMPANIA, TRANS, TIPO) VALUES ('01', 'EN', '01'), ('01', 'SA', '02'), ('02', 'XX', '01')");
    sql("INSERT INTO CBT (COMPANIA, CODIGO) VALUES ('01', 'SAL')");
  }
};

TEST_F(ExitRequests, TheListHoldsEveryWarehouseAndOpensOnTheCurrentOne) {
  // Warehouse 09 belongs to company 02 and is listed all the same.
  sql("INSERT INTO VSS (BODEGA) VALUES ('01'), ('02'), ('09')");
  EXPECT_THAT(driver.set("GLO:BODEGA", "02").open("BrwVSS").column(kList, 1), ElementsAre("01", "02", "09"));
  EXPECT_EQ(driver.row(kList), 2);
  EXPECT_EQ(driver.press("?Button7").top(), "Qarn1:WinDupaBDG");
  EXPECT_EQ(driver.get("GLO:COPIA"), "VSS");
}

TEST_F(ExitRequests, ATransactionThatIsNoExitIsWarnedOfAndSaved) {
  driver.open("BrwVSS").press("?Insert:3");
  EXPECT_EQ(driver.type("?VSS:TRANS", "SA").message(), "");
  // The return transaction may be an entry, so EN raises no warning here, though it does in the
  // TRANS field.
  EXPECT_EQ(driver.type("?VSS:TRANSDEV", "EN").message(), "");
  EXPECT_EQ(driver.type("?VSS:TRANS", "??").close().message(), "");
  EXPECT_EQ(driver.press("?CallLookup:2").doubleClick(kList, 1).message(), kWarning);
  EXPECT_EQ(driver.answer().type("?VSS:TRANS", "EN").message(), kWarning);
  // The warning does not block the save. One press sets INDMSJMIN to 1, and two presses bring
  // INDSOPORTE back to 0, which differs from the blank of an untouched flag.
  driver.answer().press("?CallLookup:3").press("?Select:2").press("?VSS:INDMSJMIN");
  driver.press("?VSS:INDSOPORTE").press("?VSS:INDSOPORTE").press("?OK");
  // A flag that was never touched stays blank.
  EXPECT_THAT(query("SELECT BODEGA, TRANS, TRANSDEV, COMPROBANTE, INDSOPORTE, INDMSJMIN, INDSLCBODEGA, INDENTREGABDG "
                    "FROM VSS"),
              ElementsAre(Texts{"01", "EN", "EN", "SAL", "0", "1", "", ""}));
}

TEST_F(ExitRequests, TheWarningJudgesTheRowThatTheBufferWasLeftWith) {
  sql("INSERT INTO VSS (BODEGA, TRANS) VALUES ('01', 'SA')");
  driver.open("BrwVSS").press("?Change:3");
  EXPECT_EQ(driver.press("?CallLookup:2").close().message(), "");
  // Home moves the picker to EN, and closing it leaves that row in the buffer. The warning appears
  // although the field still says SA.
  EXPECT_EQ(driver.press("?CallLookup:2").key("Home").close().message(), kWarning);
  EXPECT_EQ(driver.answer().text("?VSS:TRANS"), "SA");

  driver.close().press("?Insert:3").set("TRA:TIPO", "01");
  EXPECT_EQ(driver.type("?VSS:TRANS", "").message(), kWarning);
}

TEST_F(ExitRequests, CodesAreSoughtInTheCurrentCompanyWhateverTheBuffersHeld) {
  // Both buffers start with company 02, where 09 and XX exist. Each is still treated as unknown,
  // because the search uses company 01.
  driver.set("BDG:COMPANIA", "02").set("TRA:COMPANIA", "02").open("FrmVSS", Request::Insert);
  EXPECT_EQ(driver.type("?VSS:BODEGA", "09").top(), "Qarn1:BrwBDG");
  EXPECT_EQ(driver.close().type("?VSS:BODEGA", "02").top(), "Qarn1:FrmVSS");
  EXPECT_EQ(driver.type("?VSS:TRANSDEV", "XX").top(), "Qarn1:BrwTRA");
  EXPECT_EQ(driver.close().focus(), "?VSS:TRANSDEV");
}

}  // namespace
}  // namespace qarn1
