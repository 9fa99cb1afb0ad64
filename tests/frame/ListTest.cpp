#include "tests/frame/Shelves.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using List = WithShelves<WindowTest>;

class LongList : public WindowTestOnEachDatabase {
 protected:
  static constexpr const char* kList = "?BROWSE:1";

  /// Shelves "AA" to "ZZ".
  LongList() {
    sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE) WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N "
        "WHERE I < 675), L(T) AS (SELECT 'ABCDEFGHIJKLMNOPQRSTUVWXYZ') SELECT '01', '01', "
        "SUBSTR(T, I / 26 + 1, 1) || SUBSTR(T, I % 26 + 1, 1) FROM N, L");
    driver.open("BrwETN");
  }

  int highlighted() {
    const std::string code = driver.highlighted(kList).front();
    return (code[0] - 'A') * 26 + code[1] - 'A';
  }
  int pageSize() { return static_cast<int>(driver.rows(kList).size()); }
};
INSTANTIATE_TEST_SUITE_P(, LongList, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(LongList, KeysWheelAndThumbReachTheWholeTable) {
  const int page = pageSize();
  ASSERT_LT(page, 100);
  for (int row = 1; row <= page + 1; ++row) {
    driver.key("Down");
    ASSERT_EQ(highlighted(), row);
  }
  driver.key("PgDown");
  EXPECT_EQ(highlighted(), 2 * page + 1);
  driver.key("PgUp").key("PgUp").key("PgUp").key("Up");
  EXPECT_EQ(highlighted(), 0);

  driver.key("End").key("Down").key("PgDown");
  EXPECT_EQ(highlighted(), 675);
  EXPECT_EQ(pageSize(), page);
  driver.wheel(kList, -2);
  EXPECT_EQ(highlighted(), 669);
  driver.dragThumb(kList, 0.5);
  EXPECT_NEAR(highlighted(), 338, 80);
  driver.key("Home");
  EXPECT_EQ(highlighted(), 0);
}

TEST_P(LongList, TypingLocatesAndLeavesTheCursorInTheList) {
  for (const auto& [typed, found] : {std::pair{"MC", "MC"}, {"T", "TA"}, {"zz", "ZZ"}, {"0", "AA"}}) {
    driver.keys(typed).key("Enter");
    EXPECT_EQ(driver.highlighted(kList).front(), found);
    EXPECT_EQ(driver.focus(), kList);
  }
}

/// Asked for by the keyboard, the menu stands below the highlighted row, on its first entry, so Enter takes that.
TEST_F(List, TheKeyboardsMenuOpensAtTheRowOnItsFirstEntry) {
  driver.open("BrwETN");
  std::vector<int> tops;
  for (const char* key : {"Shift+F10", "Menu"}) {
    driver.key(key);
    ASSERT_EQ(driver.menuItems(), (Texts{"Insertar", "Cambiar", "Borrar"})) << key;
    EXPECT_EQ(driver.menuHighlight(), 1) << key;
    const Placement menu = driver.menuPlacement();
    const Placement window = driver.key("Esc").placement();
    EXPECT_GT(menu.y, window.y);
    EXPECT_LT(menu.y, window.y + window.height);
    EXPECT_GT(menu.x, window.x);
    tops.push_back(menu.y);
    driver.key("Down");
  }
  EXPECT_GT(tops[1], tops[0]) << "the second row's menu stands lower";
  EXPECT_EQ(driver.key("Shift+F10").key("Enter").top(), "Qarn1:FrmETN");
  EXPECT_EQ(driver.status(), "Registrando Estante");
}

TEST_F(List, InsAndDelInALocatorActOnTheListAndEnterStillLocates) {
  EXPECT_EQ(driver.open("BrwGSI").focus(), "?GSI:SINONIMO");  // a list that opens in its locator
  EXPECT_EQ(driver.key("Ins").top(), "Qarn1:FrmGSI");
  driver.key("Esc").key("Esc");

  driver.open("BrwETN").keys("Z");
  ASSERT_EQ(driver.focus(), "?ETN:ESTANTE");
  EXPECT_EQ(driver.key("Ins").status(), "Registrando Estante");
  driver.keys("C1\tCremas\n");
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas", "C1 Cremas"));

  driver.focusOn("?ETN:ESTANTE").keys("B\n");
  EXPECT_EQ(driver.focus(), kList);
  driver.keys("C").key("Del");
  EXPECT_THAT(driver.message(), HasSubstr("C1"));  // the row that the code locates, not the highlighted one
  driver.answer(Answer::Yes);
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas"));
}

/// Whenever the list highlights another row, after an insert, a change or a delete as after a move, the locator shows
/// that row's code, and Del from the locator acts on the row that it shows.
TEST_F(List, TheLocatorShowsTheRowThatAnUpdateLeavesHighlighted) {
  driver.open("BrwETN").keys("B\n");
  ASSERT_EQ(driver.highlighted(kList).front(), "B1");
  driver.key("Ins").keys("C1\tCremas\n");
  EXPECT_EQ(driver.highlighted(kList).front(), "C1");
  EXPECT_EQ(driver.text("?ETN:ESTANTE"), "C1");

  driver.key("Enter").keys("\tPomadas\n");  // a change that keeps the row where it is
  EXPECT_EQ(driver.text("?ETN:ESTANTE"), "C1");
  driver.key("Enter").type("?ETN:ESTANTE", "A0").key("Enter");  // and one that moves it
  EXPECT_EQ(driver.highlighted(kList).front(), "A0");
  EXPECT_EQ(driver.text("?ETN:ESTANTE"), "A0");

  driver.focusOn("?ETN:ESTANTE").key("Del");
  EXPECT_THAT(driver.message(), HasSubstr("A0"));
  driver.answer(Answer::Yes);
  EXPECT_EQ(driver.text("?ETN:ESTANTE"), driver.highlighted(kList).front());
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas"));
}

/// Whatever acts on the highlighted row from a locator acts on the row that the code typed there locates, as Enter
/// would locate it, whichever row was highlighted before; a code that locates no row acts on none.
TEST_F(List, WhatActsOnTheRowFromALocatorTakesTheRowThatTheTypedCodeLocates) {
  sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE, DESCRIPCION) VALUES ('01', '01', 'E7', 'Siete'), "
      "('01', '01', 'E9', 'Nueve')");
  // Which shelf the key acted on, after the locator had been left at "E7" with E7 highlighted.
  const auto actedOn = [&](const char* typed, const auto& act) {
    driver.open("BrwETN").keys("E7\n");
    EXPECT_EQ(driver.highlighted(kList).front(), "E7");
    EXPECT_EQ(driver.keys(typed).focus(), "?ETN:ESTANTE");
    act();
    std::string acted;
    if (driver.messageBox()) {
      acted = driver.message();
      EXPECT_THAT(acted, HasSubstr(driver.highlighted(kList).front())) << "the row behind the question";
      driver.answer(Answer::No);
    } else if (driver.top() == "Qarn1:FrmETN") {
      acted = driver.text("?ETN:ESTANTE");
      driver.key("Esc");
    }
    driver.key("Esc");
    return acted;
  };
  using Act = std::function<void()>;
  const Act del = [&] { driver.key("Del"); };
  const Act change = [&] { driver.key("Alt+C"); };
  const Act menuChange = [&] { driver.key("Menu").chooseMenuItem("Cambiar"); };
  const Act menuByKeys = [&] { driver.keyAhead("Menu").keyAhead("Down").keyAhead("Enter").settle(); };
  EXPECT_THAT(actedOn("E9", del), HasSubstr("E9"));
  EXPECT_THAT(actedOn("B", del), HasSubstr("B1"));  // the nearest code, as Enter finds it
  EXPECT_EQ(actedOn("E9", change), "E9");
  EXPECT_EQ(actedOn("A", menuChange), "A1");
  EXPECT_EQ(actedOn("E9", menuByKeys), "E9");
  for (const auto& [name, act] : {std::pair{"Del", del}, {"Alt+C", change}}) {
    EXPECT_EQ(actedOn("F", act), "") << name;
  }
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas", "E7 Siete", "E9 Nueve"));
}

