/*
 * Drives lists, their child lists and forms over rows whose key codes differ only in trailing
 * blanks, or hold bytes that are no text. Each test inserts such rows straight through SQL, works
 * the windows, then reads the tables back to see which rows were written or deleted and under
 * which key. Company and warehouse match whatever their padding, whereas a child belongs to its
 * parent only by the exact stored key.
 */
#include "tests/support/WindowTest.h"

// Other programs write codes padded with blanks, and on SQLite bytes that are no text. A list shows such rows within
// the current company and warehouse, and under a parent the children that bear its key as it is stored.
namespace qarn1 {
namespace {

using testing::ElementsAre;

constexpr const char* kList = "?BROWSE:1";

// The base is a parameter so that the same three suppliers serve the tests run once per backend
// and the one that runs on SQLite alone. They are the rows that the child forms below can name as
// IDTERCERO.
template <class Fixture>
class WithSuppliers : public Fixture {
 protected:
  WithSuppliers() {
    // The base depends on the template parameter, so without this-> the compiler would not look
    // for sql in it.
    this->sql(
        "INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (1, 'P1', 'Altamar', 'Proveedor'), "
        "(2, 'P2', 'Brisal', 'Proveedor'), (3, 'P3', 'Cumbre', 'Proveedor')");
  }
};

using PaddedKeys = WithSuppliers<WindowTestOnEachDatabase>;
using BytesInKeys = WithSuppliers<WindowTest>;
INSTANTIATE_TEST_SUITE_P(, PaddedKeys, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(PaddedKeys, RowsOfAPaddedCompanyOrWarehouseAreListedAmongTheOthers) {
  // A to F all belong to company 01 and warehouse 01 under different paddings, so the list must
  // merge them in shelf order; G and H belong to warehouse 02 and must stay out.
  sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE) VALUES ('01', '01', 'A'), ('01 ', '01', 'B'), ('01', '01', 'C'), "
      "('01', '01 ', 'D'), ('01  ', '01 ', 'E'), ('01', '01', 'F'), ('01', '02', 'G'), ('01 ', '02 ', 'H')");
  EXPECT_THAT(driver.open("BrwETN").column(kList, 1), ElementsAre("A", "B", "C", "D", "E", "F"));
  driver.key("Esc");

  sql("INSERT INTO BDG (COMPANIA, BODEGA, DESCRIPCION) VALUES ('01', '02 ', 'Sur')");
  driver.open("WinSlcBDG").type("?GLO:BODEGA_C", "02").press("?Button1");
  EXPECT_EQ(driver.get("GLO:BODEGA"), "02");
  EXPECT_THAT(driver.open("BrwETN").column(kList, 1), ElementsAre("G", "H"));
  driver.press("?Insert:3").type("?ETN:ESTANTE", "I").press("?OK");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("G", "H", "I"));
  // The brackets make trailing blanks visible: the new shelf bears the warehouse as GLO:BODEGA
  // holds it, not the padded form stored in BDG.
  EXPECT_THAT(queryColumn("SELECT '[' || BODEGA || ']' FROM ETN WHERE ESTANTE = 'I'"), ElementsAre("[02]"));
}

