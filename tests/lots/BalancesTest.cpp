/*
 * Checks the windows that list items or lots beside their balances, on each backend from
 * testBackends(). The fixture supplies the items and lots; a test adds rows or a setting, opens a
 * window and reads its columns. Settings are put in place before the window that depends on them
 * opens, and a window is closed and opened again after a setting changes.
 */
#include "tests/lots/LotsFixture.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using Balances = LotsFixture;

TEST_P(Balances, OnlyTheSettingOneHidesCostCentresWithoutStock) {
  // Centre '01' holds 0.004, less than half a hundredth, and counts as having none. The -3 of '02'
  // counts as stock, and the row without a centre stays although 5 and -5 cancel out.
  insert("SAI", "ARTICULO, ANO, MES, CCOSTO, Q_INICIAL, EXIST",
         {"'B', '2025', '03', '', 5, -5", "'B', '2025', '03', '01', 0, 0.004", "'B', '2025', '03', '02', 0, -3"});
  for (const auto& [setting, centres] : {std::pair{"1", Texts{"", "02"}}, {"2", Texts{"", "01", "02"}}}) {
    setSetting("SAI:Exist_TRC", setting);
    driver.open("SlcARTSAI");
    EXPECT_EQ(driver.column("?LIST", 8), centres) << setting;
    EXPECT_FALSE(driver.isVisible("?Select:2"));
    EXPECT_EQ(driver.press("?Close").response(), Response::Cancelled);
  }
}

TEST_P(Balances, TheBalancesFollowTheItemThatIsThenPicked) {
  driver.open("SlcARTSAI", Request::Select).choose("?BROWSE:1", 2);
  EXPECT_THAT(driver.column("?BROWSE:1", 10), ElementsAre("Compuesto", "Unico"));
  EXPECT_THAT(driver.column("?LIST", 5), ElementsAre("30.00", "40.00"));
  EXPECT_THAT(driver.choose("?CURRENTTAB", 2).column("?BROWSE:1", 1), ElementsAre("A", "B"));
  EXPECT_EQ(driver.press("?Select:2").response(), Response::Completed);
  EXPECT_EQ(driver.get("ART:ARTICULO"), "A");
}

TEST_P(Balances, AnItemsStockIsItsWholeOneInTheMonthInWhichTheWindowOpened) {
  insert("SAI", "ARTICULO, ANO, MES, Q_INICIAL, EXIST", {"'A', '2025', '04', 40, 7"});
  driver.set("PCTO:LOTENROINTERNO", "X#1").open("SlcARTSAIg");
  // The date moves on after the window has opened. A must still show 40.00, not the 47 of April's
  // row, and not just the part that lies in lot X#1.
  setToday("2025-04-01");
  EXPECT_THAT(driver.choose("?CURRENTTAB", 2).column("?BROWSE:1", 4), ElementsAre("40.00", "0.00"));
}

TEST_P(Balances, TheCostingIsThatOfTheHighlightedItem) {
  insert("POCO", "ARTICULO, TIPO, CANTIDAD", {"'B', 'I', 1"});
  insert("POCI", "ARTICULO, TIPO, ARTICULOP, CANTIDAD", {"'B', 'I', 'A', 3"});
  driver.open("SlcARTSAIg").choose("?BROWSE:1", 2).press("?Button4");
  EXPECT_TRUE(driver.rows("?LIST3").empty());
  driver.press("?Close").choose("?BROWSE:1", 1).press("?Button4");
  EXPECT_EQ(driver.text("?LOC:COSTO_POCO"), "360.00");
  EXPECT_EQ(driver.press("?Close").highlighted("?BROWSE:1").front(), "B");
}

TEST_P(Balances, LotControlHidesTheMonthsWithoutStock) {
  EXPECT_THAT(driver.open("SlcARTSAIL").column("?LIST", 1), ElementsAre("X#1", "X#1", "X#3", "X#5", "X#9"));
  setSetting("HABILITAR", "2");
  EXPECT_THAT(driver.close().open("SlcARTSAIL").column("?LIST", 1), ElementsAre("X#1", "X#1", "X#5", "X#9"));
}

TEST_P(Balances, TheLotColumnShowsWholeLotNumbers) {
  // Both numbers have 27 characters and share the first 21, so a column cut there would show the
  // same text twice.
  const Texts lots = {"01#1#01##2026#07#01#2886001", "01#1#01##2026#07#01#2904001"};
  sql("DELETE FROM SAIL");
  insert("SAIL", "CNSSAIL, ARTICULO, LOTENROINTERNO, ANO, MES, EXIST",
         {"1, 'A', '" + lots[0] + "', '2025', '03', 1", "2, 'A', '" + lots[1] + "', '2025', '03', 2"});
  driver.open("SlcARTSAIL");
  EXPECT_EQ(driver.column("?LIST", 1), lots);
  EXPECT_THAT(driver.control("?LIST").cut, testing::IsEmpty());
}

/// The lot list has no locator entry: each character typed in it steps on its own, typed ahead or not, and its
/// help says so beside the locator of the item list.
TEST_P(Balances, EachCharacterStepsInTheLotListAsItsHelpTells) {
  driver.open("SlcARTSAIL").choose("?LIST", 1);
  ASSERT_THAT(driver.column("?LIST", 1), ElementsAre("X#1", "X#1", "X#3", "X#5", "X#9"));
  // Each case starts on the row where the one before it stopped: XXX goes from 1 to 4, X to 5, and
  // the next X wraps to 1. Gathered into one search, X#5 would find row 4; taken character by
  // character it ends on row 1.
  const std::pair<const char*, int> cases[] = {{"XXX", 4}, {"X", 5}, {"X", 1}, {"X#5", 1}};
  for (const auto& [typed, row] : cases) EXPECT_EQ(driver.keys(typed).row("?LIST"), row) << typed;
  EXPECT_EQ(driver.key("Enter").key("Del").highlighted("?LIST").front(), "X#1");

  const Texts keys = driver.key("F1").column("?TECLAS", 1);
  EXPECT_THAT(keys, testing::IsSupersetOf({"Letras y números", "Letra o número"}));
  EXPECT_THAT(keys, testing::Not(testing::Contains("Código y Supr")));
}

INSTANTIATE_TEST_SUITE_P(, Balances, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
