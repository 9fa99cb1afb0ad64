/*
 * Covers the supply groups of a warehouse, the suppliers within each group, and the forms and
 * look-ups for both. The way in is the list of groups, from which ?Button7 opens the suppliers of
 * the highlighted one; the suppliers' form may in turn open the list of groups as a look-up.
 * Lists, forms and look-ups stacked like this work on the same tables, so many tests check that an
 * inner window leaves the outer one's group, supplier and name alone. The outcome is read both
 * from the screen and from the tables.
 */
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kList = "?BROWSE:1";

class SupplyGroups : public WindowTest {
 protected:
  // Buyer F9 and supplier P9 have no record, so their names must show blank. The rows of warehouse
  // 02 and company 02 must stay out of sight; one of them repeats the code EM, so a condition on
  // the code alone would let it in.
  SupplyGroups() {
    sql("INSERT INTO FUN (IDFUNCIONARIO, APELLIDO, CATEGORIA) VALUES "
        "('F1', 'Muñoz', '(Comprador)'), ('F2', 'Rey', '(Vendedor)')");
    sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES "
        "(1, 'P1', 'Altamar', 'Proveedor'), (2, 'P2', 'Brisal', 'Proveedor'), (3, 'C1', 'Clínica', 'Cliente')");
    sql("INSERT INTO GSA (COMPANIA, BODEGA, UPG, DESCRIPCION, COMPRADOR) VALUES ('01', '01', 'AC', 'Activos', 'F1'), "
        "('01', '01', 'EM', 'Envases', 'F9'), ('01', '02', 'EM', 'Ajeno', ''), ('02', '01', 'ZZ', 'Ajeno', '')");
    sql("INSERT INTO GSAP (COMPANIA, BODEGA, UPG, IDTERCERO, INDICE) VALUES ('01', '01', 'AC', 'P2', 1), "
        "('01', '01', 'EM', 'P1', 9.5), ('01', '01', 'EM', 'P9', 2), ('01', '02', 'EM', 'P2', 3)");
  }
};

TEST_F(SupplyGroups, TheListsShowNamesAndStayWithinTheirGroupEvenInSelectMode) {
  // The list is opened to select from, and that request must not reach the suppliers opened from
  // it.
  driver.open("BrwGSA", Request::Select);
  EXPECT_THAT(driver.rows(kList), ElementsAre(Texts{"AC", "Activos", "F1", "Muñoz"}, Texts{"EM", "Envases", "F9", ""}));
  driver.choose(kList, 2).press("?Button7");
  EXPECT_EQ(driver.text("?GSA:DESCRIPCION"), "Envases");
  // The highest index comes first, so P1 is row 1 of this group.
  EXPECT_THAT(driver.rows(kList), ElementsAre(Texts{"9.50", "P1", "Altamar"}, Texts{"2.00", "P9", ""}));

  EXPECT_EQ(driver.press("?Close").press("?Button8").top(), "Qarn1:WinDupaBDG");
  EXPECT_EQ(driver.get("GLO:COPIA"), "GSA");
  // After two inner windows have been opened and closed, the selection still returns the group
  // highlighted before them.
  EXPECT_EQ(driver.close().press("?Select:2").response(), Response::Completed);
  EXPECT_EQ(driver.get("GSA:UPG"), "EM");
}

// The suppliers of a group are reached by keyboard from the list: by its pop-up menu, or by Tab to their button; the
// cursor is where it was when they close.
TEST_F(SupplyGroups, TheSuppliersAreOpenedByKeyboardAndTheCursorComesBack) {
  // Down moves to the second group, EM, so the suppliers that open show which group the menu acted
  // on.
  driver.open("BrwGSA").key("Down").key("Shift+F10");
  EXPECT_THAT(driver.menuItems(), ElementsAre("Insertar", "Cambiar", "Borrar", "Proveedores", "Duplicar A Bodega"));
  driver.chooseMenuItem("Proveedores");
  ASSERT_EQ(driver.top(), "Qarn1:BrwGSAGSAP");
  EXPECT_EQ(driver.text("?GSA:DESCRIPCION"), "Envases");
  EXPECT_EQ(driver.key("Esc").focus(), "?BROWSE:1");
  EXPECT_THAT(driver.key("Up").highlighted(kList).front(), "AC") << "the list takes the keys again";

  // Four Tabs lead from the list to the suppliers' button; Esc must bring the cursor back to that
  // button, not to the list.
  EXPECT_EQ(driver.keys("\t\t\t\t").focus(), "?BUTTON7");
  ASSERT_EQ(driver.key("Enter").top(), "Qarn1:BrwGSAGSAP");
  EXPECT_EQ(driver.text("?GSA:DESCRIPCION"), "Activos");
  EXPECT_EQ(driver.key("Esc").focus(), "?BUTTON7");
}