/// From the locator the menu stands at the row that it acts on, as it does from the list.
TEST_F(List, TheMenuOfALocatorStandsAtTheLocatedRow) {
  const auto menuTop = [&](const char* typed) {
    driver.open("BrwETN").keys(typed).key("Shift+F10");
    const int top = driver.menuPlacement().y;
    driver.key("Esc").key("Esc");
    return top;
  };
  const int located = menuTop("B");
  driver.open("BrwETN").key("Down").key("Shift+F10");
  EXPECT_EQ(driver.menuPlacement().y, located) << "as from the list at B1";
  driver.key("Esc").focusOn("?ETN:ESTANTE").key("Menu");
  EXPECT_EQ(driver.menuPlacement().y, located) << "at the highlighted row when nothing was typed";
  driver.key("Esc").key("Esc");
  EXPECT_LT(menuTop("A"), located);
}

/// So do the menu's keys, and a choice typed ahead behind them is the menu's: in a list that opens in its locator,
/// Down and Enter never reach the list, which would have changed its row.
TEST_F(List, TheMenuKeysInALocatorOfferTheListsMenuAndItTakesTheKeysTypedAhead) {
  sql("INSERT INTO GSI (COMPANIA, BODEGA, SINONIMO) VALUES ('01', '01', 'C1'), ('01', '01', 'C2')");
  for (const char* key : {"Shift+F10", "Menu"}) {
    SCOPED_TRACE(key);
    ASSERT_EQ(driver.open("BrwGSI").focus(), "?GSI:SINONIMO");
    EXPECT_THAT(driver.key(key).menuItems(), ElementsAre("Insertar", "Cambiar", "Borrar", "Duplicar A Bodega"));
    driver.key("Esc").keyAhead(key).keyAhead("Down").keyAhead("Down").keyAhead("Down").keyAhead("Enter").settle();
    EXPECT_EQ(driver.top(), "Qarn1:WinDupaBDG");
    EXPECT_EQ(driver.get("GLO:COPIA"), "GSI");
    driver.close().key("Esc");
  }
}

