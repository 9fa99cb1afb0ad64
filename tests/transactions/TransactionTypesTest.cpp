/*
 * Drives the transaction type windows and the ones opened from them, then checks both what the
 * controls show and what reaches the tables. Each test seeds rows with SQL or types them into the
 * form, moves through the windows in one chain of driver calls, and reads the result back. The
 * driver keeps its open windows and buffers from one statement to the next, so the order of calls
 * within a test matters.
 */
#include "suite/dictionary/Globals.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TransactionTypesTest : public WindowTest {
 protected:
  // Writes the row behind the form's back, so the columns not named here get none of the kind's
  // defaults. The arguments go into the statement as they stand and must hold no single quote.
  void addType(const std::string& code, const std::string& description, const std::string& kind) {
    sql("INSERT INTO TRA (COMPANIA, TRANS, DESCRIPCION, TIPO) VALUES ('01', '" + code + "', '" + description + "', '" +
        kind + "')");
  }

  /// The kind, and the eleven fields that follow from it.
  std::string settingsOf(const std::string& code) {
    // The lookup is by code alone, so a test must not use one code in two companies.
    const TextRows rows = query(
        "SELECT TIPO, PRIORIDAD, AFEC_COSTO, DB_CR, IND_REF, IND_PRV, SOL_CANTIDAD, SOL_COSTO, IND_R_COSTO, TP_COSTO, "
        "IND_UNIDAD, CTL_EXIST FROM TRA WHERE TRANS = '" +
        code + "'");
    // Empty cells still leave their comma, so every position can be told apart: "06", "", "am"
    // becomes "06,,am". This relies on the first cell, the kind, being filled, because a comma is
    // added only once the string has some text.
    std::string settings;
    for (const std::string& cell : rows.at(0)) settings += (settings.empty() ? "" : ",") + cell;
    return settings;
  }

  // Leaves the form open with the kind untouched, so what follows starts from the defaults of kind
  // 01.
  void startInsert(std::string_view code) { driver.open("BrwTRA").press("?Insert:3").type("?TRA:TRANS", code); }
};

TEST_F(TransactionTypesTest, ANewTypeShowsItsKindsDefaultsAndSavesWhatItShows) {
  startInsert("EN");
  EXPECT_EQ(driver.text("?TRA:PRIORIDAD"), "01");
  EXPECT_EQ(driver.text("?TRA:AFEC_COSTO"), "Ambos");
  EXPECT_EQ(driver.text("?TRA:DB_CR"), "DB");
  EXPECT_EQ(driver.text("?TRA:TP_COSTO"), "Unitario");
  EXPECT_TRUE(driver.isChecked("?TRA:SOL_CANTIDAD"));
  EXPECT_TRUE(driver.isChecked("?TRA:IND_PRV"));
  EXPECT_FALSE(driver.isChecked("?TRA:IND_REF"));
  // Changes three defaults of kind 01 before saving: priority 01 to 07, cost type U to T, and the
  // IND_PRV box from on to off. The other values in the expected string are the untouched
  // defaults.
  driver.type("?TRA:PRIORIDAD", "07").choose("?TRA:TP_COSTO", 2).press("?TRA:IND_PRV");
  driver.press("?OK");
  EXPECT_EQ(settingsOf("EN"), "01,07,Am,DB,0,0,1,1,0,T,0,0");

  // Another kind shows its own at once.
  driver.press("?Insert:3").type("?TRA:TRANS", "SA").choose("?TRA:TIPO", 2);
  EXPECT_EQ(driver.text("?TRA:PRIORIDAD"), "02");
  EXPECT_FALSE(driver.isChecked("?TRA:IND_PRV"));
  driver.press("?OK");
  EXPECT_EQ(settingsOf("SA"), "02,02,Am,CR,0,0,1,0,1,A,0,1");
}