TEST_P(PaddedKeys, APaddedParentListsAndGetsItsOwnChildrenNotThoseOfItsTwin) {
  sql("INSERT INTO GSA (COMPANIA, BODEGA, UPG, DESCRIPCION) VALUES ('01', '01', 'G1 ', 'Rellena'), "
      "('01', '01', 'G1', 'Gemela')");
  sql("INSERT INTO GSAP (COMPANIA, BODEGA, UPG, IDTERCERO, INDICE) VALUES ('01', '01', 'G1 ', 'P1', 1), "
      "('01', '01', 'G1', 'P2', 2)");
  driver.open("BrwGSA");
  ASSERT_THAT(driver.column(kList, 2), ElementsAre("Gemela", "Rellena"));
  // Row 2 is "Rellena", stored as 'G1 '. P2 hangs under the plain 'G1' and would show here too if
  // the keys were compared without their blanks.
  driver.choose(kList, 2).press("?Button7");
  EXPECT_THAT(driver.column(kList, 2), ElementsAre("P1"));
  driver.press("?Insert:3").type("?GSAP:IDTERCERO", "P3").press("?OK");
  EXPECT_THAT(driver.column(kList, 2), ElementsAre("P1", "P3"));
  driver.choose(kList, 1).press("?Change:3").type("?GSAP:INDICE", "7").press("?OK");
  // Both the inserted P3 and the changed P1 bear 'G1 ' with its blank. P3 has INDICE 0 because
  // none was typed, and P2 keeps its 2.
  EXPECT_THAT(query("SELECT '[' || UPG || ']', IDTERCERO, INDICE FROM GSAP ORDER BY IDTERCERO"),
              ElementsAre(Texts{"[G1 ]", "P1", "7"}, Texts{"[G1]", "P2", "2"}, Texts{"[G1 ]", "P3", "0"}));

  // Deleting the padded group takes P1 and P3 along but must spare P2, the child of its twin.
  driver.press("?Close").choose(kList, 2).press("?Delete:3").answer(Answer::Yes);
  EXPECT_THAT(queryColumn("SELECT IDTERCERO FROM GSAP"), ElementsAre("P2"));
}

TEST_P(PaddedKeys, APaddedItemsBalancesAndOwnDescriptionStayUnderItsStoredCode) {
  sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION) VALUES ('01', '01', 'X1', 'Gemelo'), "
      "('01', '01', 'X1 ', 'Polvo')");
  sql("INSERT INTO SAI (COMPANIA, BODEGA, ARTICULO, ANO, MES, Q_INICIAL, EXIST) VALUES "
      "('01', '01', 'X1 ', '2025', '01', 0, 4), ('01', '01', 'X1', '2025', '01', 0, 9)");
  driver.open("BrwART");
  // The balances follow the highlighted item: 9 for 'X1', then 4 for 'X1 ' one row down.
  EXPECT_THAT(driver.column("?LIST", 3), ElementsAre("9"));
  EXPECT_THAT(driver.key("Down").column("?LIST", 3), ElementsAre("4"));
  driver.press("?Change:3").type("?ART:DESCRIPCION", "Talco").press("?OK");
  EXPECT_THAT(query("SELECT '[' || ARTICULO || ']', DESCRIPCION FROM RDC"), ElementsAre(Texts{"[X1 ]", "Talco"}));
  sql("DELETE FROM SAI");
  driver.press("?Delete:3").answer(Answer::Yes);
  // The item's own description in RDC goes with it, while the twin that differs by one blank
  // stays.
  EXPECT_THAT(queryColumn("SELECT DESCRIPCION FROM ART"), ElementsAre("Gemelo"));
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM RDC"), "0");
}

// Only SQLite stores such bytes: this group's as a blob, its supplier's as a text.
TEST_F(BytesInKeys, AParentKeyOfBytesThatAreNoTextIsCopiedAsItIs) {
  sql("INSERT INTO GSA (COMPANIA, BODEGA, UPG, DESCRIPCION) VALUES ('01', '01', x'47ff', 'Binaria')");
  sql("INSERT INTO GSAP (COMPANIA, BODEGA, UPG, IDTERCERO) VALUES ('01', '01', CAST(x'47ff' AS TEXT), 'P1')");
  driver.open("BrwGSA").press("?Button7");
  EXPECT_THAT(driver.column(kList, 2), ElementsAre("P1"));
  driver.press("?Insert:3").type("?GSAP:IDTERCERO", "P2").press("?OK");
  EXPECT_THAT(driver.column(kList, 2), ElementsAre("P1", "P2"));
  // HEX gives the same digits for a blob and a text, so this compares bare bytes: the new child
  // must hold FF, which cannot occur in UTF-8, neither replaced nor dropped.
  EXPECT_THAT(queryColumn("SELECT HEX(UPG) FROM GSAP ORDER BY IDTERCERO"), ElementsAre("47FF", "47FF"));

  driver.press("?Close").press("?Delete:3").answer(Answer::Yes);
  // The deletion must reach P1 although SQLite never holds a blob equal to a text, so a plain
  // comparison of the two keys would leave that child behind.
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM GSA"), "0");
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM GSAP"), "0");
}

}  // namespace
}  // namespace qarn1