TEST_F(List, SelectModeStartsOnTheBuffersCodeAndAnswersWithTheStoredRow) {
  EXPECT_FALSE(driver.open("BrwETN").isVisible("?Select:2"));
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("A1", "B1"));
  driver.key("Esc").set("ETN:ESTANTE", "B").open("BrwETN", Request::Select);
  sql("UPDATE ETN SET DESCRIPCION = 'Cambiado' WHERE ESTANTE = 'B1'");
  EXPECT_EQ(driver.key("Enter").response(), Response::Completed);
  EXPECT_EQ(driver.get("ETN:DESCRIPCION"), "Cambiado");
}

TEST_F(List, ARowDeletedMeanwhileIsNeitherPickedNorChanged) {
  driver.open("BrwETN", Request::Select);
  sql("DELETE FROM ETN WHERE ESTANTE = 'A1'");
  EXPECT_NE(driver.doubleClick(kList, 1).message(), "");
  EXPECT_THAT(driver.answer().column(kList, 1), ElementsAre("B1"));
}

TEST_F(List, AFailedReadIsReportedAndTheWindowStillCloses) {
  driver.open("BrwETN");
  sql("DROP TABLE ETN");
  EXPECT_NE(driver.key("End").message(), "");
  EXPECT_EQ(driver.answer().key("Esc").response(), Response::Cancelled);
}

}  // namespace
}  // namespace qarn1
