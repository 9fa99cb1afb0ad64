/*
 * Exercises the registers for party classes, document types, employees, branches and credit limits
 * through their lists and forms, then compares the stored rows. The fixture puts client C7 in the
 * PRO buffer without storing it, and credit limits and branches belong to whichever client is held
 * there. Tests that need the client in the table insert it themselves.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kList = "?BROWSE:1";

class PartyRegisters : public WindowTest {
 protected:
  // Only the buffer is filled. A look-up in the PRO table does not find C7 until a test inserts
  // it.
  PartyRegisters() { driver.set("PRO:CNSPRO", 7).set("PRO:IDTERCERO", "C7").set("PRO:RAZONSOCIAL", "Siete"); }
};

TEST_F(PartyRegisters, CodesAreTypedOnlyAsWideAsTheirEntries) {
  driver.open("BrwCLA").press("?Insert:3");
  EXPECT_EQ(driver.status(), "Registrando Clase de Tercero");
  // The entries drop what exceeds their width: "ABC" is kept as "AB", and the description stops
  // after 12 characters.
  driver.type("?CLA:CLASE", "ABC").type("?CLA:DESCRIPCION", "Gran contribuyente").press("?OK");
  EXPECT_THAT(driver.rows(kList), ElementsAre(Texts{"AB", "Gran contrib"}));

  driver.press("?Close").open("BrwDCT").press("?Insert:3");
  driver.type("?DCT:CLASE_DCTO", "CC").type("?DCT:DESCRIPCION", "Cédula").press("?OK");
  EXPECT_THAT(query("SELECT CLASE_DCTO, DESCRIPCION FROM DCT"), ElementsAre(Texts{"C", "Cédula"}));
}

TEST_F(PartyRegisters, ALocatorNarrowerThanItsCodesTakesACodeWholeAndDeletesThatOne) {
  sql("INSERT INTO CLA (CLASE, DESCRIPCION) VALUES ('AB', 'Dos'), ('ABC', 'Tres')");  // as another program writes
  // The code is one character longer than the form's entry takes. Were it cut while locating, AB
  // would be highlighted and deleted instead.
  driver.open("BrwCLA").keys("ABC").key("Del");
  EXPECT_THAT(driver.message(), HasSubstr("ABC"));
  driver.answer(Answer::Yes);
  EXPECT_THAT(queryColumn("SELECT CLASE FROM CLA"), ElementsAre("AB"));
}

TEST_F(PartyRegisters, ATextLongerThanItsEntrySurvivesASaveThatDidNotEditIt) {
  const std::string text = "Una descripción de más de treinta caracteres";
  const struct {
    std::string table, link, longColumn, editedColumn;
  } cases[] = {{"CLA", "CLASE", "DESCRIPCION", "CLASE"},
               {"FUN", "IDFUNCIONARIO", "APELLIDO", "NOMBRE"},
               {"SCE", "CNSPRO", "DESCRIPCION", "DIR_TRABAJO"}};
  // Each table gets a single row, so the final query needs no condition. The '7' is also the
  // number of the client in the buffer, which puts the branch in that client's list.
  for (const auto& [table, link, longColumn, editedColumn] : cases) {
    sql("INSERT INTO " + table + " (" + link + ", " + longColumn + ") VALUES ('7', '" + text + "')");
    // The long entry is visited and left by Tab without typing, so its shortened display must not
    // replace the stored text when another column is saved.
    driver.open("Brw" + table).press("?Change:3").focusOn("?" + table + ":" + longColumn).key("Tab");
    driver.type("?" + table + ":" + editedColumn, "X").press("?OK").press("?Close");
    EXPECT_THAT(query("SELECT " + longColumn + ", " + editedColumn + " FROM " + table), ElementsAre(Texts{text, "X"}));
  }
}

TEST_F(PartyRegisters, CreditLimitsBelongToTheClientInTheBuffer) {
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (7, 'C7', 'Siete', 'Cliente'), "
      "(8, 'C8', 'Ocho', 'Cliente')");
  sql("INSERT INTO PCU (IDTERCERO, CUPO, MONTO, ACUM_UTIL) VALUES ('C7', 1, 5000, 1200), ('C8', 5, 9, 0)");
  driver.open("BrwPCU");
  EXPECT_EQ(driver.text("?PRO:RAZONSOCIAL"), "Siete");
  driver.press("?Change:3").type("?PCU:MONTO", "6000").press("?OK");
  // No client is typed on the new limit: it gets C7 from the buffer, as its appearance in the list
  // shows.
  driver.press("?Insert:3").type("?PCU:CUPO", "2").press("?OK");
  EXPECT_THAT(driver.rows(kList), ElementsAre(Texts{"1", "6,000", "1,200"}, Texts{"2", "0", "0"}));

  // The new limit, number 2, is still highlighted and moves to C8, which then owns 2 and 5.
  // Looking C8 up in the form must not leave it in the PRO buffer, or the list would change
  // clients.
  driver.press("?Change:3").type("?PCU:IDTERCERO", "C8").press("?OK");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("1"));
  EXPECT_THAT(queryColumn("SELECT CUPO FROM PCU WHERE IDTERCERO = 'C8' ORDER BY CUPO"), ElementsAre("2", "5"));
  EXPECT_EQ(driver.get("PRO:IDTERCERO"), "C7");
}

TEST_F(PartyRegisters, ACreditLimitMovesOnlyToAClient) {
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (7, 'C7', 'Siete', 'Cliente'), "
      "(8, 'C8', 'Ocho', 'Cliente'), (9, 'P9', 'Nueve', 'Proveedor')");
  sql("INSERT INTO PCU (IDTERCERO, CUPO, MONTO, ACUM_UTIL) VALUES ('C7', 1, 5000, 1200)");
  // The unknown code opens the look-up limited to clients, so the supplier P9 is not offered.
  driver.open("BrwPCU").press("?Change:3").type("?PCU:IDTERCERO", "NOEXISTE");
  EXPECT_EQ(driver.top(), "Qarn1:SlcPROcatg");
  EXPECT_THAT(driver.column(kList, 1), testing::UnorderedElementsAre("C7", "C8"));
  EXPECT_EQ(driver.press("?Close").focus(), "?PCU:IDTERCERO");
  EXPECT_EQ(driver.text("?PRO:RAZONSOCIAL"), "") << "not the name of the client before";
  // Aceptar checks the code again, so an unknown one that was left standing still cannot be saved.
  EXPECT_EQ(driver.press("?OK").top(), "Qarn1:SlcPROcatg");
  driver.press("?Close");

  EXPECT_EQ(driver.type("?PCU:IDTERCERO", "C8").text("?PRO:RAZONSOCIAL"), "Ocho");
  driver.press("?OK");
  EXPECT_EQ(driver.text("?PRO:RAZONSOCIAL"), "Siete") << "the list stays on its own client";
  // Only the owner changes: the number and the amount used go along with the limit.
  EXPECT_THAT(query("SELECT IDTERCERO, CUPO, ACUM_UTIL FROM PCU"), ElementsAre(Texts{"C8", "1", "1200"}));
}

TEST_F(PartyRegisters, AnErasedClientIsLookedUpAsAnUnknownOneIs) {
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (7, 'C7', 'Siete', 'Cliente')");
  sql("INSERT INTO PCU (IDTERCERO, CUPO, MONTO, ACUM_UTIL) VALUES ('C7', 1, 5000, 1200)");
  // An empty code is not accepted as "no client"; it takes the same path as an unknown one.
  driver.open("BrwPCU").press("?Change:3").type("?PCU:IDTERCERO", "");
  EXPECT_EQ(driver.top(), "Qarn1:SlcPROcatg");
  EXPECT_EQ(driver.press("?Close").focus(), "?PCU:IDTERCERO");
  EXPECT_EQ(driver.text("?PRO:RAZONSOCIAL"), "") << "not the name of the client before";
  EXPECT_EQ(driver.press("?OK").top(), "Qarn1:SlcPROcatg");
  // The look-up that Aceptar opened has to close before the form beneath it can be cancelled.
  driver.press("?Close").press("?Cancel");
  EXPECT_THAT(query("SELECT IDTERCERO, CUPO FROM PCU"), ElementsAre(Texts{"C7", "1"}));
}

TEST_F(PartyRegisters, ANewBranchIsLinkedToTheEmployerInTheBuffer) {
  // The stored branch belongs to another client. The new one still gets number 2, so numbers run
  // across clients, while the list shows only the branch of client 7.
  sql("INSERT INTO SCE (CNSSCE, CNSPRO, IDTERCERO, IDSUCURSAL) VALUES (1, 8, 'C8', '009')");
  driver.open("BrwSCE").press("?Insert:3");
  EXPECT_EQ(driver.text("?SCE:IDTERCERO"), "C7");
  // Client C7 has no row in PRO in this test, so the code and the name can come only from the
  // buffer.
  EXPECT_EQ(driver.text("?PRO:RAZONSOCIAL"), "Siete");
  driver.type("?SCE:IDSUCURSAL", "001").press("?OK");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("001"));
  EXPECT_THAT(query("SELECT CNSSCE, IDTERCERO FROM SCE WHERE CNSPRO = 7"), ElementsAre(Texts{"2", "C7"}));
}

}  // namespace
}  // namespace qarn1
