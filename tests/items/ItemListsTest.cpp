/*
 * Drives the item windows the way a user would, then checks what they show and what they leave in
 * the database. Tests of ItemLists run on SQLite alone, those of OwnDescription on each backend
 * from testBackends(). A test adds the rows it needs to the fixture's items, opens a window and
 * works it through driver. Windows stack, so an upper one is closed before work goes on in the one
 * below.
 */
#include <filesystem>
#include <fstream>

#include "tests/items/ItemsTest.h"

namespace qarn1 {
namespace {

using ItemLists = ItemsTest;
using OwnDescription = ItemsTestOnEachDatabase;
// The suite name is the alias itself, so it must match the one in TEST_P, or those tests would get
// no backend. The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, OwnDescription, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

constexpr const char* kDescriptions = "SELECT ARTICULO, DESCRIP, DESCRIPCION FROM RDC ORDER BY 1, 2";

TEST_F(ItemLists, TheBalancesAndTheCurrentItemFollowTheHighlight) {
  // Column 3 is Q_INICIAL plus EXIST with the fraction dropped toward zero: 10 - 2.5 = 7.5 shows
  // as 7, and 0 - 2.5 as -2. December comes first although it is inserted second, and the row of
  // warehouse 02, which would show 2, must stay out.
  sql("INSERT INTO SAI (COMPANIA, BODEGA, ARTICULO, ANO, MES, Q_INICIAL, EXIST) VALUES "
      "('01', '01', 'B', '2025', '01', 0, -2.5), ('01', '01', 'B', '2024', '12', 10, -2.5), "
      "('01', '02', 'B', '2025', '01', 1, 1)");
  driver.open("BrwART");
  // TIPO is matched by case: 'U' reads Unico, but the 'u' of item C reads Indefinido.
  EXPECT_EQ(driver.column("?BROWSE:1", 3), (Texts{"Unico", "Compuesto", "Indefinido"}));
  EXPECT_EQ(driver.rows("?LIST"), TextRows{});
  driver.key("Down");
  EXPECT_EQ(driver.get("GLO:ARTICULO"), "B");
  EXPECT_EQ(driver.column("?LIST", 3), (Texts{"7", "-2"}));
  EXPECT_EQ(driver.column("?LIST", 4), (Texts{"-2.50", "-2.50"}));
}

TEST_F(ItemLists, EachTabOrdersAndLocates) {
  struct Case {
    Texts order;
    const char* locator;
    const char* typed;
    const char* found;
  };
  // One case for each tab, in tab order. A locator needs no exact match: no description begins
  // with K, so among Crema, Jarabe and Talco the highlight goes to the next one, Talco, which is
  // item A.
  const Case cases[] = {
      {{"A", "B", "C"}, "?ART:ARTICULO", "B", "B"},     {{"C", "B", "A"}, "?ART:DESCRIPCION", "K", "A"},
      {{"A", "C", "B"}, "?ART:PRESENTACION", "F", "C"}, {{"B", "A", "C"}, "?ART:DESCALTERNA", "T", "A"},
      {{"B", "C", "A"}, "?ART:IDALTERNA", "2", "C"},
  };
  driver.open("SlcART", Request::Select);
  int tab = 0;
  for (const Case& each : cases) {
    driver.choose("?CURRENTTAB", ++tab).type(each.locator, each.typed);
    EXPECT_EQ(codes(), each.order) << tab;
    EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), each.found) << tab;
  }
  driver.press("?Select:2");
  EXPECT_EQ(driver.response(), Response::Completed);
  EXPECT_EQ(driver.get("ART:DESCRIPCION"), "Crema");
}

