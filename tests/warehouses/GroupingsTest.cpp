/*
 * Tests groupings of items or transactions, their signed components, and the window that selects
 * one. The browse shows groupings above and the components of the highlighted one below, so moving
 * the highlight reloads the lower list. The type of the grouping decides whether a component is
 * looked up among items or among transactions.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kGroupings = "?BROWSE:1";
constexpr std::string_view kComponents = "?LIST";

class Groupings : public WindowTest {
 protected:
  Groupings() {
    // AB exists both as an item and as a transaction, which shows whose description is used. Item
    // XX exists only in warehouse 02, so as a component in warehouse 01 it has no description.
    sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION) VALUES ('01', '01', 'AB', 'Abono'), "
        "('01', '01', 'CAL', 'Cal viva'), ('01', '02', 'XX', 'Ajeno')");
    sql("INSERT INTO TRA (COMPANIA, TRANS, DESCRIPCION) VALUES ('01', 'AB', 'Ajuste'), ('01', 'EC', 'Compra')");
    // Type X is neither of the known ones. The rows of another warehouse or company must stay out
    // of the list.
    sql("INSERT INTO AAT VALUES ('01', '01', 'ARTS', 'Varios', 'A'), ('01', '01', 'MOVS', 'Compras', 'T'), "
        "('01', '01', 'RARA', 'Rara', 'X'), ('01', '02', 'ARTS', 'Ajena', 'A'), ('02', '01', 'OTRA', 'Ajena', 'A')");
    sql("INSERT INTO AAI VALUES ('01', '01', 'ARTS', 'AB', '+'), ('01', '01', 'ARTS', 'XX', '-'), "
        "('01', '01', 'MOVS', 'AB', '-'), ('01', '02', 'ARTS', 'ZZ', '+')");
  }
};

TEST_F(Groupings, TheComponentsFollowTheHighlightAndAreDescribedByItsType) {
  EXPECT_THAT(driver.open("BrwAAT").column(kGroupings, 3), ElementsAre("Articulos", "Transacciones", "No Definido"));
  EXPECT_THAT(driver.rows(kComponents), ElementsAre(Texts{"AB", "Abono", "+"}, Texts{"XX", "", "-"}));
  EXPECT_THAT(driver.key("Down").rows(kComponents), ElementsAre(Texts{"AB", "Ajuste", "-"}));
  EXPECT_THAT(driver.key("Down").rows(kComponents), IsEmpty());

  // Warehouse 03 has no groupings, so there is nothing to add a component to and the button opens
  // no form.
  driver.close().set("GLO:BODEGA", "03").open("BrwAAT");
  EXPECT_EQ(driver.press("?Insert").top(), "Qarn1:BrwAAT");
}

TEST_F(Groupings, ANewGroupingIsOfItemsAndItsNewComponentAdds) {
  driver.open("BrwAAT").press("?Insert:3").type("?AAT:AGRUPACION", "NUEV").type("?AAT:DESCRIPCION", "Nueva");
  // "?Insert" adds a component, unlike "?Insert:3", which adds a grouping. It must work on the
  // grouping just saved.
  EXPECT_EQ(driver.press("?OK").press("?Insert").text("?AAT:DESCRIPCION"), "Nueva");
  EXPECT_EQ(driver.type("?AAI:REFERENCIA", "CAL").text("?LOC:DESC"), "Cal viva");
  driver.press("?OK");
  // The natural join matches on company, warehouse and grouping, giving one row with the default
  // type A and the default sign +.
  EXPECT_THAT(query("SELECT * FROM AAT NATURAL JOIN AAI WHERE AGRUPACION = 'NUEV'"),
              ElementsAre(Texts{"01", "01", "NUEV", "Nueva", "A", "CAL", "+"}));
}

TEST_F(Groupings, AnUnknownItemIsPickedOrNotSaved) {
  EXPECT_EQ(driver.open("BrwAAT").press("?Change").text("?LOC:DESC"), "Abono");
  // EC is a transaction and not an item, so in a grouping of items it is unknown and opens the
  // picker.
  EXPECT_EQ(driver.type("?AAI:REFERENCIA", "EC").top(), "Qarn1:SlcARTSAI");
  EXPECT_EQ(driver.close().focus(), "?AAI:REFERENCIA");
  EXPECT_EQ(driver.text("?LOC:DESC"), "");
  EXPECT_EQ(driver.press("?OK").close().top(), "Qarn1:FrmAAI");
  // OK opens the picker again, and choosing row 2, CAL, completes the save without another OK.
  driver.press("?OK").doubleClick("?BROWSE:1", 2);
  EXPECT_THAT(driver.highlighted(kComponents), ElementsAre("CAL", "Cal viva", "+"));
}

TEST_F(Groupings, ATransactionIsKnownByTheFirstTwoCharactersOfTheReference) {
  driver.open("BrwAAT").choose(kGroupings, 2).press("?Insert");
  EXPECT_EQ(driver.press("?Button4").top(), "Qarn1:SlcTRA");
  EXPECT_EQ(driver.doubleClick("?BROWSE:1", 2).text("?LOC:DESC"), "Compra");
  // "ABC" is no transaction itself, but its first two characters find AB, whose description
  // "Ajuste" is shown. The reference is stored in full.
  driver.type("?AAI:REFERENCIA", "ABC").choose("?AAI:SIGNO", 2).press("?OK");
  EXPECT_THAT(driver.highlighted(kComponents), ElementsAre("ABC", "Ajuste", "-"));
}

TEST_F(Groupings, TheCallerLimitsTheSelectionToOneType) {
  struct Case {
    std::string filter, title;
    Texts codes;
  };
  // The filter must equal a type, in either case: "t" finds T. "Articulos" begins with A but is no
  // type, so it gets the general title and an empty list.
  const Case cases[] = {
      {"", " Consulta General de Agrupaciones", {"ARTS", "MOVS", "RARA"}},
      {"A", " Consulta de Agrupacion de Articulos", {"ARTS"}},
      {"t", " Consulta de Agrupacion de Transacciones", {"MOVS"}},
      {"Articulos", " Consulta General de Agrupaciones", {}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(driver.set("GLO:FILTRADO", each.filter).open("SlcAATg").title(), each.title);
    EXPECT_EQ(driver.column(kGroupings, 1), each.codes) << each.filter;
    driver.close();
  }

  driver.set("GLO:FILTRADO", "").open("SlcAATg", Request::Select).choose("?CURRENTTAB", 2);
  // The second tab sorts by description: Compras, Rara, Varios. Typing "D" therefore lands on
  // Rara, the first one after it.
  EXPECT_THAT(driver.column(kGroupings, 1), ElementsAre("MOVS", "RARA", "ARTS"));
  EXPECT_EQ(driver.type("?AAT:DESCRIPCION", "D").press("?Select:2").response(), Response::Completed);
  EXPECT_EQ(driver.get("AAT:AGRUPACION"), "RARA");
}

}  // namespace
}  // namespace qarn1
