#include <algorithm>

#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

/// Windows whose security covers their controls in another order than the one in which they stand.
class TabOrder : public WindowTest {
 protected:
  TabOrder() {
    sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION, TIPO) VALUES ('01', '01', 'PAN', 'Pan', 'C'), "
        "('01', '01', 'HAR', 'Harina', 'U')");
    sql("INSERT INTO POCO (COMPANIA, BODEGA, ARTICULO, TIPO, CANTIDAD) VALUES ('01', '01', 'PAN', 'I', 1)");
    sql("INSERT INTO POCI (COMPANIA, BODEGA, ARTICULO, TIPO, ARTICULOP, CANTIDAD) VALUES "
        "('01', '01', 'PAN', 'I', 'HAR', 2)");
    sql("INSERT INTO PORC VALUES ('01', '01', 'A', 'Ruta A')");
    sql("INSERT INTO PORE (COMPANIA, BODEGA, PROCESO, PRIORIDAD) VALUES ('01', '01', 'A', '0001')");
    sql("INSERT INTO PORA VALUES ('01', '01', 'PAN', 'A')");
    for (const char* element :
         {"Ubicacion", "Area", "Ccosto", "Depto", "Grupo", "SubGrupo", "Proyecto", "Seccion", "Sucursal"}) {
      sql(std::string("INSERT INTO DTR (INDICE, PORCOMPANIA) VALUES ('") + element + "', 0)");
      sql(std::string("INSERT INTO TRC VALUES ('01', '") + element + "')");
    }
    driver.set("ART:COMPANIA", "01").set("ART:BODEGA", "01").set("ART:ARTICULO", "PAN");
  }

  /// Where Tab goes, round the whole window once, from `first`.
  Texts round(const std::string& first) {
    Texts stops{driver.focus()};
    for (driver.key("Tab"); driver.focus() != stops.front() && stops.size() < 60; driver.key("Tab")) {
      stops.push_back(driver.focus());
    }
    const auto start = std::ranges::find(stops, first);
    std::ranges::rotate(stops, start == stops.end() ? stops.begin() : start);
    return stops;
  }
};

TEST_F(TabOrder, FollowsTheLayoutAndNotTheSecurityList) {
  driver.set("PORC:PROCESO", "A").open("FrmPORE", Request::Insert);
  // Its two columns of levels are typed across, row by row, as its lines list reads them.
  EXPECT_EQ(round("?PORE:PRIORIDAD"),
            (Texts{"?PORE:PRIORIDAD", "?PORE:CCOSTO", "?PORE:UBICACION", "?PORE:AREA", "?PORE:DPTO", "?PORE:SECCION",
                   "?PORE:SUCURSAL", "?PORE:GRUPO", "?PORE:SUBGRUPO", "?PORE:PROYECTO", "?OK", "?CANCEL", "?HELP"}));
  driver.key("Esc");

  driver.open("FrmPOCI", Request::Insert);
  EXPECT_EQ(round("?POCI:ARTICULOP"),
            (Texts{"?POCI:ARTICULOP", "?POCI:CANTIDAD", "?POCI:SUBPRODUCTO", "?OK", "?CANCEL", "?HELP"}));
  driver.key("Esc");

  driver.set("POCO:ARTICULO", "PAN").open("WinTreePOCOs");
  EXPECT_EQ(round("?LOC:QPOCO"),
            (Texts{"?LOC:QPOCO", "?LOC:DETALLE", "?LIST1", "?BUTTON7", "?BUTTON8", "?BUTTON5", "?BUTTON4"}));
  driver.key("Esc");

  driver.open("BrwPOCO");
  EXPECT_EQ(round("?BROWSE:1"), (Texts{"?BROWSE:1", "?INSERT:3", "?CAMBIAR", "?DELETE:3", "?BUTTON10", "?CLOSE",
                                       "?HELP", "?LIST", "?INSERT", "?CHANGE", "?DELETE"}));
  driver.key("Esc");

  driver.open("BrwPORA");
  EXPECT_EQ(round("?BROWSE:1"),
            (Texts{"?BROWSE:1", "?INSERT", "?CHANGE", "?DELETE", "?CLOSE", "?HELP", "?LIST", "?LIST:2"}));
}

