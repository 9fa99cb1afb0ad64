/*
 * Runs the look-up windows for third parties and employees on each test database. Some of them
 * take a category word from GLO:STRING, which decides their title and their rows, and may use it
 * up. The fixture stores a few parties and employees; a test sets the word, opens a window by its
 * label and compares the codes in the list's first column. Paging, picking through the second tab,
 * refused calls and the dependent lists below the main one are covered as well.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kList = "?BROWSE:1";

class PartyLookUps : public WindowTestOnEachDatabase {
 protected:
  // Names run against codes (A is Zapata, D is Wilches), so a result shows which of the two it was
  // sorted by. The categories hold their words in mixed case and inside longer words, such as
  // SubCONTRATANTEs.
  PartyLookUps() {
    sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES "
        "(1, 'A', 'Zapata', 'Cliente,Proveedores'), (2, 'B', 'Yepes', 'Cliente SubCONTRATANTEs'), "
        "(3, 'C', 'Ximena', ''), (4, 'D', 'Wilches', 'compañía proveedor, contratante')");
    sql("INSERT INTO FUN (IDFUNCIONARIO, NOMBRE, CATEGORIA) VALUES "
        "('1', 'Rosa', '(Vendedor,comprador)'), ('2', 'Pablo', '(Vendedor)'), ('3', 'Olga', '')");
  }

  Texts codes() { return driver.column(kList, 1); }
};

INSTANTIATE_TEST_SUITE_P(, PartyLookUps, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(PartyLookUps, TheCategoryWordTitlesAndLimitsTheList) {
  const struct {
    std::string label, word, title;
    Texts codes;
    // What must be left in GLO:STRING after closing: an empty string where the window uses the
    // word up, the word itself where it leaves it alone.
    std::string wordAfterwards;
  } cases[] = {
      {"SlcPROcatg", "proveedor", "Consulta de Proveedores", {"D", "A"}, ""},
      {"SlcPROcatg", "CLIENTE  ", "Consulta de Clientes", {"B", "A"}, ""},
      {"SlcPROcatg", "Service", "Consulta de Service", {}, ""},
      {"SlcPROcatg", " Proveedor", "Consulta General de Terceros", {"D", "C", "B", "A"}, ""},
      {"SlcPROcatg", "Proveedores", "Consulta General de Terceros", {"D", "C", "B", "A"}, ""},
      {"SlcPROcatg", "", "Consultar General de Terceros", {"D", "C", "B", "A"}, ""},
      {"SlcPRO", "Cliente", "Consultar General de Terceros", {"A", "B", "C", "D"}, "Cliente"},
      {"SlcPROEpr", "Cliente", "Consultar Empleadores", {"B", "D"}, "Cliente"},
      {"SlcFUNcatg", "COMPRADOR", "Consulta de Comprador", {"1"}, "COMPRADOR"},
      {"SlcFUNcatg", "Encargado", "Consulta General de Funcionarios", {"1", "2", "3"}, ""},
      {"SlcFUNcatg", "", "Funcionarios", {"1", "2", "3"}, ""},
      {"SlcFUN", "Comprador", "Funcionarios", {"1", "2", "3"}, "Comprador"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.label + " with \"" + each.word + '"');
    driver.set("GLO:STRING", each.word).open(each.label);
    EXPECT_EQ(driver.title(), each.title);
    EXPECT_EQ(codes(), each.codes);
    // The windows are opened here without Request::Select, so there is no select button to see.
    EXPECT_FALSE(driver.isVisible("?Select:2"));
    EXPECT_EQ(driver.press("?Close").response(), Response::Cancelled);
    EXPECT_EQ(driver.get("GLO:STRING"), each.wordAfterwards);
  }
}

TEST_P(PartyLookUps, TheSecondTabReordersLocatesAndPicks) {
  const struct {
    std::string label, word, locator, typed, select, code;
    Texts codes;
    // The typed text need not match: "B" among the codes A and D lands on D, and "Q" among Pablo
    // and Rosa lands on Rosa, the first entry that does not sort before it.
    std::string picked;
  } cases[] = {
      {"SlcPROcatg", "Proveedor", "?PRO:IDTERCERO", "B", "?Select:2", "PRO:IDTERCERO", {"A", "D"}, "D"},
      {"SlcPRO", "", "?PRO:RAZONSOCIAL", "Y", "?Select:2", "PRO:IDTERCERO", {"D", "C", "B", "A"}, "B"},
      {"SlcPROEpr", "", "?PRO:RAZONSOCIAL", "X", "?Select:2", "PRO:IDTERCERO", {"D", "B"}, "B"},
      {"SlcPROT", "", "?PRO:RAZONSOCIAL", "X", "?Select", "PRO:IDTERCERO", {"D", "C", "B", "A"}, "C"},
      {"SlcFUNcatg", "Vendedor", "?FUN:NOMBRE", "Q", "?Select:2", "FUN:IDFUNCIONARIO", {"2", "1"}, "1"},
      {"BrwFUN", "", "?FUN:NOMBRE", "P", "?Select:2", "FUN:IDFUNCIONARIO", {"3", "2", "1"}, "2"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.label);
    driver.set("GLO:STRING", each.word).open(each.label, Request::Select).choose("?CURRENTTAB", 2);
    EXPECT_EQ(codes(), each.codes);
    EXPECT_EQ(driver.type(each.locator, each.typed).press(each.select).response(), Response::Completed);
    EXPECT_EQ(driver.get(each.code), each.picked);
  }
}

TEST_P(PartyLookUps, ARareCategoryIsPagedThroughToItsEnd) {
  // Of 5000 parties, 50 match, from T10100 to T15000, with 99 others between neighbours. All the
  // numbers have five digits, so the order by name is the order by number, and Down from the first
  // gives T10200.
  sql("WITH RECURSIVE N (I) AS (SELECT 10001 UNION ALL SELECT I + 1 FROM N WHERE I < 15000) "
      "INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) "
      "SELECT I, 'T' || I, 'N' || I, CASE WHEN I % 100 = 0 THEN 'Embarcador' ELSE 'Cliente' END FROM N");
  driver.set("GLO:STRING", "Embarcador").open("SlcPROcatg");
  EXPECT_EQ(driver.key("Down").highlighted(kList)[0], "T10200");
  EXPECT_EQ(driver.key("End").key("Up").highlighted(kList)[0], "T14900");
}

TEST_P(PartyLookUps, ARefusedCallStillUsesUpTheWord) {
  setRights(std::nullopt);
  driver.set("GLO:STRING", "Proveedor").open("SlcPROcatg", Request::Select);
  if (driver.messageBox()) driver.answer();
  // The refusal leaves no window open, yet the word must be gone, or the next look-up would find
  // it.
  EXPECT_THAT(driver.windows(), IsEmpty());
  EXPECT_EQ(driver.get("GLO:STRING"), "");
}

TEST_P(PartyLookUps, ContactsFollowTheHighlightButBranchesDoNot) {
  sql("INSERT INTO PROT (CNSPRO, CNSPROT, IDCONTACTO) VALUES (1, 2, 'a2'), (1, 1, 'a1'), (2, 3, 'b1')");
  sql("INSERT INTO SCE (CNSSCE, CNSPRO, IDSUCURSAL) VALUES (1, 4, 'd1'), (2, 2, 'x1')");

  driver.open("SlcPROT");
  EXPECT_EQ(driver.top(), "QARN1:SlcPROT");
  EXPECT_EQ(driver.focus(), "?PRO:IDTERCERO");
  // The contacts were inserted as a2, a1 and appear as a1, a2. Row 3 has none, so the list must
  // empty rather than keep those of row 2.
  EXPECT_THAT(driver.column("?LIST", 1), ElementsAre("a1", "a2"));
  EXPECT_THAT(driver.choose(kList, 2).column("?LIST", 1), ElementsAre("b1"));
  EXPECT_THAT(driver.choose(kList, 3).rows("?LIST"), IsEmpty());

  driver.press("?Close").open("SlcPROEpr");
  // Both branches are listed whichever row is highlighted, although they belong to different
  // parties.
  EXPECT_THAT(driver.column("?LIST", 1), ElementsAre("x1", "d1"));
  EXPECT_THAT(driver.choose(kList, 2).column("?LIST", 1), ElementsAre("x1", "d1"));
}

}  // namespace
}  // namespace qarn1