TEST_P(OwnDescription, ItFollowsASavedDescriptionAndGoesWithTheItem) {
  driver.open("BrwART").press("?Change:3").type("?ART:MARCA", "M").press("?OK");
  driver.press("?Change:3").type("?ART:DESCRIPCION", "Sin guardar").press("?Cancel");
  EXPECT_EQ(query(kDescriptions), TextRows{});
  EXPECT_EQ(query("SELECT * FROM DES"), TextRows{});

  // The item keeps all 80 characters, while the copy in RDC is cut to 60. This first saved
  // description also creates the row in DES.
  driver.press("?Change:3").type("?ART:DESCRIPCION", std::string(80, 'x')).press("?OK");
  EXPECT_EQ(queryValue("SELECT DESCRIPCION FROM ART WHERE ARTICULO = 'A'"), std::string(80, 'x'));
  EXPECT_EQ(query(kDescriptions), (TextRows{{"A", "1", std::string(60, 'x')}}));
  EXPECT_EQ(queryValue("SELECT DESCRIPCION FROM DES"), "Defincion 01 de Descripciones");

  // The row in DES gets another text, so that a later save that wrote it anew would show.
  sql("UPDATE DES SET DESCRIPCION = 'Propia'");
  driver.press("?Change:3").type("?ART:DESCRIPCION", "talco").press("?OK");
  driver.press("?Insert:3").type("?ART:ARTICULO", "N").type("?ART:DESCRIPCION", "talco").press("?OK");
  EXPECT_EQ(query(kDescriptions), (TextRows{{"A", "1", "talco"}, {"N", "1", "talco"}}));
  EXPECT_EQ(queryColumn("SELECT DESCRIPCION FROM DES"), Texts{"Propia"});

  // The highlight is on N after its insertion, so N is what Delete removes; its row in RDC goes
  // along and A's stays.
  driver.press("?Delete:3").answer(Answer::Yes);
  EXPECT_EQ(query(kDescriptions), (TextRows{{"A", "1", "talco"}}));
}

// The item and its description are saved together or not at all: a refusal leaves the form open as typed.
TEST_P(OwnDescription, AFailedWriteOfItKeepsTheItemUnsaved) {
  const char* const items = "SELECT ARTICULO, DESCRIPCION FROM ART WHERE BODEGA = '01' ORDER BY 1";
  const TextRows before = query(items);
  // Only the write to RDC is refused, so a change found in ART afterwards would mean that the two
  // writes were not undone together.
  refuse("INSERT", "RDC");
  driver.open("BrwART").press("?Change:3").type("?ART:DESCRIPCION", "Polvo").press("?OK");
  EXPECT_THAT(driver.message(), testing::HasSubstr("prohibido"));
  driver.answer();
  EXPECT_EQ(driver.top(), "Qarn1:FrmART");
  EXPECT_EQ(driver.text("?ART:DESCRIPCION"), "Polvo");
  driver.press("?Cancel");

  driver.press("?Insert:3").type("?ART:ARTICULO", "N").type("?ART:DESCRIPCION", "Nuevo").press("?OK");
  EXPECT_THAT(driver.message(), testing::HasSubstr("prohibido"));
  driver.answer();
  EXPECT_EQ(driver.top(), "Qarn1:FrmART");
  EXPECT_EQ(query(items), before);
  EXPECT_EQ(query(kDescriptions), TextRows{});
}

// An item's own prices name only its code, and so stay while an item of that code is left anywhere.
TEST_P(OwnDescription, ADeletedItemTakesItsPricesWithIt) {
  sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO) VALUES ('01', '02', 'B')");
  // Deleting A takes row 1, its own price, and row 2, its price in warehouse 01 of company 01;
  // rows 3 and 4 belong to another warehouse and another company. Deleting B takes row 6 alone, as
  // the B just added in warehouse 02 still needs row 5.
  sql("INSERT INTO RLP (CNSRLP, IDENTIFICADOR, CODIGO_IDENTIFICADOR, CODIGO_ITEM, COMPANIA, PRECIO) VALUES "
      "(1, 'A', '', 'A', '01', 1), (2, 'Bodega', '01', 'A', '01', 2), (3, 'Bodega', '02', 'A', '01', 3), "
      "(4, 'Bodega', '01', 'A', '02', 4), (5, 'B', '', 'B', '01', 5), (6, 'Bodega', '01', 'B', '01', 6)");
  driver.open("BrwART").press("?Delete:3").answer(Answer::Yes);
  EXPECT_EQ(queryColumn("SELECT CNSRLP FROM RLP ORDER BY 1"), (Texts{"3", "4", "5", "6"}));
  driver.press("?Delete:3").answer(Answer::Yes);
  EXPECT_EQ(codes(), Texts{"C"});
  EXPECT_EQ(queryColumn("SELECT CNSRLP FROM RLP ORDER BY 1"), (Texts{"3", "4", "5"}));
}