TEST_F(TransactionTypesTest, AnotherKindOverwritesEditsAndTheSameKindKeepsThem) {
  startInsert("SA");
  // INDCNS is not one of the fields that follow from the kind, so its tick must outlive the change
  // of kind, while the typed priority 07 gives way to 02.
  driver.type("?TRA:PRIORIDAD", "07").press("?TRA:INDCNS").choose("?TRA:TIPO", 2);
  EXPECT_EQ(driver.text("?TRA:PRIORIDAD"), "02");
  EXPECT_EQ(driver.text("?TRA:TP_COSTO"), "Articulo");

  // Entry 2 is already the chosen kind here, so choosing it again must not reset the two edits
  // just made: IND_REF stays 1 and AFEC_COSTO stays Ca instead of returning to 0 and Am.
  driver.press("?TRA:IND_REF").choose("?TRA:AFEC_COSTO", 1).choose("?TRA:TIPO", 2).press("?OK");
  EXPECT_EQ(settingsOf("SA"), "02,02,Ca,CR,1,0,1,0,1,A,0,1");
  EXPECT_EQ(queryValue("SELECT INDCNS FROM TRA"), "1");
}

TEST_F(TransactionTypesTest, AKindThatTheListLacksShowsItsCodeAndIsKept) {
  addType("AJ", "Ajuste", "06");
  // The lower-case code still finds its list entry and shows as "Ambos", yet it must be saved as
  // "am": a change to the description alone may not rewrite codes or fill in blank fields.
  sql("UPDATE TRA SET AFEC_COSTO = 'am'");
  driver.open("BrwTRA").press("?Change:3");
  EXPECT_EQ(driver.text("?TRA:TIPO"), "06");
  EXPECT_EQ(driver.text("?TRA:AFEC_COSTO"), "Ambos");
  driver.type("?TRA:DESCRIPCION", "Conteo").press("?OK");
  EXPECT_EQ(settingsOf("AJ"), "06,,am,,,,,,,,,");

  // Picking a listed kind is what brings in the defaults, over the blanks and the "am" alike.
  driver.press("?Change:3").choose("?TRA:TIPO", 1).press("?OK");
  EXPECT_EQ(settingsOf("AJ"), "01,01,Am,DB,0,1,1,1,0,U,0,0");
}

TEST_F(TransactionTypesTest, ThePolicyMustBeOneOfTheCompany) {
  // AJENA exists, but only for company 02, so typing it opens the picker and closing that returns
  // to the field. Pressing OK brings the picker up again, and the selection there completes the
  // save without a second OK.
  sql("INSERT INTO CUPC (COMPANIA, POLITICA) VALUES ('01', 'COMPRA'), ('02', 'AJENA')");
  startInsert("EN");
  driver.type("?TRA:POLCONTABLE", "AJENA").press("?Close");
  EXPECT_EQ(driver.focus(), "?TRA:POLCONTABLE");
  driver.press("?OK").press("?Select:2");
  EXPECT_EQ(queryValue("SELECT POLCONTABLE FROM TRA"), "COMPRA");
}

TEST_F(TransactionTypesTest, TheListsNameEachKindAndSortByTheirTab) {
  // Codes, descriptions and kinds are chosen so that each tab gives a different order: A B C D by
  // code, C B D A by description (Alfa, Eme, Pe, Zeta) and D B C A by kind (01, 02, 07, 09). Type
  // E belongs to company 02 and must not appear.
  addType("A", "Zeta", "09");
  addType("B", "Eme", "02");
  addType("C", "Alfa", "07");
  addType("D", "Pe", "01");
  sql("INSERT INTO TRA (COMPANIA, TRANS) VALUES ('02', 'E')");
  GLO.CIAUSR = "01X";
  for (const char* list : {"SlcTRA", "BrwTRA"}) {
    SCOPED_TRACE(list);
    // The first pass leaves B in this buffer. Emptying it ensures that the B checked at the end
    // comes from the selection made in the current list.
    driver.set("TRA:TRANS", "").open(list, Request::Select);
    EXPECT_THAT(driver.column("?Browse:1", 4), ElementsAre("-Definida", "-Salida", "-Compras en Via", "-Entrada"));
    EXPECT_THAT(driver.choose("?CurrentTab", 2).column("?Browse:1", 1), ElementsAre("C", "B", "D", "A"));
    EXPECT_THAT(driver.choose("?CurrentTab", 3).column("?Browse:1", 1), ElementsAre("D", "B", "C", "A"));
    driver.choose("?TRA:TIPO", 2).press("?Select:2");
    EXPECT_EQ(driver.response(), Response::Completed);
    EXPECT_EQ(driver.get("TRA:TRANS"), "B");
  }
}

