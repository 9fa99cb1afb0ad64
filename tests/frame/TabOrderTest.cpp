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
  EXPECT_EQ(round("?PORE:PRIORIDAD"),
            (Texts{"?PORE:PRIORIDAD", "?PORE:CCOSTO", "?BUTTON13", "?PORE:AREA",     "?BUTTON15", "?PORE:SECCION",
                   "?BUTTON11",       "?PORE:GRUPO",  "?BUTTON21", "?PORE:PROYECTO", "?BUTTON7",  "?PORE:UBICACION",
                   "?BUTTON4",        "?PORE:DPTO",   "?BUTTON8",  "?PORE:SUCURSAL", "?BUTTON12", "?PORE:SUBGRUPO",
                   "?BUTTON22",       "?OK",          "?CANCEL",   "?HELP"}));
  driver.key("Esc");

  driver.open("FrmPOCI", Request::Insert);
  EXPECT_EQ(round("?POCI:ARTICULOP"),
            (Texts{"?POCI:ARTICULOP", "?BUTTON4", "?POCI:CANTIDAD", "?POCI:SUBPRODUCTO", "?OK", "?CANCEL", "?HELP"}));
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

/// A date's calendar button and a code's look-up button come right after their own entry.
TEST_F(TabOrder, TakesTheLotFormsInTheOrderTheyAreSeen) {
  driver.set("LIV:COMPANIA", "01").set("LIV:BODEGA", "01").open("FrmLIV", Request::Insert);
  EXPECT_EQ(round("?LIV:NROLOTE"), (Texts{"?LIV:NROLOTE", "?LIV:IDTERCERO", "?CALLLOOKUP", "?LIV:FECHARECIBO",
                                          "?BUTTON4", "?LIV:FECHAVENCMTO", "?BUTTON5", "?OK", "?CANCEL", "?HELP"}));
  driver.key("Esc");

  driver.open("FrmLIVFLA", Request::Insert);
  EXPECT_EQ(round("?LIV:NROLOTE"), (Texts{"?LIV:NROLOTE", "?LIV:IDTERCERO", "?CALLLOOKUP", "?LIV:FECHARECIBO",
                                          "?BUTTON4", "?LIV:GRUPO", "?CALLLOOKUP:2", "?LIV:SUBGRUPO", "?CALLLOOKUP:3",
                                          "?LIV:FECHAVENCMTO", "?BUTTON5", "?OK", "?CANCEL", "?HELP"}));
}

}  // namespace
}  // namespace qarn1
