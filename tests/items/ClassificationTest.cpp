/*
 * Covers giving a posting policy to a whole selection of items from WinRegCOI. The ranges are set
 * in a second window, which hands back a classification; with a policy chosen as well, the button
 * builds one UPDATE over ART and runs it. Classification and policy are both needed, and the tests
 * take away one or the other, or make the statement fail, to see that no item changes.
 */
#include "tests/items/ItemsTest.h"

namespace qarn1 {
namespace {

class Classification : public ItemsTestOnEachDatabase {
 protected:
  // The two presses of ?Button2 go to different windows: the first opens the form of the
  // highlighted row, the second accepts it.
  void setRange(int row, const char* priority, const char* from, const char* to) {
    driver.choose("?LIST1", row).press("?Button2");
    driver.type("?QCL:CNS", priority).type("?QCL:DESDE", from).type("?QCL:HASTA", to).press("?Button2");
  }

  // Stops one step short: the ranges are accepted and the policy is picked, but the UPDATE waits
  // for the caller to press ?Button2.
  void classifyAllItems() {
    driver.open("WinRegCOI").press("?Button5");
    setRange(1, "1", "A", "C");
    driver.press("?Button3").press("?CallLookup").key("Enter");
  }

  Texts classified() { return queryColumn("SELECT ARTICULO FROM ART WHERE POLCONTABLE = 'INV' ORDER BY 1"); }
};
INSTANTIATE_TEST_SUITE_P(, Classification, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(Classification, OnlyItemsInsideEveryActiveRangeGetThePolicy) {
  driver.open("WinRegCOI").press("?Button5");
  // The list sorts itself by priority, so the rows are set from the bottom up: a row that moves
  // down does not shift those still to be set.
  setRange(5, "3", "", "Z'");
  // Priority 0 switches a range off: Grupo from X to X would match no item, and it is absent from
  // the statement below.
  setRange(4, "0", "X", "X");
  setRange(3, "2", "E1", "E1");
  setRange(2, "1", "C1", "C1");
  EXPECT_EQ(driver.column("?LIST1", 2), (Texts{"Articulo", "Grupo", "Clase", "Estante", "SubGrupo"}));
  driver.press("?Button3");
  EXPECT_EQ(driver.text("?GLO:ART_D"), "CLASIFICADO");

  driver.press("?CallLookup").key("Enter").press("?Button2");
  EXPECT_EQ(driver.windows(), Texts{});
  // The conditions follow the priorities 1, 2 and 3, and the quote in Z' is doubled so that it
  // stays inside its text.
  EXPECT_EQ(driver.get("GLO:FILTRADO"),
            "UPDATE ART SET POLCONTABLE = 'INV' WHERE Compania = '01' AND bodega = '01' "
            "And SINONIMO >= 'C1' AND SINONIMO <= 'C1' And ESTANTE >= 'E1' AND ESTANTE <= 'E1' "
            "And SubGrupo >= '' AND SubGrupo <= 'Z'''");
  EXPECT_EQ(classified(), Texts{"A"});

  driver.open("WinRegCOI").press("?Button2");  // the policy is remembered, the classification is not
  passMessage("Debe Indicar Campos de Pantalla ");
  EXPECT_EQ(driver.text("?GLO:CUENTA1"), "INV");
}

TEST_P(Classification, ARefusedStatementIsShownAndTheWindowStays) {
  refuse("UPDATE", "ART");
  classifyAllItems();
  driver.press("?Button2");
  EXPECT_THAT(driver.message(), testing::MatchesRegex("[0-9]+ .*prohibido.*"));
  EXPECT_EQ(driver.answer().top(), "Qarn1:WinRegCOI");
  EXPECT_EQ(classified(), Texts{});
}

TEST_P(Classification, ACancelledClassificationOrAForeignPolicyLeavesNothingToRun) {
  classifyAllItems();
  driver.press("?CallLookup").key("End").key("Enter");
  passMessage("Politica de contabilizacion NO ES DE ARTICULOS", "SELECCIONE");
  EXPECT_EQ(driver.text("?GLO:CUENTA1"), "");

  driver.press("?Button5");
  // With priority 1 against the others' 0, Articulo has sorted to the end.
  EXPECT_EQ(driver.rows("?LIST1").back(), (Texts{"1", "Articulo", "A", "C", "Articulo"}));
  driver.press("?Cancel");
  passMessage("Proceso no Continuado ", "Cancelado en Clasificacion");
  EXPECT_EQ(driver.text("?GLO:ART_D"), "");
  // Accepting right after the cancel finds no range, so the cancel dropped the ranges too, not
  // just the text on screen.
  driver.press("?Button5").press("?Button3");
  passMessage("No Indico Clasificacion");
}

using ClassificationWindows = ItemsTest;

TEST_F(ClassificationWindows, AssigningNeedsTheChangeRight) {
  setRights(Rights{.add = true, .remove = true});
  EXPECT_FALSE(driver.open("WinRegCOI").isEnabled("?Button2"));
}

TEST_F(ClassificationWindows, ABoundIsLookedUpInTheTableOfItsRow) {
  driver.open("wincla");
  const TextRows before = driver.rows("?LIST1");
  // ZZ is in none of the tables, so typing it opens the look-up of the row's own table.
  const TextRows cases = {{"Qarn1:SlcART", "C"}, {"Qarn1:BrwGSI", "C2"}, {"Qarn1:BrwETN", "E2"}};
  int row = 0;
  for (const Texts& each : cases) {
    driver.choose("?LIST1", ++row).press("?Button2").type("?QCL:DESDE", "ZZ");
    EXPECT_EQ(driver.top(), each[0]);
    EXPECT_EQ(driver.key("Esc").focus(), "?QCL:DESDE");
    EXPECT_EQ(driver.text("?QCL:HASTA"), "");
    EXPECT_EQ(driver.press("?Button2").top(), each[0]);  // "Aceptar" does not get past the refused bound
    EXPECT_EQ(driver.key("Esc").press("?Button3").press("?Select:2").text("?QCL:HASTA"), each[1]);
    driver.press("?Cancel");
  }
  EXPECT_EQ(driver.rows("?LIST1"), before);
  // The fourth row has no look-up, so its button leaves the form on top.
  EXPECT_EQ(driver.choose("?LIST1", 4).press("?Button2").press("?Button3").top(), "Qarn1:FrmQCL");
}

}  // namespace
}  // namespace qarn1