TEST_F(SupplyGroups, AnUnknownBuyerIsPickedAmongTheBuyersOrNotSaved) {
  driver.open("BrwGSA").press("?Insert:3");
  EXPECT_EQ(driver.title(), "Registrando Grupo de Suministros");
  // F2 is a salesman, yet his code is accepted because the employee exists. Only a code that is
  // not found opens the look-up, which is then limited to buyers by the word in GLO:STRING.
  EXPECT_EQ(driver.type("?GSA:UPG", "NU").type("?GSA:COMPRADOR", "F2").top(), "Qarn1:FrmGSA");
  EXPECT_EQ(driver.get("GLO:STRING"), "Comprador");

  EXPECT_THAT(driver.type("?GSA:COMPRADOR", "X").column(kList, 1), ElementsAre("F1"));
  EXPECT_EQ(driver.press("?Close").focus(), "?GSA:COMPRADOR");
  // Closing without a pick keeps the wrong code in its entry, so Aceptar has to look it up again.
  EXPECT_EQ(driver.text("?GSA:COMPRADOR"), "X");
  EXPECT_EQ(driver.press("?OK").top(), "Qarn1:SlcFUNcatg");
  // The pick also finishes the interrupted Aceptar: the row is stored without a second press.
  // Company and warehouse were not typed either.
  driver.press("?Select:2");
  EXPECT_THAT(query("SELECT COMPANIA, BODEGA, COMPRADOR FROM GSA WHERE UPG = 'NU'"),
              ElementsAre(Texts{"01", "01", "F1"}));
}

/// Typed ahead, as from a paper form: Tab passes the "..." buttons, whichever side of their entry they stand, so
/// neither a letter nor Enter lands on one.
TEST_F(SupplyGroups, BothFormsAreTypedFromEntryToEntry) {
  // The keys go code, Tab, description, Tab, buyer, Tab, and Enter then saves. A stop on a "..."
  // button in between would shift the texts that follow.
  driver.open("BrwGSA").key("Ins").keys("NU\tNuevos\tF1\t\n");
  EXPECT_THAT(query("SELECT DESCRIPCION, COMPRADOR FROM GSA WHERE UPG = 'NU'"), ElementsAre(Texts{"Nuevos", "F1"}));

  driver.choose(kList, 1).press("?Button7").press("?Insert:3");
  EXPECT_EQ(driver.focus(), "?GSAP:UPG");
  // The group is filled in already, so the first Tab passes over it to the supplier.
  driver.keys("\tP1\t5\n");
  EXPECT_THAT(query("SELECT INDICE FROM GSAP WHERE UPG = 'AC' AND IDTERCERO = 'P1'"), ElementsAre(Texts{"5"}));
}

/// A supplier that the group has already is refused at Aceptar. The group was primed from the list and not typed: the
/// cursor goes to the supplier that the clerk typed, whose correction then replaces it.
TEST_F(SupplyGroups, ASupplierTheGroupHasAlreadyIsTypedAgainInItsOwnEntry) {
  // Group AC has P2 already, with index 1; the refused attempt must not alter that row.
  driver.open("BrwGSA").press("?Button7").key("Ins").keys("\tP2\t5\n");
  EXPECT_THAT(driver.message(), testing::HasSubstr("Ya existe un registro con la misma llave"));
  EXPECT_EQ(driver.answer().focus(), "?GSAP:IDTERCERO");
  // P1 replaces the refused P2 without any deleting first, so the entry's text must be selected
  // when the cursor returns to it.
  driver.keys("P1\t5\n");
  EXPECT_EQ(driver.top(), "Qarn1:BrwGSAGSAP");
  EXPECT_THAT(query("SELECT UPG, IDTERCERO, INDICE FROM GSAP WHERE UPG = 'AC' ORDER BY IDTERCERO"),
              ElementsAre(Texts{"AC", "P1", "5"}, Texts{"AC", "P2", "1"}));
}