/// Tab goes from entry to entry, past the calendar and look-up buttons; F4 opens them from their entry, with what was
/// typed there, and the cursor then goes on past the button.
TEST_F(TabOrder, PassesTheButtonsBesideTheEntriesAndF4OpensThem) {
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (1, 'P1', 'Proveedor', 'Proveedor')");
  driver.set("LIV:COMPANIA", "01").set("LIV:BODEGA", "01").open("FrmLIVFLA", Request::Insert);
  EXPECT_EQ(round("?LIV:NROLOTE"), (Texts{"?LIV:NROLOTE", "?LIV:IDTERCERO", "?LIV:FECHARECIBO", "?LIV:GRUPO",
                                          "?LIV:SUBGRUPO", "?LIV:FECHAVENCMTO", "?OK", "?CANCEL", "?HELP"}));
  // The buttons keep their place after their entry, for the mouse and for what comes after a pick.
  const Texts shown = [&] {
    Texts names;
    for (const ShownControl& control : driver.controls()) names.push_back(control.name);
    return names;
  }();
  EXPECT_LT(std::ranges::find(shown, "?LIV:FECHARECIBO"), std::ranges::find(shown, "?BUTTON4"));

  driver.focusOn("?LIV:FECHAVENCMTO").keys("24.12.2026").key("F4");
  EXPECT_EQ(driver.top(), "KPW81:O_CALENDAR");
  driver.key("Right").key("Enter");
  EXPECT_EQ(driver.text("?LIV:FECHAVENCMTO"), "25.12.2026");
  EXPECT_EQ(driver.focus(), "?LIV:FECHAVENCMTO");

  driver.focusOn("?LIV:IDTERCERO").keys("P1").key("F4");
  EXPECT_EQ(driver.windows().size(), 2U) << "F4 opens the look-up even for a code that exists";
  driver.key("Esc");
  EXPECT_EQ(driver.focus(), "?LIV:IDTERCERO");
  EXPECT_EQ(driver.text("?LIV:IDTERCERO"), "P1");

  driver.focusOn("?LIV:FECHARECIBO").keys("15.12.2026\tF");
  EXPECT_EQ(driver.text("?LIV:GRUPO"), "F") << "the letter after the date is not lost on its button";
}

/// A code typed in a look-up's locator locates when Tab or Shift+Tab leaves it, and the cursor goes on in the window's
/// order: it does not go back to the list, past Salir and Ayuda. Down leads into the list.
TEST_F(TabOrder, LeavesALocatorThatWasTypedInForTheNextControl) {
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (1, 'P1', 'Uno', 'Proveedor'), "
      "(2, 'P2', 'Dos', 'Proveedor'), (3, 'P3', 'Tres', 'Proveedor')");
  const struct {
    std::string key, focus;
  } cases[] = {{"Tab", "?CLOSE"}, {"Shift+Tab", "?CURRENTTAB"}, {"Down", "?BROWSE:1"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.key);
    driver.set("LIV:COMPANIA", "01").set("LIV:BODEGA", "01").open("FrmLIV", Request::Insert);
    driver.focusOn("?LIV:IDTERCERO").keys("P\t");
    ASSERT_EQ(driver.top(), "Qarn1:SlcPROcatg");
    EXPECT_EQ(round("?BROWSE:1"),
              (Texts{"?BROWSE:1", "?SELECT:2", "?CURRENTTAB", "?PRO:IDTERCERO", "?CLOSE", "?HELP"}));
    driver.focusOn("?PRO:IDTERCERO").key("Ctrl+A").keys("P2").key(each.key);
    EXPECT_EQ(driver.focus(), each.focus);
    EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), "P2");
    driver.key("Esc").key("Esc");
  }
}

}  // namespace
}  // namespace qarn1
