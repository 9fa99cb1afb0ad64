/*
 * Works through the BrwPOCO window and its forms as a clerk would: products above, their component
 * lines below, and the lists that supply items and sub-products. The bakery's rows serve as data,
 * and the results are read from the screen or from the POCO and POCI tables.
 */
#include <fstream>

#include "tests/costing/Bakery.h"

namespace qarn1 {
namespace {

using Products = Bakery<WindowTest>;

TEST_F(Products, TheLinesFollowTheHighlightedProductAndOnlyAFormulationHasThem) {
  driver.open("BrwPOCO");
  EXPECT_EQ(driver.column("?BROWSE:1", 4), (Texts{"Insumo", "Mano de Obra"}));
  EXPECT_EQ(driver.rows("?LIST"),
            (TextRows{{"BOLSA", "Bolsa", "10.00", "UN", ""}, {"MASA", "Masa", "4.00", "KG", "Kilos"}}));

  // The second row is the labour product. Its lines would be those of the same item, so they have
  // to be hidden and their controls disabled.
  driver.choose("?BROWSE:1", 2);
  EXPECT_THAT(driver.rows("?LIST"), testing::IsEmpty());
  for (const char* name : {"?TAB2", "?LIST", "?Insert"}) EXPECT_FALSE(driver.isEnabled(name)) << name;
  driver.choose("?BROWSE:1", 1);
  for (const char* name : {"?TAB2", "?LIST", "?Insert"}) EXPECT_TRUE(driver.isEnabled(name)) << name;

  driver.choose("?BROWSE:1", 2).press("?Button10").press("?Button7");
  EXPECT_EQ(driver.rows("?LIST1").size(), 5);
}

TEST_F(Products, BothChangeButtonsNeedTheChangeRight) {
  // Everything but the change right is granted, so the insert button must remain while both change
  // buttons vanish.
  setRights(Rights{.add = true, .change = false, .remove = true, .viewOnly = false});
  driver.open("BrwPOCO");
  EXPECT_FALSE(driver.isVisible("?Cambiar"));
  EXPECT_FALSE(driver.isVisible("?Change"));
  EXPECT_TRUE(driver.isVisible("?Insert:3"));
}

TEST_F(Products, TheTypeThatTheFormOpensWithDecidesWhatItTakes) {
  // The form opened for a new product, so after the switch to the third type it still takes a
  // negative quantity and instructions.
  driver.open("BrwPOCO").press("?Insert:3").choose("?POCO:TIPO", 3).type("?POCO:CANTIDAD", "-7.5");
  EXPECT_EQ(driver.text("?POCO:CANTIDAD:PROMPT"), "Cantidad :");
  driver.type("?POCO:INSTRUCCIONES", "Luz").press("?OK");
  EXPECT_EQ(query("SELECT ARTICULO, CANTIDAD, INSTRUCCIONES FROM POCO WHERE TIPO = 'C'"),
            (TextRows{{"PAN", "-7.5", "Luz"}}));
  // The highlighted product is now the one of type C, which takes no lines.
  EXPECT_FALSE(driver.isEnabled("?Insert"));

  // This time the form opens on type C. Choosing the first type afterwards must not bring back the
  // other prompt or enable the disabled fields.
  driver.press("?Cambiar").choose("?POCO:TIPO", 1);
  EXPECT_EQ(driver.text("?POCO:CANTIDAD:PROMPT"), "   Valor :");
  EXPECT_FALSE(driver.isEnabled("?LookupFile"));
  EXPECT_FALSE(driver.isEnabled("?POCO:INSTRUCCIONES"));
}

TEST_F(Products, CancellingTheFileSelectorKeepsThePath) {
  const std::string photo = database.folder() + "/pan.jpg";
  std::ofstream(photo).close();
  driver.open("BrwPOCO").press("?Cambiar").press("?LookupFile").chooseFile(photo);
  // An empty name stands for the cancelled selector.
  driver.press("?LookupFile").chooseFile("");
  EXPECT_EQ(driver.text("?POCO:RUTAIMAGEN"), photo);
}

TEST_F(Products, ALineTakesTheUnitOfItsComponent) {
  driver.open("BrwPOCO").press("?Insert").type("?POCI:ARTICULOP", "SAL");
  EXPECT_EQ(driver.text("?POCI:UNIDAD"), "KG");

  // The list is left on another item, whose unit must not stay behind.
  driver.press("?Button4");
  EXPECT_EQ(driver.column("?BROWSE:1", 1), (Texts{"BOLSA", "HARINA", "MASA", "SAL"}));
  // Moves the highlight to the bag, whose unit is UN. Closing the list without choosing must leave
  // the KG of the salt.
  driver.keys("B");
  EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), "BOLSA");
  driver.press("?Close").type("?POCI:CANTIDAD", "2").press("?OK");
  EXPECT_EQ(query("SELECT TIPO, SUBPRODUCTO, CANTIDAD, UNIDAD FROM POCI WHERE ARTICULO = 'PAN' AND ARTICULOP = 'SAL'"),
            (TextRows{{"I", "0", "2", "KG"}}));
}

TEST_F(Products, ASubProductMustHaveAFormulation) {
  driver.open("BrwPOCO").press("?Insert").press("?POCI:SUBPRODUCTO").type("?POCI:ARTICULOP", "SAL");
  // The salt has no formulation, so the list opens. It offers the dough but not the loaf, which is
  // the product in hand.
  ASSERT_EQ(driver.top(), "Qarn1:SlcA_POCO");
  EXPECT_EQ(driver.rows("?BROWSE:1"), (TextRows{{"MASA", "Masa", "I"}}));
  driver.press("?Close");
  EXPECT_EQ(driver.focus(), "?POCI:ARTICULOP");
  // Closing the list leaves the typed code and the focus in the field, for the clerk to correct.
  EXPECT_EQ(driver.text("?POCI:ARTICULOP"), "SAL");

  driver.press("?Button4").press("?Select:2");
  EXPECT_EQ(driver.text("?POCI:ARTICULOP"), "MASA");
  EXPECT_EQ(driver.text("?POCI:UNIDAD"), "KG");
  // Looking up the dough must not replace the item in hand.
  EXPECT_EQ(driver.get("ART:ARTICULO"), "PAN");
}

}  // namespace
}  // namespace qarn1
