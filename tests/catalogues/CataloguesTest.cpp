/*
 * Works the catalogue windows as a user would, through the driver, and compares what the lists
 * show with what SQL finds in the tables. The tests act in company 01 and warehouse 01, and rows
 * of other companies or warehouses are planted to show up wherever a range is lost.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CataloguesTest : public WindowTest {
 protected:
  // LT and TAM are in warehouse 02 and must never be listed. TAM hangs from KG, a unit that
  // warehouse 01 has too, so only the warehouse keeps it out.
  void addUnits() {
    sql("INSERT INTO UNI VALUES ('01', '01', 'CAJ', 'Caja'), ('01', '01', 'KG', 'Kilo'), ('01', '02', 'LT', 'Litro')");
    sql("INSERT INTO UNC VALUES ('01', '01', 'CAJ', 'C24', 'Por 24', 24), ('01', '01', 'KG', 'GR', 'Gramo', 0.001), "
        "('01', '01', 'KG', 'BUL', 'Bulto', 25), ('01', '02', 'KG', 'TAM', 'Tambor', 50)");
  }
};

TEST_F(CataloguesTest, EachListInsertsChangesPicksAndDeletesThroughItsForm) {
  const struct {
    std::string table, code;
    bool perWarehouse;
  } catalogues[] = {
      {"UNI", "UND", true},     {"GSI", "SINONIMO", true}, {"UEP", "UND_EPQ", true},
      {"DES", "DESCRIP", true}, {"FFO", "FOR_FAR", false},
  };
  for (const auto& [table, code, perWarehouse] : catalogues) {
    SCOPED_TRACE(table);
    const std::string description = "?" + table + ":DESCRIPCION";
    const std::string own = " FROM " + table + (perWarehouse ? " WHERE COMPANIA = '01' AND BODEGA = '01'" : "");
    // Each stray row shares one half of the key, the company or the warehouse, so a list that
    // checked just one of them would show a row too many.
    if (perWarehouse) sql("INSERT INTO " + table + " (COMPANIA, BODEGA) VALUES ('01', '02'), ('02', '01')");

    driver.open("Brw" + table).press("?Insert:3");
    driver.type("?" + table + ":" + code, "12").type(description, "Nueva").press("?OK");
    driver.press("?Change:3").type(description, "Cambiada").press("?OK");
    EXPECT_THAT(driver.rows("?BROWSE:1"), ElementsAre(ElementsAre("12", "Cambiada")));
    EXPECT_EQ(queryValue("SELECT DESCRIPCION" + own), "Cambiada");

    // Opened to select, the list must leave the chosen row in the table's buffer, where the caller
    // reads the code.
    driver.press("?Close").open("Brw" + table, Request::Select).press("?Select:2");
    EXPECT_EQ(driver.response(), Response::Completed);
    EXPECT_EQ(driver.get(table + ":" + code), "12");

    driver.open("Brw" + table).press("?Delete:3").answer(Answer::Yes).press("?Close");
    EXPECT_EQ(queryValue("SELECT COUNT(*)" + own), "0");
  }
}

// The units are listed by code, so CAJ is highlighted first and KG is row 2. Its commercial units
// come as BUL, GR, although GR was inserted first.
TEST_F(CataloguesTest, CommercialUnitsFollowTheHighlightedUnit) {
  addUnits();
  driver.open("BrwUNI");
  EXPECT_THAT(driver.column("?LIST", 1), ElementsAre("C24"));
  driver.choose("?BROWSE:1", 2);
  EXPECT_THAT(driver.column("?LIST", 1), ElementsAre("BUL", "GR"));

  // Only the code and the factor are typed; company, warehouse and unit have to come from the
  // highlighted KG.
  driver.press("?Insert").type("?UNC:UNDCIAL", "LB").type("?UNC:FACTOR", "0.45359").press("?OK");
  EXPECT_THAT(query("SELECT COMPANIA, BODEGA, UND, FACTOR FROM UNC WHERE UNDCIAL = 'LB'"),
              ElementsAre(ElementsAre("01", "01", "KG", "0.45359")));
}

TEST_F(CataloguesTest, TheCommercialUnitListKeepsItsUnitWhenTheLookUpIsCancelled) {
  addUnits();
  driver.set("GLO:UND", "KG").open("BrwUNC");
  // Row 1 is CAJ. Highlighting it and closing must not carry it into GLO:UND; only the Select
  // further down does.
  driver.press("?CallLookup").choose("?BROWSE:1", 1).press("?Close");
  EXPECT_EQ(driver.text("?GLO:UND"), "KG");
  EXPECT_THAT(driver.column("?BROWSE:1", 1), ElementsAre("BUL", "GR"));

  driver.press("?CallLookup").choose("?BROWSE:1", 1).press("?Select:2").press("?Insert:3");
  EXPECT_EQ(driver.text("?UNI:DESCRIPCION"), "Caja");
  driver.type("?UNC:UNDCIAL", "C12").press("?OK");
  EXPECT_THAT(driver.column("?BROWSE:1", 1), ElementsAre("C12", "C24"));
}

TEST_F(CataloguesTest, NoCommercialUnitIsInsertedWithoutItsUnit) {
  addUnits();
  // One unit is blank and the other exists only in warehouse 02. In both cases Insert must leave
  // the list on top instead of opening the form.
  for (const char* unit : {"", "LT"}) {
    driver.set("GLO:UND", unit).open("BrwUNC").press("?CallLookup").press("?Close").press("?Insert:3");
    EXPECT_EQ(driver.top(), "Qarn1:BrwUNC");
    EXPECT_THAT(driver.rows("?BROWSE:1"), IsEmpty());
    driver.press("?Close");
  }
}

TEST_F(CataloguesTest, AClassChecksItsPharmaceuticalFormAndNothingElse) {
  sql("INSERT INTO FFO VALUES ('JAR', 'Jarabe')");
  // The maximum of -5 lies below the minimum of 9 on purpose: the form has to store both as typed.
  driver.open("FrmGSI", Request::Insert).type("?GSI:SINONIMO", "J1").type("?GSI:MAXIMO", "-5").type("?GSI:MINIMO", "9");
  EXPECT_EQ(driver.text("?GSI:FORM_CTRL"), "R.O.&P");
  driver.choose("?GSI:FORM_CTRL", 1).type("?GSI:FOR_FAR", "XX").press("?Close");
  EXPECT_EQ(driver.focus(), "?GSI:FOR_FAR");

  // The form still holds the unknown XX, so OK leads to the list of forms, where Select takes JAR,
  // its only row.
  driver.press("?OK").press("?Select:2");
  EXPECT_THAT(query("SELECT MAXIMO, MINIMO, FORM_CTRL, FOR_FAR FROM GSI"),
              ElementsAre(ElementsAre("-5", "9", "M", "JAR")));
}

TEST_F(CataloguesTest, PharmaceuticalFormsAreSoughtByCodeOnBothTabs) {
  sql("INSERT INTO FFO VALUES ('A', 'Tableta'), ('TABL', 'Comprimido'), ('Z', 'Ampolla')");
  // By description the order would be Z, TABL, A. The codes must stay in their own order, and the
  // search must not stop at A, although its description is the word typed.
  driver.open("BrwFFO").choose("?CURRENTTAB", 2).type("?FFO:DESCRIPCION", "TABLETA");
  EXPECT_THAT(driver.column("?BROWSE:1", 1), ElementsAre("A", "TABL", "Z"));
  EXPECT_EQ(driver.row("?BROWSE:1"), 2);
}

TEST_F(CataloguesTest, AlternateDescriptionsBelongToTheItemAndNameADescriptionItemOfItsWarehouse) {
  sql("INSERT INTO DES VALUES ('01', '01', 2, 'Inglés'), ('01', '02', 7, 'Ajena')");
  sql("INSERT INTO RDC VALUES ('01', '01', 'B', 2, 'De otro artículo')");
  driver.set("ART:COMPANIA", "01").set("ART:BODEGA", "01").set("ART:ARTICULO", "A").open("BrwRDC");
  EXPECT_THAT(driver.rows("?BROWSE:1"), IsEmpty());

  // Description 7 belongs to warehouse 02, so typing it opens the list, where 2 is the only
  // choice.
  driver.press("?Insert:3").type("?RDC:DESCRIPCION", "Syrup").type("?RDC:DESCRIP", "7");
  EXPECT_EQ(driver.top(), "Qarn1:BrwDES");
  driver.press("?Select:2").press("?OK");
  // Zero is accepted without a look-up, and the description may stay blank.
  driver.press("?Insert:3").type("?RDC:DESCRIP", "0").press("?OK");
  EXPECT_THAT(query("SELECT BODEGA, DESCRIP, DESCRIPCION FROM RDC WHERE ARTICULO = 'A' ORDER BY DESCRIP"),
              ElementsAre(ElementsAre("01", "0", ""), ElementsAre("01", "2", "Syrup")));
}

}  // namespace
}  // namespace qarn1
