/*
 * Types items into the item form as a clerk would, often ahead of the screen, and checks what
 * lands in ART. Many cases turn on the order of events: an entry is checked as it is left, a
 * refusal or warning drops the keys typed behind it, and a look-up gives its value back before the
 * typing goes on. The tests that depend on how a database compares codes run on each backend, the
 * others on one.
 */
#include <tuple>

#include "tests/items/ItemsTest.h"

namespace qarn1 {
namespace {

using ItemForm = ItemsTest;
using ItemCode = ItemsTestOnEachDatabase;
INSTANTIATE_TEST_SUITE_P(, ItemCode, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_F(ItemForm, ANewItemGetsItsDefaultsAndPassesWithoutAPolicy) {
  driver.open("FrmART", Request::Insert);
  EXPECT_EQ(driver.status(), "Insertando Articulo");
  // The code is typed twice, so the alternate identification, filled from N at first, has to end
  // as N2. The emptied policy does not hold the form back.
  driver.type("?ART:ARTICULO", "N").type("?ART:ARTICULO", "N2").type("?ART:POLCONTABLE", "").press("?OK");
  EXPECT_EQ(
      query("SELECT COMPANIA, BODEGA, IDALTERNA, TIPO, TIPO_CTL, CLA_ABC, CLA_XYZ FROM ART WHERE ARTICULO = 'N2'"),
      (TextRows{{"01", "01", "N2", "U", "M", "A", "X"}}));
}

TEST_F(ItemForm, ChoicesStoreALetterAndChecksADigit) {
  driver.open("BrwART").choose("?BROWSE:1", 3).press("?Change:3");
  // The stored letters are matched without regard to case, and a blank falls back to a choice, so
  // old rows open with something selected.
  EXPECT_EQ(driver.text("?ART:TIPO"), "Unico");      // from a lower-case "u"
  EXPECT_EQ(driver.text("?ART:TIPO_CTL"), "R.O.P");  // from a blank
  driver.choose("?ART:TIPO", 2).choose("?ART:TIPO_CTL", 1).choose("?ART:CLA_XYZ", 3);
  // The third box is pressed twice and so ends at 0, while the other two, pressed once, are stored
  // as 1.
  driver.press("?ART:INDLOTE").press("?ART:TPMAQ").press("?ART:IND_REFEREN").press("?ART:IND_REFEREN").press("?OK");
  EXPECT_EQ(query("SELECT TIPO, TIPO_CTL, CLA_XYZ, INDLOTE, TPMAQ, IND_REFEREN FROM ART WHERE ARTICULO = 'C'"),
            (TextRows{{"C", "M", "Z", "1", "1", "0"}}));
}

/// Typed down the column from a paper form, with no look at the screen: the check box at the right of the
/// description waits until the column's entries are done, so the blank in "Frasco 120" ticks nothing.
TEST_F(ItemForm, TypingDownTheColumnPassesTheLotCheckBox) {
  // The two tabs after the code pass over the alternate identification, which keeps its default.
  driver.open("BrwART").key("Ins").keys("PT003\t\tJarabe infantil\tFrasco 120\t\n");
  EXPECT_EQ(query("SELECT DESCRIPCION, PRESENTACION, INDLOTE FROM ART WHERE ARTICULO = 'PT003'"),
            (TextRows{{"Jarabe infantil", "Frasco 120", "0"}}));

  // The entries below the box come first too: the group and subgroup typed on land in their entries.
  sql("INSERT INTO GRA (CODIGO) VALUES ('PT')");
  sql("INSERT INTO ASBG (CODIGO) VALUES ('LIQ')");
  driver.key("Ins").keys("PT901\t\tJarabe infantil\tFrasco 120 ml\tSyrup kids\tPT\tLIQ\t").key("Enter");
  EXPECT_EQ(query("SELECT PRESENTACION, DESCALTERNA, GRUPOART, SUBGRUPOART, INDLOTE FROM ART WHERE ARTICULO = 'PT901'"),
            (TextRows{{"Frasco 120 ml", "Syrup kids", "PT", "LIQ", "0"}}));

  // The box is still a stop, after the last entry of the form, and Space ticks it.
  driver.key("Ins").keys("PT004\t\tJarabe\tFrasco\tSyrup\t").focusOn("?ART:IVA").keys("\t ").key("Enter");
  EXPECT_EQ(query("SELECT PRESENTACION, DESCALTERNA, INDLOTE FROM ART WHERE ARTICULO = 'PT004'"),
            (TextRows{{"Frasco", "Syrup", "1"}}));
}

/// An item without a code is no item: Aceptar on a blank form stops at the code, and so does a code emptied on a
/// change. The keys typed behind the refusal go, and nothing is written.
TEST_F(ItemForm, ABlankCodeIsRequiredOnInsertAndOnChange) {
  driver.open("BrwART").key("Ins").key("Enter");
  EXPECT_EQ(driver.top(), "Qarn1:FrmART");
  EXPECT_EQ(driver.notice(), "Este dato es obligatorio");
  EXPECT_EQ(driver.focus(), "?ART:ARTICULO");
  // The entry is still blank, so this must be stopped by the form as well.
  driver.key("Enter");
  EXPECT_EQ(driver.message(), "") << "no second try reaches the table";
  driver.keys("N\t\tNuevo\t\n");
  // The blank description is in the condition to catch a row that the two refused attempts might
  // have written.
  EXPECT_EQ(queryColumn("SELECT ARTICULO FROM ART WHERE DESCRIPCION IN ('', 'Nuevo') ORDER BY 1"), Texts{"N"});

  // Here the code existed and was emptied, and the same notice must come before the change is
  // saved.
  driver.choose("?BROWSE:1", 1).press("?Change:3").type("?ART:ARTICULO", "").press("?OK");
  EXPECT_EQ(driver.notice(), "Este dato es obligatorio");
  driver.press("?Cancel");
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM ART WHERE ARTICULO = ''"), "0");
}

/// The alternate identification defaults to the code: a code that the clerk replaces takes its copy along, while
/// one that the clerk typed stays.
TEST_P(ItemCode, TheAlternateFollowsAReplacedCodeUnlessTyped) {
  driver.open("BrwART").key("Ins").keys("A\t\tJarabe infantil\tFrasco 120\t");
  // The code A is taken, and the description and presentation typed after it are lost with the
  // warning. They are therefore typed again in full behind PT010.
  passMessage("Articulo A Ya Existe", "Revise");
  driver.keys("PT010\t\tJarabe infantil\tFrasco 120\t\n");
  EXPECT_EQ(query("SELECT IDALTERNA, DESCRIPCION FROM ART WHERE ARTICULO = 'PT010'"),
            (TextRows{{"PT010", "Jarabe infantil"}}));

  driver.key("Ins").keys("PT011\tALT\tCrema\t");
  // ALT was typed by hand, so replacing PT011 by PT012 must not touch it.
  driver.type("?ART:ARTICULO", "PT012").press("?OK");
  // The underscore stands for one character, so a PT011 saved by mistake would show up as a third
  // row.
  EXPECT_EQ(query("SELECT ARTICULO, IDALTERNA FROM ART WHERE ARTICULO LIKE 'PT01_' ORDER BY 1"),
            (TextRows{{"PT010", "PT010"}, {"PT012", "ALT"}}));
}

TEST_P(ItemCode, ATakenCodeIsWarnedOfAndThenRefusedByTheTable) {
  // D is free, and the quoted text is a code like any other: pasted into the query unescaped, it
  // would have matched every item and raised the warning.
  driver.open("FrmART", Request::Insert).type("?ART:ARTICULO", "D").type("?ART:ARTICULO", "' OR ''='");
  EXPECT_EQ(driver.message(), "");
  driver.type("?ART:ARTICULO", "A");
  passMessage("Articulo A Ya Existe", "Revise");
  EXPECT_EQ(driver.focus(), "?ART:ARTICULO");

  // The warning does not bar the way: the clerk can go on and press OK. It is the table's key that
  // refuses the second A, and the form stays open with item A unchanged.
  driver.type("?ART:DESCRIPCION", "Otro").press("?OK");
  EXPECT_THAT(driver.message(), testing::StartsWith("Artículos: "));
  driver.answer();
  EXPECT_EQ(driver.top(), "Qarn1:FrmART");
  EXPECT_EQ(queryColumn("SELECT DESCRIPCION FROM ART WHERE ARTICULO = 'A'"), Texts{"Talco"});
}

/// Typed ahead, the description's blank would have answered the warning unread, and the rest gone on to the code.
TEST_F(ItemForm, ATakenCodeTypedAheadIsWarnedOfAndWhatFollowsIsDropped) {
  driver.open("FrmART", Request::Insert).keys("A\t\tTalco nuevo\t");
  passMessage("Articulo A Ya Existe", "Revise");
  EXPECT_EQ(driver.focus(), "?ART:ARTICULO");
  // The typed code stays in its entry for the clerk to see.
  EXPECT_EQ(driver.text("?ART:ARTICULO"), "A");
  // The N replaces the A instead of following it, as the saved code shows, so the entry comes back
  // ready to be typed over.
  driver.keys("N\t\tTalco nuevo\t").press("?OK");
  EXPECT_EQ(query("SELECT ARTICULO, DESCRIPCION FROM ART WHERE DESCRIPCION = 'Talco nuevo'"),
            (TextRows{{"N", "Talco nuevo"}}));
}

TEST_F(ItemForm, EachButtonPicksFromItsOwnCatalogue) {
  sql("INSERT INTO GRA (CODIGO) VALUES ('G')");
  sql("INSERT INTO ASBG (CODIGO) VALUES ('S')");
  sql("INSERT INTO UNI (COMPANIA, BODEGA, UND) VALUES ('01', '01', 'KG')");
  sql("INSERT INTO GSA (COMPANIA, BODEGA, UPG) VALUES ('01', '01', 'P1')");
  // This code has 18 characters and the entry holds 16, so the pick below leaves
  // "IVA-GENERAL-DEL-", and the form accepts it on OK.
  sql("INSERT INTO IPF (CODIGO) VALUES ('IVA-GENERAL-DEL-19')");
  // Each case gives the button, the entry that it must fill and the code expected there. The codes
  // differ from one another, so a button tied to the wrong catalogue or entry is noticed.
  const TextRows cases = {
      {"?CallLookup:4", "?ART:GRUPOART", "G"},  {"?CallLookup:5", "?ART:SUBGRUPOART", "S"},
      {"?CallLookup:6", "?ART:SINONIMO", "C1"}, {"?CallLookup:7", "?ART:ESTANTE", "E1"},
      {"?CallLookup:3", "?ART:UND", "KG"},      {"?CallLookup:2", "?ART:POLCONTABLE", "INV"},
      {"?CallLookup", "?ART:UPG", "P1"},        {"?CallLookup:8", "?ART:IVA", "IVA-GENERAL-DEL-"},
  };
  driver.open("FrmART", Request::Insert).type("?ART:ARTICULO", "N");
  for (const Texts& each : cases) {
    // The double click on the first row picks it and closes the catalogue, so the next button is
    // pressed on the form again.
    driver.press(each[0]).doubleClick("?BROWSE:1", 1);
    EXPECT_EQ(driver.text(each[1]), each[2]);
  }
  driver.press("?OK");
  EXPECT_EQ(driver.response(), Response::Completed);
}

TEST_F(ItemForm, ALookUpThatOpensInItsLocatorPicksWithOneEnterAndTypingGoesOn) {
  // C is no class, only the start of C1 and C2, so leaving the entry opens the look-up with the C
  // carried into its locator.
  driver.open("FrmART", Request::Insert).type("?ART:ARTICULO", "N").focusOn("?ART:SINONIMO").keys("C\t");
  ASSERT_EQ(driver.top(), "Qarn1:BrwGSI");
  EXPECT_EQ(driver.focus(), "?GSI:SINONIMO");
  EXPECT_EQ(driver.text("?GSI:SINONIMO"), "C");
  // The Enter picks C1 and the form moves on to the shelf, where E2 lands. If the look-up wanted a
  // second Enter, E2 would be typed into its locator.
  driver.keys("\nE2\t");
  ASSERT_EQ(driver.top(), "Qarn1:FrmART");
  driver.press("?OK");
  // Both columns count: C1 shows what the look-up gave back, and E2 that no key was lost or
  // misplaced after it.
  EXPECT_EQ(query("SELECT SINONIMO, ESTANTE FROM ART WHERE ARTICULO = 'N'"), (TextRows{{"C1", "E2"}}));

  // A code typed there over the one shown, and what follows it, all typed ahead.
  driver.open("FrmART", Request::Insert).type("?ART:ARTICULO", "N2").focusOn("?ART:SINONIMO").keys("Z\tC2\nE1\t");
  ASSERT_EQ(driver.top(), "Qarn1:FrmART");
  driver.press("?OK");
  EXPECT_EQ(query("SELECT SINONIMO, ESTANTE FROM ART WHERE ARTICULO = 'N2'"), (TextRows{{"C2", "E1"}}));
}

TEST_F(ItemForm, ADecimalCommaIsRefusedWithTheWayToTypeIt) {
  // The commas decide the notice. In 7,5 and 1,234,5 the last group is not three digits long, and
  // 0,125 starts with a zero, so the last comma is read as a decimal one and the hint puts a point
  // there. 1,234,567 is grouped correctly and fails for its size, so it gets the general notice,
  // as does a word.
  const std::pair<const char*, const char*> cases[] = {
      {"7,5", "Número no válido: los decimales se escriben con punto, como 7.5"},
      {"0,125", "Número no válido: los decimales se escriben con punto, como 0.125"},
      {"1,234,5", "Número no válido: los decimales se escriben con punto, como 1,234.5"},
      {"1,234,567", "Número no válido, o demasiado grande"},
      {"siete", "Número no válido, o demasiado grande"},
  };
  driver.open("FrmART", Request::Insert).type("?ART:ARTICULO", "N");
  for (const auto& [typed, notice] : cases) {
    driver.focusOn("?ART:PESO_NETO").key("Ctrl+A").keys(std::string(typed) + "\t");
    EXPECT_EQ(driver.focus(), "?ART:PESO_NETO") << typed;
    EXPECT_EQ(driver.notice(), notice) << typed;
  }
  // The focus never left the entry, so selecting its text and typing the hinted form is enough to
  // mend it.
  driver.key("Ctrl+A").keys("7.5\t").press("?OK");
  EXPECT_EQ(queryValue("SELECT PESO_NETO FROM ART WHERE ARTICULO = 'N'"), "7.5");
}

TEST_F(ItemForm, ANumberIsTakenAsTypedOrRefusedNeverRounded) {
  // The last column is what the clerk meant and types next. Zeros beyond the allowed decimals lose
  // nothing, so 1,200.00 passes as 1200 and 0.1250 as 0.125, while 0.1255 would have to be rounded
  // and is refused. In an entry without decimals 7,5 gets that notice, since the hint to use a
  // point would lead to a second refusal.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"?ART:Q_MAXIMO", "1,200.5", "Número no válido: este campo no lleva decimales", "1,200.00"},
      {"?ART:Q_MAXIMO", "7.25", "Número no válido: este campo no lleva decimales", "1,200.00"},
      {"?ART:Q_MAXIMO", "7,5", "Número no válido: este campo no lleva decimales", "1,200.00"},
      {"?ART:PORCENT", "12.5", "Número no válido: este campo no lleva decimales", "12"},
      {"?ART:PESO_NETO", "0.1255", "Número no válido: este campo lleva 3 decimales como mucho", "0.1250"},
  };
  driver.open("FrmART", Request::Insert).type("?ART:ARTICULO", "N");
  for (const auto& [entry, typed, notice, meant] : cases) {
    driver.focusOn(entry).key("Ctrl+A").keys(std::string(typed) + "\t");
    EXPECT_EQ(driver.focus(), entry) << typed;
    EXPECT_EQ(driver.notice(), notice) << typed;
    // The good value lets the focus leave; with a refused one still in place, the next case could
    // not move to its own entry.
    driver.key("Ctrl+A").keys(std::string(meant) + "\t");
  }
  driver.press("?OK");
  EXPECT_EQ(query("SELECT Q_MAXIMO, PESO_NETO, PORCENT FROM ART WHERE ARTICULO = 'N'"),
            (TextRows{{"1200", "0.125", "12"}}));
}

TEST_F(ItemForm, AShelfOfAnotherWarehouseIsRefused) {
  // E2 passes without a look-up, which shows that it is E9 as such, and not typing in this entry,
  // that opens the list.
  driver.open("FrmART", Request::Insert).type("?ART:ESTANTE", "E2").type("?ART:ESTANTE", "E9");
  EXPECT_EQ(driver.top(), "Qarn1:BrwETN");
  driver.key("Esc");
  EXPECT_EQ(driver.focus(), "?ART:ESTANTE");
  // Leaving the look-up without a choice keeps the refused code on screen, to be corrected instead
  // of typed anew.
  EXPECT_EQ(driver.text("?ART:ESTANTE"), "E9");
}

// A policy that was blank from the start passes, as the first test shows; one emptied by this
// refusal does not.
TEST_F(ItemForm, APolicyOfAnotherTableIsEmptiedAndBecomesRequired) {
  driver.open("FrmART", Request::Insert).type("?ART:ARTICULO", "N").type("?ART:POLCONTABLE", "VENTA");
  passMessage("Politica de contabilizacion NO ES DE ARTICULOS", "SELECCIONE");
  EXPECT_EQ(driver.focus(), "?ART:POLCONTABLE");
  EXPECT_EQ(driver.text("?ART:POLCONTABLE"), "");
  // OK meets the blank policy and opens its look-up, and the Enter picks INV there.
  driver.press("?OK").key("Enter");
  EXPECT_EQ(queryValue("SELECT POLCONTABLE FROM ART WHERE ARTICULO = 'N'"), "INV");
}

TEST_F(ItemForm, ACancelledPolicyLookUpKeepsThePolicy) {
  sql("UPDATE ART SET POLCONTABLE = 'INV'");
  sql("DELETE FROM CUPC");  // the look-up leaves a blank buffer, which is no policy for items
  driver.open("BrwART").press("?Change:3").press("?CallLookup:2").key("Esc");
  EXPECT_EQ(driver.message(), "");
  // The policy on the form must survive although the cancelled look-up found nothing: neither a
  // warning nor an emptied entry.
  EXPECT_EQ(driver.text("?ART:POLCONTABLE"), "INV");
}

TEST_F(ItemForm, TheVariantTakesItsGroupsFromTheStructureAndKeepsThePlainOnes) {
  // The structure is reduced to Grupo alone, kept by company, so that the subgroup has no
  // definition and its entry is off.
  sql("DELETE FROM DTR");
  sql("INSERT INTO DTR (INDICE, DESCRIPCION, PORCOMPANIA) VALUES ('Grupo', 'Grupos', 1)");
  sql("INSERT INTO DTX (INDICE, CODIGO, COMPANIA) VALUES ('Grupo', 'G1', '01')");
  sql("UPDATE ART SET GRUPOART = 'G', SUBGRUPO = 'S1', IND_REFEREN = '1'");
  driver.open("BrwARTFLA").press("?Change:3");
  EXPECT_EQ(driver.windows(), (Texts{"Qarn1:BrwARTFla", "Qarn1:FrmARTFla"}));
  for (const char* name : {"?ART:TIPO", "?ART:SUBGRUPO", "?Button9"}) EXPECT_FALSE(driver.isEnabled(name)) << name;

  // GRUPO is blank on the item, so OK opens its look-up, where the Enter picks G1, and the save
  // goes on.
  driver.type("?ART:IVA", "16").type("?ART:PESO_NETO", "24").press("?OK").key("Enter");  // the group is required
  // GRUPO takes the value from the structure, while SUBGRUPO, GRUPOART and IND_REFEREN, which this
  // form was not asked to change, keep what the UPDATE above gave them.
  EXPECT_EQ(query("SELECT GRUPO, SUBGRUPO, GRUPOART, IND_REFEREN, IVA, PESO_NETO FROM ART WHERE ARTICULO = 'A'"),
            (TextRows{{"G1", "S1", "G", "1", "16", "24"}}));

  driver.press("?Insert:3").type("?ART:ARTICULO", "A");
  // The plain form warns of a taken code as it is typed; this variant says nothing at that point.
  EXPECT_EQ(driver.message(), "");
}

}  // namespace
}  // namespace qarn1
