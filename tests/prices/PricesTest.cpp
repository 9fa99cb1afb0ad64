/*
 * Checks item prices and the window that raises or lowers a whole range of them, on each test
 * database. The fixture stores three items; tests add prices, fill the change in, run it with
 * ?Button3 and compare the stored prices in the order in which they were added. A run takes all
 * its prices or none, and keys typed too early or too late must not start another. The rest covers
 * the lists of prices, discounts and warehouses that surround the change.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* kList = "?BROWSE:1";

class Prices : public WindowTestOnEachDatabase {
 protected:
  // AJENO belongs to company 02, so it must count as unknown when company 01 changes its prices.
  Prices() {
    sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO) VALUES ('01', '01', 'A'), ('01', '01', 'B'), ('01', '01', 'C'), "
        "('02', '01', 'AJENO')");
  }

  void addPrice(const std::string& item, const std::string& price, const std::string& warehouse = "",
                const std::string& company = "01") {
    // The number rises by one with each call, which gives stored() its order. The price goes into
    // the statement unquoted, as a number, and an empty warehouse means that the price belongs to
    // none.
    sql("INSERT INTO RLP (CNSRLP, IDENTIFICADOR, CODIGO_ITEM, PRECIO, CODIGO_IDENTIFICADOR, COMPANIA, CODIGO_USO) "
        "VALUES (" +
        std::to_string(++rows_) + ", '" + item + "', '" + item + "', " + price + ", '" + warehouse + "', '" + company +
        "', 'Articulo')");
  }

  std::vector<double> stored() {
    std::vector<double> prices;
    // The texts are turned into numbers, so a price compares equal whether the database writes it
    // as 1 or 1.00.
    for (const std::string& text : queryColumn("SELECT PRECIO FROM RLP ORDER BY CNSRLP")) {
      prices.push_back(toNumber(text));
    }
    return prices;
  }

  /// Fills the change in for the items from A to C, short of "Aceptar".
  WindowDriver& change(bool increases, bool isPercentage, const std::string& amount) {
    // The type of change is not touched, so the range typed below is one of items, the type that
    // the window opens with.
    driver.open("WinChgRLP").choose("?GLO:VARIA", increases ? 1 : 2).choose("?GLO:TIPO_CANT", isPercentage ? 2 : 1);
    return driver.type("?GLO:CANTIDAD", amount).type("?LOC:DESDE", "A").type("?LOC:HASTA", "C");
  }

 private:
  int rows_ = 0;
};
INSTANTIATE_TEST_SUITE_P(, Prices, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

// The window opens on its first control, a radio: digits typed there are told, and what was typed behind them goes,
// since it was meant for the fields after the one that they missed.
TEST_P(Prices, TextTypedOnARadioIsToldAndWhatFollowsItDropped) {
  driver.open("WinChgRLP");
  const std::string radio = driver.focus();
  // The count so far is taken first, so only beeps caused by these keys can satisfy the check.
  const long beeps = driver.beeps();
  driver.keysAhead("10\tA\tC\t").settle();
  EXPECT_GT(driver.beeps(), beeps);
  EXPECT_EQ(driver.focus(), radio);
  EXPECT_EQ(driver.text("?GLO:CANTIDAD"), "0.00");
  EXPECT_EQ(driver.text("?LOC:DESDE"), "");
  driver.key("Esc");
}

TEST_P(Prices, APriceIsDefinedAndThenRaisedByEachKindOfRange) {
  driver.open("BrwMND").key("Ins").keys("COP\tPeso\n").key("Esc");
  driver.open("BrwLIP").key("Ins").keys("\t7\n").key("Esc");
  // The price of B names currency COP and list 7, so the three ranges below all reach this one
  // price.
  driver.set("ART:ARTICULO", "B").open("BrwRLP").key("Ins").keys("1,000\tCOP\t7\n");
  EXPECT_THAT(driver.highlighted(kList), ElementsAre("7", "", "1,000.00", "COP", "Peso", "1", "B", "B", "", ""));
  driver.key("Esc");

  int kind = 0;
  for (const char* code : {"B", "7", "COP"}) {
    // kind counts 1, 2, 3 in step with the codes: by item, by list, by currency.
    driver.open("WinChgRLP").key("Alt+P").key("Alt+C").keys("10").choose("?LOC:TIPCGHPR", ++kind);
    // Leaving the start of the range fills in its end with the same code.
    EXPECT_EQ(driver.type("?LOC:DESDE", code).text("?LOC:HASTA"), code);
    EXPECT_EQ(driver.press("?Button3").message(), "");
    driver.key("Esc");
  }
  // Three rises of 10 percent build on each other: 1,000, then 1,100, 1,210 and 1,331.
  EXPECT_EQ(driver.set("ART:ARTICULO", "B").open("BrwRLP").highlighted(kList)[2], "1,331.00");
}

// The type of change stands between the amount and the range: text typed ahead for the range must not change it.
TEST_P(Prices, TextTypedAheadOnTheTypeOfChangeChoosesOnlyWhatItSpells) {
  sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO) VALUES ('01', '01', 'PA'), ('01', '01', 'PC')");
  sql("INSERT INTO MND (MONEDA, DESCRIPCION) VALUES ('COP', 'Peso')");
  // Each case holds the keys, then the expected type, start and end of the range. "PA" spells no
  // type and goes on to the start of the range, while "por m" spells Por Moneda and chooses it. In
  // that case no end is typed, so it is filled in from the start.
  const Texts cases[] = {
      {"10\tPA\tPC\t", "Por Articulo", "PA", "PC"},
      {"10\tA\tC\t", "Por Articulo", "A", "C"},
      {"10\tpor m\tCOP\t", "Por Moneda", "COP", "COP"},
  };
  for (const Texts& each : cases) {
    SCOPED_TRACE(each[0]);
    // Ctrl+A selects the amount already there, so the 10 replaces it instead of joining it.
    driver.open("WinChgRLP").focusOn("?GLO:CANTIDAD").key("Ctrl+A").keysAhead(each[0]).settle();
    EXPECT_EQ(driver.top(), "Qarn1:WinChgRLP");
    EXPECT_EQ(driver.text("?LOC:TIPCGHPR"), each[1]);
    EXPECT_EQ(driver.text("?LOC:DESDE"), each[2]);
    EXPECT_EQ(driver.text("?LOC:HASTA"), each[3]);
    EXPECT_EQ(driver.text("?GLO:CANTIDAD"), "10.00");
    driver.key("Esc");
  }
}

TEST_P(Prices, ThePriceListLookUpsColumnsLieAsTheirHeadings) {
  driver.open("BrwLIP", Request::Select);
  const ShownControl list = driver.control(kList);
  EXPECT_THAT(list.headings, ElementsAre("Lista", "Uso", "compania", "tipo de Dependencia", "TRC_ADM", "Tipo de Itemas",
                                         "ENTIDAD_ASOCIADA", "CDGCIA", "CNSLIP"));
  // The first eight columns share one alignment; the ninth, CNSLIP, is the only one with "right".
  Texts alignments(8, "left/left");
  alignments.push_back("right/left");
  EXPECT_EQ(list.alignments, alignments);
}

TEST_P(Prices, PricesThatACallerFillsInAreNumberedAndChangedLikeAnyOther) {
  for (const char* item : {"A", "B"}) {
    // The form is opened without its list, so the new number cannot depend on a list having been
    // opened before.
    driver.set("ART:ARTICULO", item).set("RLP:IDENTIFICADOR", item).open("FrmRLP", Request::Insert);
    ASSERT_EQ(driver.type("?RLP:PRECIO", "50").press("?OK").message(), "");
  }
  change(true, false, "1").press("?Button3");
  EXPECT_THAT(stored(), ElementsAre(51, 51));
}

TEST_P(Prices, TheChangeTakesThisWarehousesPricesAndThoseOfNoneUnrounded) {
  // Of the five prices only the first two qualify. The others belong to warehouse 02, to company
  // 02, and to item D outside the range.
  addPrice("A", "1");
  addPrice("B", "1", "01");
  addPrice("B", "1", "02");
  addPrice("B", "1", "", "02");
  addPrice("D", "1");
  // Enter on the end of the range, pressed twice, must not run the change.
  change(true, true, "12.5").focusOn("?LOC:HASTA").key("Enter").key("Enter");
  EXPECT_THAT(stored(), ElementsAre(1, 1, 1, 1, 1));
  driver.press("?Button3").press("?Button3");
  // Two rises of 12.5 percent give 1.125 times 1.125, which is 1.265625 and is stored with all its
  // decimals.
  EXPECT_THAT(stored(), ElementsAre(1.265625, 1.265625, 1, 1, 1));
}

TEST_P(Prices, OnlyAPressOfAceptarRunsTheChangeAndTheWindowSaysWhenItEnded) {
  addPrice("A", "100");
  addPrice("B", "200");
  change(true, false, "10");
  const std::string amount = driver.text("?GLO:CANTIDAD");
  // The limit of ten Tabs makes the test fail instead of looping for good if the button can never
  // be reached.
  for (int stops = 0; driver.focus() != "?BUTTON3" && stops < 10; ++stops) driver.key("Tab");

  // The keys typed while the change runs start no other, and land nowhere; nor does the cursor stay on the button.
  driver.keys("\n7 \n");
  EXPECT_THAT(stored(), ElementsAre(110, 210));
  EXPECT_EQ(driver.notice(), "Terminado: se cambiaron 2 precios.");
  EXPECT_NE(driver.focus(), "?BUTTON3");
  EXPECT_EQ(driver.text("?GLO:CANTIDAD"), amount);
  driver.keys("\n ");
  EXPECT_THAT(stored(), ElementsAre(110, 210));

  // A deliberate new press runs it again on top of the first result, with the values left in the
  // window.
  EXPECT_THAT(driver.press("?Button3").top(), "Qarn1:WinChgRLP");
  EXPECT_THAT(stored(), ElementsAre(120, 220));
  EXPECT_EQ(driver.type("?LOC:DESDE", "C").type("?LOC:HASTA", "C").press("?Button3").notice(),
            "No hay precios en ese rango: no se cambió ninguno.");
}

// A range typed for one type of change means nothing under another: a clerk who changes the type types it anew.
TEST_P(Prices, ChangingTheTypeOfChangeForgetsTheRangeTypedForTheOtherAndTheOutcomeStaysInSight) {
  sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO) VALUES ('01', '01', 'PT009'), ('01', '01', 'PT010')");
  sql("INSERT INTO LIP (CNSLIP, LISTA_PRECIOS, USO) VALUES (1, '1', 'A'), (2, '2', 'A')");
  int row = 0;
  // Each text closes the quote that the statement opens before it and carries on with list and
  // price; its first five characters are the item code.
  for (const char* price : {"PT009', '1', 100", "PT009', '2', 200", "PT010', '1', 300", "PT010', '2', 400"}) {
    const std::string item(price, 5);
    sql("INSERT INTO RLP (CNSRLP, COMPANIA, CODIGO_USO, CODIGO_IDENTIFICADOR, IDENTIFICADOR, CODIGO_ITEM, "
        "LISTA_PRECIOS, PRECIO) VALUES (" +
        std::to_string(++row) + ", '01', 'Articulo', '', '" + item + "', '" + price + ")");
  }
  // The Tab leaves the start, which fills in the end, and Enter runs the change for PT009 alone,
  // in both lists.
  driver.open("WinChgRLP").type("?GLO:CANTIDAD", "10").type("?LOC:DESDE", "PT009").keys("\t\n");
  ASSERT_THAT(stored(), ElementsAre(110, 210, 300, 400));

  // From the first stop, where the run leaves the cursor: the type, then list 1, then "Aceptar", without waiting.
  driver.keysAhead("\t\t\t").keyAhead("Down").keysAhead("\t1\t\t\n").settle();
  EXPECT_EQ(driver.text("?LOC:TIPCGHPR"), "Por Lista de Precios");
  EXPECT_EQ(driver.text("?LOC:HASTA"), "1");
  // List 1 holds the first and third price, so those two rise this time and the second and fourth
  // stay.
  EXPECT_THAT(stored(), ElementsAre(120, 210, 310, 400));
  // The Enter typed after it leaves the outcome in sight; a change of a value takes it away.
  EXPECT_EQ(driver.key("Enter").key("Tab").notice(), "Terminado: se cambiaron 2 precios.");
  EXPECT_EQ(driver.key("Alt+D").notice(), "");

  // Back to the items, by the mouse as well: the lists' codes go too.
  EXPECT_EQ(driver.choose("?LOC:TIPCGHPR", 1).text("?LOC:DESDE"), "");
  EXPECT_EQ(driver.text("?LOC:HASTA"), "");
}

TEST_P(Prices, NoPriceChangesIfOneWouldFallBelowZero) {
  addPrice("A", "50");
  addPrice("C", "0.07");
  addPrice("B", "3");
  // C was added before B and would fall below zero too, but the message names B, the first in item
  // order. The 50 of A could be lowered and still must not be.
  EXPECT_THAT(change(false, false, "5").press("?Button3").message(), HasSubstr("artículo B "));
  EXPECT_THAT(stored(), ElementsAre(50, 0.07, 3));
  driver.answer().key("Esc");
  // A decrease of 100 percent ends exactly at zero, which is allowed.
  EXPECT_EQ(change(false, true, "100").press("?Button3").message(), "");
  EXPECT_THAT(stored(), ElementsAre(0, 0, 0));
}

TEST_P(Prices, ADecreaseLowersAPriceAlreadyBelowZeroAndRefusesOnlyOneThatWouldCrossZero) {
  // The first run takes -2 to -3 and 1 to 0, and both are allowed: the one stays below zero, the
  // other only reaches it. In the second run C would go from 0 to -1, so A and B stay as they are
  // too.
  addPrice("A", "-2");
  addPrice("B", "3");
  addPrice("C", "1");
  EXPECT_EQ(change(false, false, "1").press("?Button3").message(), "");
  EXPECT_THAT(stored(), ElementsAre(-3, 2, 0));
  EXPECT_THAT(driver.press("?Button3").message(), HasSubstr("artículo C "));
  EXPECT_THAT(stored(), ElementsAre(-3, 2, 0));
}

TEST_P(Prices, TheChangeLeavesItsCallerOnItsOwnItem) {
  addPrice("A", "1");
  addPrice("B", "2");
  driver.set("ART:COMPANIA", "01").set("ART:BODEGA", "01").set("ART:ARTICULO", "A").open("WinDatART");
  // ?Button5 first opens the change from the item's window, and then, in the change, the item
  // look-up for the end of the range.
  driver.press("?Button5").type("?LOC:DESDE", "B").press("?Button5");
  ASSERT_EQ(driver.top(), "Qarn1:SlcART");
  driver.choose("?BROWSE:1", 3).key("Enter");
  EXPECT_EQ(driver.text("?LOC:HASTA"), "C");
  driver.key("Esc");
  ASSERT_EQ(driver.top(), "Qarn1:WinDatART");
  // The look-up moved through the items to C, yet the window beneath must still hold A, and so
  // must the price list opened from it.
  EXPECT_EQ(driver.text("?ART:ARTICULO"), "A");
  EXPECT_THAT(driver.press("?Button4").column(kList, 7), ElementsAre("A"));
}

TEST_P(Prices, AWriteThatFailsHalfWayChangesNoPrice) {
  addPrice("A", "1");
  addPrice("B", "2");
  addPrice("C", "3");
  // The database itself refuses the price 12, which B reaches with 2 + 10. A comes first and could
  // already be written as 11, so that write must be undone as well.
  sql(GetParam() == Backend::Sqlite
          ? "CREATE TRIGGER AVERIA BEFORE UPDATE ON RLP WHEN NEW.PRECIO = 12 BEGIN SELECT RAISE(ABORT, 'averia'); END"
          : "ALTER TABLE RLP ADD CONSTRAINT AVERIA CHECK (PRECIO <> 12)");
  EXPECT_THAT(change(true, false, "10").press("?Button3").message(), MatchesRegex("[0-9]+ .*averia.*"));
  EXPECT_EQ(driver.answer().top(), "Qarn1:WinChgRLP");
  EXPECT_THAT(stored(), ElementsAre(1, 2, 3));
}

TEST_P(Prices, TheChangeNeedsItsValuesAnItemOfThisCompanyAndTheChangeRight) {
  // The item buffer points to company 02, where AJENO exists; the code must still be refused.
  driver.set("ART:COMPANIA", "02").set("ART:BODEGA", "01").open("WinChgRLP");
  EXPECT_EQ(driver.press("?Button3").message(), "Diligencie Campos de Pantalla");
  EXPECT_EQ(driver.answer().keys("AJENO\t").top(), "Qarn1:SlcART");
  driver.key("Esc").key("Esc");

  // Adding and deleting are granted and changing is not, which must disable the button that runs
  // the change.
  setRights(Rights{.add = true, .remove = true});
  EXPECT_FALSE(driver.open("WinChgRLP").isEnabled("?Button3"));
}

TEST_P(Prices, TheListNumberFollowsTheListCode) {
  sql("INSERT INTO LIP (CNSLIP, LISTA_PRECIOS, USO, TIPO_DEPENDENCIA) VALUES (5, '01', 'A', 'NA'), "
      "(6, '02', 'A', 'Estructura'), (7, '10', 'A', 'NA'), (8, '11', 'Pos', 'NA')");
  driver.set("ART:ARTICULO", "A").open("BrwRLP").key("Ins").type("?RLP:LISTA_PRECIOS", "01").press("?CallLookup:2");
  // List 8 has the use 'Pos' instead of 'A' and is not offered.
  EXPECT_THAT(driver.column(kList, 9), ElementsAre("5", "6", "7"));
  EXPECT_EQ(driver.keys("02\t").row(kList), 2);  // Tab only locates: Enter would pick
  // Esc leaves without a pick, so the form still shows the type of list 01, cut to one character,
  // and not that of row 2.
  EXPECT_EQ(driver.key("Esc").text("?LIP:TIPO_DEPENDENCIA"), "N");
  driver.press("?OK");
  EXPECT_EQ(queryValue("SELECT CNSLIP FROM RLP"), "5");
  driver.key("Enter").type("?RLP:LISTA_PRECIOS", "").press("?OK");
  // Erasing the code must reset the number as well; otherwise the price would stay tied to list 5.
  EXPECT_EQ(queryValue("SELECT CNSLIP FROM RLP"), "0");
}

TEST_P(Prices, ListsAndWarehousesThatOtherProgramsPaddedWithBlanksAreFound) {
  // The use 'A ' must count as 'A', while 'Pos' stays out of the list.
  sql("INSERT INTO LIP (CNSLIP, LISTA_PRECIOS, USO) VALUES (1, '01', 'A '), (2, '02', 'Pos')");
  EXPECT_THAT(driver.open("BrwLIP").column(kList, 1), ElementsAre("1"));
  driver.key("Esc");

  sql("INSERT INTO BDG (COMPANIA, BODEGA, DESCRIPCION) VALUES ('01', '05 ', 'Sur  ')");
  driver.open("SlcBDG").key("Ctrl+Tab").type("?LOC:DESCRIPCION", "Sur").press("?Button4");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("05"));
  driver.key("Esc");
  // The code is typed without the blank that is stored behind it, and GLO:BODEGA gets it without
  // the blank too.
  driver.open("WinSlcBDG").type("?GLO:BODEGA_C", "05").press("?Button1");
  EXPECT_EQ(driver.message(), "");
  EXPECT_EQ(driver.get("GLO:BODEGA"), "05");
}

TEST_P(Prices, ANumberThatDoesNotFitItsPictureIsRefusedInPlace) {
  driver.open("BrwDSC").key("Ins");
  // The entry takes two digits without a sign. A wrong value keeps the cursor there, and Aceptar
  // cannot close the form over it.
  for (const char* wrong : {"-1", "100", "x"}) {
    EXPECT_EQ(driver.type("?DSC:DSCTO", wrong).focus(), "?DSC:DSCTO") << wrong;
    EXPECT_EQ(driver.press("?OK").top(), "Qarn1:FrmDSC") << wrong;
  }
  driver.type("?DSC:DSCTO", "12").keys("Mayorista\t150.5\n");
  EXPECT_THAT(driver.highlighted(kList), ElementsAre("12", "Mayorista", "150.50"));
}

// The list opens as wide as the first page needs; a later page may hold a description wider than that.
TEST_P(Prices, AWideDescriptionOnALaterPageLeavesTheDiscountsPercentageInSight) {
  for (int number = 10; number < 40; ++number) {
    sql("INSERT INTO DSC (DSCTO, DESCRIPCION, PORCENT) VALUES (" + std::to_string(number) + ", 'Corto', 5)");
  }
  // Number 99 sorts behind the thirty short rows, so the wide description does not count when the
  // first page sets the widths.
  sql("INSERT INTO DSC (DSCTO, DESCRIPCION, PORCENT) VALUES (99, 'MMMMMMMMMMMMMMMMMMMM', 99.99)");
  EXPECT_THAT(driver.open("BrwDSC").control(kList).cut, testing::IsEmpty());
  // Only the description is cut; the percentage in the same row is still shown in full.
  EXPECT_THAT(driver.key("End").control(kList).cut, ElementsAre("MMMMMMMMMMMMMMMMMMMM"));
  driver.resize(900, 500);
  EXPECT_THAT(driver.control(kList).cut, testing::IsEmpty());
}

}  // namespace
}  // namespace qarn1