TEST_F(TransactionTypesTest, ReferencesAreOfferedOnlyToATypeThatHandlesThem) {
  addType("EN", "Entrada", "01");
  addType("SA", "Salida", "02");
  sql("UPDATE TRA SET IND_REF = '1' WHERE TRANS = 'SA'");
  sql("INSERT INTO DTR (INDICE) VALUES ('Area'), ('Ccosto')");
  // Gives the other type a reference, so the empty list seen for SA proves that references are
  // filtered by type.
  sql("INSERT INTO TRR (COMPANIA, BODEGA, TRANS, INDICE) VALUES ('01', '01', 'EN', 'Area')");
  EXPECT_FALSE(driver.open("BrwTRA").press("?Button9").isEnabled("?Button4"));

  driver.press("?Close").choose("?Browse:1", 2).press("?Button9").press("?Button4");
  EXPECT_THAT(driver.rows("?Browse:1"), IsEmpty());
  driver.press("?Insert").type("?TRR:INDICE", "Area").press("?OK");
  // "Cc" is no complete name, so it opens the picker, where Select takes Ccosto and OK then saves
  // the form.
  driver.press("?Insert").type("?TRR:INDICE", "Cc").press("?Select:2").press("?OK");
  EXPECT_EQ(query("SELECT * FROM TRR WHERE TRANS = 'SA' ORDER BY INDICE"),
            (TextRows{{"01", "01", "SA", "Area"}, {"01", "01", "SA", "Ccosto"}}));
  // The reference is the element alone: its name typed in the picker takes it with one Enter, though it has values.
  sql("INSERT INTO DTR (INDICE) VALUES ('Zona')");
  sql("INSERT INTO DTS (INDICE, CODIGO) VALUES ('Zona', 'FRIO'), ('Zona', 'SECO')");
  // The first newline takes Zona in the picker and the second saves the form, as no OK is pressed
  // before the count.
  driver.press("?Insert").focusOn("?TRR:INDICE").key("F4").keys("Zona\n\n");
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM TRR WHERE TRANS = 'SA' AND INDICE = 'Zona'"), "1");

  // SA handles references, so only this setting can now disable the button. The window is closed
  // and opened again for the setting to take effect.
  setControlSetting(KPW.GRUPO.text(), "Qarn1:WinDatTRA", "?Button4", ControlSetting::Disabled);
  EXPECT_FALSE(driver.press("?Close").press("?Close").press("?Button9").isEnabled("?Button4"));
}

TEST_F(TransactionTypesTest, VariablesOpenOnlyWhenSomeAreDefined) {
  addType("EN", "Entrada", "01");
  driver.open("BrwTRA").press("?Button9").press("?Button7").answer();
  EXPECT_EQ(driver.top(), "Qarn1:WinDatTRA");

  // No columns are named, so the values must follow the order of the table's columns.
  sql("INSERT INTO VGS VALUES ('COPIAS', 'Transacciones', 'Copias', 'Numerica')");
  driver.press("?Button7");
  EXPECT_EQ(driver.top(), "Qarn1:BrwVGSDTRA");
  // No value was stored for EN, so the single row comes from opening the list through the button.
  EXPECT_EQ(driver.rows("?Browse:1").size(), 1);
}

}  // namespace
}  // namespace qarn1
