#include "qarn1/costing/TreeRows.h"
#include "suite/dictionary/Globals.h"
#include "tests/costing/Bakery.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using Tree = Bakery<WindowTest>;

TEST(TreeRows, TheGapBeforeTheQuantityDependsOnTheLevel) {
  const std::pair<int, int> gaps[] = {{2, 15}, {3, 10}, {7, 10}, {4, 5}, {5, 0}, {6, 0}, {8, 1}};
  std::vector<TreeItem> components;
  for (const auto& [level, gap] : gaps) components.push_back({"C", std::string(40, 'd'), 2.5, "Kilos", level});
  const std::vector<ListRow> rows = treeRows({"PAN", "Año", 10, "", -1}, components, 1);

  EXPECT_EQ(rows[0].cells[0], padded("PAN", 17) + "Año" + std::string(30, '_') + padded("", 20) + " CANTIDAD : 10");
  for (std::size_t row = 1; const auto& [level, gap] : gaps) {
    EXPECT_EQ(rows[row++].cells[0], padded("C", 17) + std::string(33, 'd') + padded("", gap) + " CANTIDAD : 2.5 Kilos");
  }
}

TEST_F(Tree, OpensCollapsedAndFoldsInItsColours) {
  driver.open("WinTreePOCO");
  EXPECT_THAT(driver.column("?LIST1", 1), ElementsAre(EndsWith(" CANTIDAD : 10")));
  driver.fold("?LIST1", 1);
  EXPECT_EQ(driver.control("?LIST1").levels, (std::vector{1, 2, 2}));

  const ShownControl tree = driver.press("?Button7").control("?LIST1");
  ASSERT_EQ(tree.levels, (std::vector{1, 2, 2, 3, 3}));
  EXPECT_THAT(tree.rows[4][0], EndsWith(" CANTIDAD : 0.125 Kilos"));
  EXPECT_EQ((std::vector{tree.colours[0].text, tree.colours[1].text, tree.colours[3].text}),
            (std::vector{kNoColour, 0xFF00FF, 0x80}));

  driver.choose("?LIST1", 5).press("?Button8");
  EXPECT_EQ(driver.rows("?LIST1").size(), 1);
  driver.press("?Button4").run([] { EXPECT_TRUE(QPOCI.empty()); });
}

TEST_F(Tree, SearchesBelowTheHighlightAndOffersToStartAgain) {
  driver.open("WinTreePOCO").type("?LOC:FIND", "harina");
  EXPECT_THAT(driver.highlighted("?LIST1")[0], StartsWith("HARINA"));
  EXPECT_EQ(driver.text("?LOC:FIND"), driver.highlighted("?LIST1")[0]);

  driver.type("?LOC:FIND", "bolsa");
  EXPECT_EQ(driver.message(), "'bolsa' not found.\n\nContinue search from beginning?");
  EXPECT_EQ(driver.answer(Answer::Yes).row("?LIST1"), 2);

  driver.press("?LOC:EXACT").type("?LOC:FIND", "masa");
  EXPECT_EQ(driver.answer(Answer::No).row("?LIST1"), 2);
}

TEST_F(Tree, EnterFindsTheNextMatchWithoutAnEdit) {
  addLines("('01','01','PAN','I','1','OTRA',1,'KG'), ('01','01','OTRA','I','0','HARINA',7,'KG')");
  driver.open("WinTreePOCO").focusOn("?LOC:FIND").keys("harina\n");
  EXPECT_EQ(driver.row("?LIST1"), 4);
  EXPECT_EQ(driver.key("Enter").row("?LIST1"), 7);
  EXPECT_EQ(driver.key("Enter").message(), "'harina' not found.\n\nContinue search from beginning?");
  EXPECT_EQ(driver.answer(Answer::Yes).row("?LIST1"), 4);

  // An exact search is for the row that the entry shows, and no other is the same.
  EXPECT_THAT(driver.press("?LOC:EXACT").focusOn("?LOC:FIND").key("Enter").message(), StartsWith("'HARINA  "));
}

TEST_F(Tree, TheSimulationScalesEveryQuantityAndItsPrint) {
  driver.open("WinTreePOCOs").type("?LOC:QPOCO", "25");
  EXPECT_EQ(driver.text("?LOC:FACTOR"), "2.500000");
  EXPECT_THAT(driver.column("?LIST1", 1), ElementsAre(EndsWith(": 25"), EndsWith(": 25"), EndsWith(": 10 Kilos"),
                                                      EndsWith(": 6.25 Kilos"), EndsWith(": 0.3125 Kilos")));
  EXPECT_EQ(driver.control("?LIST1").colours[0].text, 0xFF);

  driver.press("?Button5").press("?OK");
  EXPECT_THAT(driver.text("?Hoja"), testing::HasSubstr("Simulacion 2.5\n"));
  EXPECT_THAT(driver.text("?Hoja"), testing::HasSubstr("PAN\tPan de año\tTajado\t25.00\n"));
  EXPECT_THAT(driver.text("?Hoja"), testing::HasSubstr("02\t==> MASA\tMasa\t10.00\tKG\tKilos\n"));
}

TEST_F(Tree, WithoutAProductOnlyTheItemShowsAndNothingScales) {
  driver.set("POCO:ARTICULO", "").set("POCO:CANTIDAD", 0).open("WinTreePOCOs");
  driver.press("?Button5").press("?OK").press("?Close").type("?LOC:QPOCO", "25");
  EXPECT_EQ(driver.text("?LOC:FACTOR"), "1.000000");
  EXPECT_THAT(driver.column("?LIST1", 1), ElementsAre(testing::AllOf(StartsWith("PAN"), EndsWith(": 0"))));
}

}  // namespace
}  // namespace qarn1