TEST_F(SupplyGroups, EveryLookUpOfASupplierIsLimitedToSuppliers) {
  driver.open("BrwGSA").press("?Button7").press("?Insert:3");
  // The client C1 must not be offered, whether the look-up opens by itself on an unknown code or
  // from its button.
  EXPECT_THAT(driver.type("?GSAP:IDTERCERO", "X").column(kList, 1), ElementsAre("P1", "P2"));
  EXPECT_THAT(driver.press("?Close").press("?CallLookup").column(kList, 1), ElementsAre("P1", "P2"));
  EXPECT_EQ(driver.doubleClick(kList, 1).text("?PRO:RAZONSOCIAL"), "Altamar");
  // Highlighting a row is not picking it: after Close the form keeps Altamar although Brisal was
  // highlighted.
  EXPECT_EQ(driver.press("?CallLookup").choose(kList, 2).press("?Close").text("?PRO:RAZONSOCIAL"), "Altamar");
  driver.type("?GSAP:INDICE", "87.25").press("?OK");
  EXPECT_THAT(driver.rows(kList), ElementsAre(Texts{"87.25", "P1", "Altamar"}, Texts{"1.00", "P2", "Brisal"}));
}

TEST_F(SupplyGroups, NoSupplierIsShownUnderAnothersName) {
  constexpr std::string_view kCode = "?GSAP:IDTERCERO";
  constexpr std::string_view kName = "?PRO:RAZONSOCIAL";
  EXPECT_EQ(driver.open("BrwGSA").press("?Button7").press("?Change:3").text(kName), "Brisal");
  // The form before this one showed Brisal; a new record must not start with the name left over
  // from it.
  EXPECT_EQ(driver.press("?Cancel").press("?Insert:3").text(kName), "");
  EXPECT_EQ(driver.type(kCode, "X").press("?Close").text(kName), "");
  EXPECT_EQ(driver.type(kCode, "P1").text(kName), "Altamar");
  // An emptied code also opens the look-up, and closing that leaves the name blank instead of
  // Altamar.
  EXPECT_EQ(driver.type(kCode, "").top(), "Qarn1:SlcPROcatg");
  EXPECT_EQ(driver.press("?Close").text(kName), "");

  driver.press("?Cancel").press("?Change:3");
  EXPECT_EQ(driver.type(kCode, "X").press("?Close").text(kName), "") << "not the name of the code before";
  EXPECT_EQ(driver.focus(), kCode);
}

TEST_F(SupplyGroups, AGroupCodeMustBeAGroupOfTheWarehouse) {
  driver.open("BrwGSA").press("?Button7").press("?Insert:3").type("?GSAP:IDTERCERO", "P1");
  // ZZ exists, but in company 02, so here it counts as unknown and the list of groups opens over
  // the form to pick from.
  driver.type("?GSAP:UPG", "ZZ");
  EXPECT_EQ(driver.top(), "Qarn1:BrwGSA");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("AC", "EM"));
  EXPECT_EQ(driver.press("?Close").focus(), "?GSAP:UPG");
  EXPECT_EQ(driver.press("?OK").top(), "Qarn1:BrwGSA") << "Aceptar looks the code up again";
  driver.press("?Close").press("?Cancel");
  // P1 belonged to EM before the test, so that row alone shows that nothing was saved under AC or
  // ZZ.
  EXPECT_THAT(query("SELECT UPG FROM GSAP WHERE IDTERCERO = 'P1'"), ElementsAre(Texts{"EM"}));

  // P2 is in an EM already, that of warehouse 02, which must not count as a duplicate here.
  driver.press("?Insert:3").type("?GSAP:IDTERCERO", "P2").type("?GSAP:UPG", "EM");
  EXPECT_EQ(driver.text("?GSA:DESCRIPCION"), "Envases");
  driver.press("?OK");
  EXPECT_EQ(driver.text("?GSA:DESCRIPCION"), "Activos") << "the list stays on its own group";
  EXPECT_THAT(queryColumn("SELECT UPG FROM GSAP WHERE IDTERCERO = 'P2' AND BODEGA = '01' ORDER BY UPG"),
              ElementsAre("AC", "EM"));
}

TEST_F(SupplyGroups, ASupplierWithoutAGroupIsNotSaved) {
  // Warehouse 03 has no groups, so the suppliers' list opens without one and the form has no group
  // to start from.
  driver.set("GLO:BODEGA", "03").open("BrwGSA").press("?Button7").press("?Insert:3");
  driver.type("?GSAP:IDTERCERO", "P1").press("?OK");
  // Aceptar stops at the empty group without a message.
  EXPECT_EQ(driver.focus(), "?GSAP:UPG");
  EXPECT_EQ(driver.message(), "");
  EXPECT_THAT(query("SELECT UPG FROM GSAP WHERE BODEGA = '03'"), IsEmpty());
}

TEST_F(SupplyGroups, ASupplierWithoutACodeIsLookedUpNotSaved) {
  driver.open("BrwGSA").press("?Button7").press("?Insert:3").type("?GSAP:INDICE", "3").press("?OK");
  EXPECT_EQ(driver.top(), "Qarn1:SlcPROcatg");
  EXPECT_EQ(driver.press("?Close").focus(), "?GSAP:IDTERCERO");
  driver.press("?Cancel");
  EXPECT_THAT(queryColumn("SELECT IDTERCERO FROM GSAP WHERE UPG = 'AC'"), ElementsAre("P2"));
}