TEST_F(ItemLists, OnlyAFormulationIsShownAsATree) {
  // A has a row in POCO too, but with TIPO 'M': a row alone is not enough to open the tree.
  sql("INSERT INTO POCO (COMPANIA, BODEGA, ARTICULO, TIPO) VALUES ('01', '01', 'A', 'M'), ('01', '01', 'B', 'I')");
  driver.open("BrwART").press("?Button8");
  passMessage("Articulo no Definido como Insumo", "Articulo");
  EXPECT_EQ(driver.focus(), "?BUTTON8");
  driver.choose("?BROWSE:1", 2).press("?Button8");
  EXPECT_EQ(driver.top(), "Qarn1:WinTreePOCO");
}

/// They are the item's own: the copy of the whole warehouse stays first, but an Enter typed ahead after the pick of
/// the item must not open it.
TEST_F(ItemLists, TheComplementaryDataOpenOnTheItemsOwnDescriptions) {
  driver.open("BrwART").press("?Button15");
  EXPECT_EQ(driver.focus(), "?BUTTON3");
  EXPECT_EQ(driver.key("Enter").top(), "Qarn1:BrwRDC");
  EXPECT_EQ(driver.close().key("Shift+Tab").focus(), "?BUTTON2");
}

TEST_F(ItemLists, TheComplementaryDataOpenOnTheHighlightedItem) {
  // GLO:COPIA gets another value first, so the ART found below must have been written after this
  // point.
  driver.open("BrwART").key("Down").press("?Button15").set("GLO:COPIA", "GSA");
  EXPECT_EQ(driver.text("?ART:DESCRIPCION"), "Jarabe");
  driver.press("?Button7").answer();  // no variable is defined for items
  EXPECT_EQ(driver.top(), "Qarn1:WinDatART");

  sql("INSERT INTO VGS (IDVARIABLE, USO) VALUES ('V', 'Articulos')");
  const TextRows cases = {{"?Button2", "WinDupaBDG"}, {"?Button3", "BrwRDC"},     {"?Button4", "BrwRLP"},
                          {"?Button5", "WinChgRLP"},  {"?Button7", "BrwVGSDART"}, {"?Button9", "BrwPOCO"},
                          {"?Button10", "BrwPORA"}};
  for (const Texts& each : cases) {
    EXPECT_EQ(driver.press(each[0]).top(), "Qarn1:" + each[1]);
    EXPECT_EQ(driver.get("GLO:COPIA"), "ART") << each[0];
    EXPECT_EQ(driver.close().text("?ART:ARTICULO"), "B") << each[0];
  }
}

TEST_F(ItemLists, TheFormulationEnquiryShowsTheHighlightedItemsPhoto) {
  const std::string photo = database.folder() + "/foto.pbm";
  // The temporary stream closes at the end of the statement, so the one-pixel bitmap is on disk
  // before a window reads it.
  std::ofstream(photo) << "P1 1 1 1\n";
  sql("INSERT INTO POCO (COMPANIA, BODEGA, ARTICULO, TIPO, RUTAIMAGEN, INSTRUCCIONES, CANTIDAD) "
      "VALUES ('01', '01', 'B', 'I', '" +
      photo + "', 'Agitar', 5)");
  driver.open("SlcARTf");
  EXPECT_EQ(codes(), (Texts{"B", "C"}));
  EXPECT_EQ(driver.text("?POCO:INSTRUCCIONES"), "Agitar");
  EXPECT_EQ(driver.press("?Button6").text("?IMAGE1"), photo);
  EXPECT_EQ(driver.close().press("?Button4").top(), "Qarn1:WinTreePOCO");
  EXPECT_EQ(driver.close().press("?Button5").top(), "Qarn1:WinTreePOCOs");
  EXPECT_EQ(driver.get("POCO:CANTIDAD"), "5");

  // C has no row in POCO: the instructions of B must vanish, and the picture falls back to
  // nobrel.jpg in the current directory.
  driver.close().choose("?BROWSE:1", 2);
  EXPECT_EQ(driver.text("?POCO:INSTRUCCIONES"), "");
  EXPECT_EQ(driver.text("?IMAGE1"), std::filesystem::current_path() / "nobrel.jpg");

  // A file that exists but holds no image shows nothing, not the fallback picture.
  std::ofstream(photo) << "no es una imagen";
  EXPECT_EQ(driver.choose("?BROWSE:1", 1).text("?IMAGE1"), "");
}

}  // namespace
}  // namespace qarn1
