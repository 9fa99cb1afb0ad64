/*
 * Drives the warehouse list, form, search and chooser by keys and presses, then checks the
 * windows, the published globals and the rows of BDG. The fixture sets rows of company 01 beside
 * rows of company 02, so that a query that forgot its company would show or accept a foreign code.
 * Its constructor runs anew for each test, so what one test saves cannot be what another relies
 * on.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;

class Warehouses : public WindowTest {
 protected:
  static constexpr const char* kList = "?BROWSE:1";

  Warehouses() {
    sql("INSERT INTO BDG (COMPANIA, BODEGA, DESCRIPCION, TIPO_COSTO, MBODEGA) VALUES "
        "('01', '02', 'L''Sur', 'S', ''), ('01', '03', 'Norte', '', '02'), ('02', '09', 'Ajena', 'H', '')");
    sql("INSERT INTO CBT (COMPANIA, CODIGO) VALUES ('01', 'ENT'), ('01', 'SAL'), ('02', 'OTRO')");
  }
};

TEST_F(Warehouses, ANewOneIsPrimedAndTakesTheCurrentOneAsItsModel) {
  driver.open("BrwBDG").press("?Insert");
  // The fixture gives DTR no 'Ubicacion', so both stay off; joined by an or, either one being on
  // fails the check.
  EXPECT_FALSE(driver.isEnabled("?BDG:UBICACION") || driver.isEnabled("?Button6"));
  driver.keys("04\tNueva\t").key("Down").key("Enter");
  EXPECT_THAT(query("SELECT COMPANIA, TIPO_COSTO, DB_CR, MBODEGA FROM BDG WHERE BODEGA = '04'"),
              ElementsAre(ElementsAre("01", "S", "DB", "01")));
  EXPECT_EQ(driver.highlighted(kList)[3], "Standard");
  // The row above 04 is 03, whose blank TIPO_COSTO shows as Indefinido.
  EXPECT_EQ(driver.key("Up").highlighted(kList)[3], "Indefinido");
}

TEST_F(Warehouses, AnUnknownCodeOpensItsLookUpAndIsNeverSaved) {
  // OTRO is in CBT, but for company 02, so here it counts as unknown.
  driver.open("FrmBDG", Request::Insert).keys("04").type("?BDG:CBTE_NORMAL", "OTRO");
  EXPECT_EQ(driver.top(), "QARNC:BRWCBT");
  EXPECT_EQ(driver.key("Esc").focus(), "?BDG:CBTE_NORMAL");
  EXPECT_EQ(driver.press("?OK").top(), "QARNC:BRWCBT");
  EXPECT_EQ(driver.key("Esc").top(), "Qarn1:FrmBDG");

  // Half a code and the button: the look-up opens once, at that code.
  driver.keys("S").press("?CallLookup").key("Enter");
  // ENT sorts before SAL, so a look-up that opened at its top instead of at the S would have
  // brought ENT.
  EXPECT_EQ(driver.text("?BDG:CBTE_NORMAL"), "SAL");
  EXPECT_EQ(driver.press("?OK").response(), Response::Completed);
}

TEST_F(Warehouses, TheLocationIsRequiredWhereTheStructureDefinesIt) {
  sql("INSERT INTO DTR (INDICE, DESCRIPCION, PORCOMPANIA) VALUES ('Ubicacion', 'Ubicaciones', 1)");
  sql("INSERT INTO DTX (INDICE, CODIGO, COMPANIA) VALUES ('Ubicacion', 'CALI', '01'), ('Ubicacion', 'LIMA', '02')");
  EXPECT_EQ(driver.open("FrmBDG", Request::Insert).keys("04\n").top(), "QARN0:BRWDTX");
  // LIMA belongs to company 02 and is refused just as the blank was.
  EXPECT_EQ(driver.key("Esc").keys("LIMA\n").top(), "QARN0:BRWDTX");
  // One Enter picks CALI, the one value of company 01, and the interrupted acceptance of the form
  // then runs to its end.
  EXPECT_EQ(driver.key("Enter").response(), Response::Completed);
  EXPECT_EQ(queryValue("SELECT UBICACION FROM BDG WHERE BODEGA = '04'"), "CALI");
}

TEST_F(Warehouses, TheSearchTakesAWholeDescription) {
  driver.open("SlcBDG", Request::Select).choose("?CURRENTTAB", 2).type("?LOC:DESCRIPCION", "Nor").press("?Button4");
  // Row 0 means that nothing is highlighted: "Nor" is merely the start of "Norte".
  EXPECT_EQ(driver.row(kList), 0);
  driver.type("?LOC:DESCRIPCION", "L'Sur").press("?Button4");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("02"));
  EXPECT_THAT(driver.press("?Button5").column(kList, 1), ElementsAre("01", "02", "03"));
  EXPECT_FALSE(driver.isEnabled("?Button4"));
  EXPECT_EQ(driver.get("GLO:FILTRADO"), "BDG:DESCRIPCION = 'L''Sur'");
}

TEST_F(Warehouses, TheChoicePublishesOnlyAWarehouseOfTheCurrentCompany) {
  const auto published = [&] {
    return Texts{driver.get("GLO:BODEGA"), driver.get("GLO:TIPO_COSTO"), driver.get("GLO:MBODEGA")};
  };
  // The record buffer is left on company 02, where 09 does exist; the chooser must look in the
  // current company regardless.
  driver.set("BDG:COMPANIA", "02").open("WinSlcBDG").keys("09\t");
  EXPECT_EQ(driver.top(), "Qarn1:SlcBDG");
  EXPECT_EQ(driver.key("Esc").press("?Button1").message(), "Bodega Seleccionada No existe ");
  EXPECT_EQ(driver.answer().type("?GLO:BODEGA_C", "").press("?Button1").message(), "Seleccione Bodega ");
  driver.answer().keys("02\n");
  // Warehouse 02 has a blank MBODEGA, so its own code is published in that place; 03 below has
  // '02' there and publishes that.
  EXPECT_THAT(published(), ElementsAre("02", "S", "02"));
  driver.open("WinSlcBDG").keys("03\n");
  EXPECT_THAT(published(), ElementsAre("03", "", "02"));
}

}  // namespace
}  // namespace qarn1