/// Opened at Aceptar, the look-up takes the keys typed ahead in its locator, as every look-up does.
TEST_F(SupplyGroups, TheLookUpThatAceptarOpensTakesTheNameTypedAhead) {
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (4, 'P3', 'Duero', 'Proveedor')");
  driver.open("BrwGSA").press("?Button7").press("?Insert:3");
  ASSERT_EQ(driver.focus(), "?GSAP:UPG");
  // Two Tabs pass the group and the empty supplier, 3 goes into the index, and Enter presses
  // Aceptar. That opens the look-up, where "Duero" locates P3 and the last Enter picks it. The
  // keys are queued before any window reacts, so they must wait for the look-up to open.
  driver.keysAhead("\t\t3").keyAhead("Enter").keysAhead("Duero").keyAhead("Enter").settle();
  EXPECT_EQ(driver.top(), "Qarn1:BrwGSAGSAP");
  EXPECT_THAT(query("SELECT IDTERCERO, INDICE FROM GSAP WHERE BODEGA = '01' AND UPG = 'AC' ORDER BY IDTERCERO"),
              ElementsAre(Texts{"P2", "1"}, Texts{"P3", "3"}));
}

// The group's look-up lists the suppliers of another group through the very buffer that the form edits.
TEST_F(SupplyGroups, AGroupLookUpThatListedOtherSuppliersLeavesTheFormsSupplierAsItWas) {
  struct Case {
    const char* name;
    Request request;
    bool picks;
    // The rows of warehouse 01 after saving, ordered by group and supplier.
    TextRows saved;
  };
  const Case cases[] = {
      {"change, nothing picked", Request::Change, false, {{"AC", "P2", "1"}, {"EM", "P1", "9.5"}, {"EM", "P9", "2"}}},
      {"change, another group picked",
       Request::Change,
       true,
       {{"AC", "P1", "9.5"}, {"AC", "P2", "1"}, {"EM", "P9", "2"}}},
      {"insert, nothing picked",
       Request::Insert,
       false,
       {{"AC", "P2", "1"}, {"EM", "P1", "9.5"}, {"EM", "P2", "4"}, {"EM", "P9", "2"}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Every case saves changes, so the rows are put back before the next one. Warehouse 02 is left
    // out of both the deletion and the final query.
    sql("DELETE FROM GSAP WHERE BODEGA = '01'");
    sql("INSERT INTO GSAP (COMPANIA, BODEGA, UPG, IDTERCERO, INDICE) VALUES ('01', '01', 'AC', 'P2', 1), "
        "('01', '01', 'EM', 'P1', 9.5), ('01', '01', 'EM', 'P9', 2)");
    driver.open("BrwGSA").choose(kList, 2).press("?Button7");
    if (each.request == Request::Insert) {
      driver.press("?Insert:3").type("?GSAP:IDTERCERO", "P2").type("?GSAP:INDICE", "4");
    } else {
      // Row 1 of EM is P1 with index 9.5, the highest. That is the record the form must still hold
      // after the detour.
      driver.choose(kList, 1).press("?Change:3");
    }
    // ZZ is unknown and opens the list of groups, where the suppliers of AC are shown. The
    // supplier read there is P2 with index 1, which must not end up in the form.
    driver.type("?GSAP:UPG", "ZZ").choose(kList, 1).press("?Button7");
    ASSERT_THAT(driver.column(kList, 2), ElementsAre("P2"));
    driver.key("Esc");
    // Either AC is picked in the look-up, or Esc closes it and EM is typed back to give the form a
    // valid group again.
    each.picks ? driver.press("?Select:2") : driver.key("Esc").type("?GSAP:UPG", "EM");
    ASSERT_EQ(driver.top(), "Qarn1:FrmGSAGSAP");
    EXPECT_EQ(driver.text("?PRO:RAZONSOCIAL"), each.request == Request::Insert ? "Brisal" : "Altamar");
    // After saving, the lists of suppliers and groups are closed, so the next case starts with no
    // window open.
    driver.press("?OK").press("?Close").press("?Close");
    EXPECT_THAT(query("SELECT UPG, IDTERCERO, INDICE FROM GSAP WHERE BODEGA = '01' ORDER BY UPG, IDTERCERO"),
                testing::ElementsAreArray(each.saved));
  }
}

}  // namespace
}  // namespace qarn1
