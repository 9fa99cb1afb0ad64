#include <functional>
#include <sstream>

#include "tests/lots/LotsFixture.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using Register = LotsFixture;

constexpr const char* kGenerated = "01#1#01##2025#03#07#101";

TEST_P(Register, TheSettingChoosesTheFormAtEachUpdate) {
  sql("INSERT INTO LIV (COMPANIA, BODEGA, LOTENROINTERNO) VALUES ('01', '02', 'elsewhere')");
  driver.open("BrwLIV").press("?Insert:3");
  EXPECT_EQ(driver.top(), "Qarn1:FrmLIV");
  EXPECT_TRUE(driver.isReadOnly("?LIV:LOTENROINTERNO"));
  driver.press("?OK");
  EXPECT_THAT(driver.column("?Browse:1", 1), ElementsAre(kGenerated, "X#1", "X#3", "X#5"));

  setSetting("HABILITAR", "1");
  EXPECT_EQ(driver.press("?Insert:3").top(), "Qarn1:FrmLIVFLA");
  EXPECT_NE(driver.press("?OK").message(), "") << "the same number, with the clock stopped";
  EXPECT_EQ(driver.answer().top(), "Qarn1:FrmLIVFLA");
}

TEST_P(Register, OnlyThePlainFormKeepsTheCallersWarehouse) {
  for (const auto& [form, warehouse] : {std::pair{"FrmLIV", "02"}, {"FrmLIVFLA", "01"}}) {
    driver.set("LIV:COMPANIA", "01").set("LIV:BODEGA", "02").open(form, Request::Insert).press("?OK");
    EXPECT_EQ(driver.get("LIV:BODEGA"), warehouse);
  }
}

/// Third parties whose names run in another order than their codes.
class Suppliers : public LotsFixture {
 protected:
  Suppliers() {
    sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (1, 'C100', 'Ana', 'Cliente'), "
        "(2, 'P100', 'Beto', 'Proveedor'), (3, 'P200', 'Abel', 'Proveedor'), (4, 'R1', 'Zoila', 'Proveedor')");
  }
};
INSTANTIATE_TEST_SUITE_P(, Suppliers, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(Suppliers, APartOfACodeOpensTheLookUpAtTheNearestCodeInTheOrderOfCodes) {
  setSetting("HABILITAR", "1");
  driver.open("BrwLIV").press("?Insert:3").focusOn("?LIV:IDTERCERO").keys("P\t");
  ASSERT_EQ(driver.top(), "Qarn1:SlcPROcatg");
  EXPECT_EQ(driver.text("?CURRENTTAB"), "Por Tercero");
  EXPECT_EQ(driver.text("?PRO:IDTERCERO"), "P");
  EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), "P100");
  // The names are a Ctrl+Tab away, and the codes one more.
  EXPECT_EQ(driver.key("Ctrl+Tab").column("?BROWSE:1", 1), (Texts{"P200", "P100", "R1"}));
  EXPECT_EQ(driver.key("Ctrl+Tab").text("?CURRENTTAB"), "Por Tercero");
  // A part of a code only locates, and what is typed behind it goes: the clerk picks what the list shows.
  driver.keys("P2\n\n");
  ASSERT_EQ(driver.top(), "Qarn1:SlcPROcatg");
  EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), "P200");
  driver.key("Enter");
  ASSERT_EQ(driver.top(), "Qarn1:FrmLIVFLA");
  driver.press("?OK");
  EXPECT_EQ(queryValue("SELECT IDTERCERO FROM LIV WHERE LOTENROINTERNO = '" + std::string(kGenerated) + "'"), "P200");
}

TEST_P(Suppliers, EveryLookUpOfEachLotFormKeepsToSuppliersAndTheWordIsLeftAsItWas) {
  const struct {
    const char* form;
    std::function<void()> open;
  } forms[] = {
      {"FrmLIV", [this] { driver.open("BrwLIV").key("Enter"); }},
      {"FrmLIVFLA",
       [this] {
         setSetting("HABILITAR", "1");
         driver.open("BrwLIV").key("Ins");
       }},
      {"FrmLIVARTL", [this] { openOnItem("BrwARTLLIV").key("Enter"); }},
  };
  for (const auto& [form, open] : forms) {
    SCOPED_TRACE(form);
    driver.set("GLO:STRING", "Comprador");
    open();
    ASSERT_EQ(driver.top(), std::string("Qarn1:") + form);
    // The first look-up, from a part of a code typed after the lot number, and a later one.
    driver.focusOn("?LIV:NROLOTE").key("Ctrl+A").keys("L2612-103\tC\t");
    for (const char* typed : {"", "D\t"}) {
      driver.keys(typed);
      ASSERT_EQ(driver.top(), "Qarn1:SlcPROcatg") << typed;
      EXPECT_EQ(driver.title(), "Consulta de Proveedores") << typed;
      EXPECT_EQ(driver.column("?BROWSE:1", 1), (Texts{"P100", "P200", "R1"})) << typed;
      EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), "P100") << typed;
      driver.key("Enter");
      EXPECT_EQ(driver.get("GLO:STRING"), "Comprador") << typed;
      driver.focusOn("?LIV:IDTERCERO").key("Ctrl+A");
    }
    driver.keys("P200\t");
    EXPECT_EQ(driver.top(), std::string("Qarn1:") + form) << "with the code found, and no look-up";
    EXPECT_EQ(driver.get("GLO:STRING"), "Comprador");
    driver.press("?OK");
    EXPECT_EQ(driver.get("GLO:STRING"), "Comprador");
    EXPECT_EQ(query("SELECT IDTERCERO FROM LIV WHERE NROLOTE = 'L2612-103'"), (TextRows{{"P200"}}));
    sql("UPDATE LIV SET NROLOTE = '', IDTERCERO = ''");
    driver.press("?Close");
  }
}

/// A structure whose elements hold values of the same code. Lot X#1 is located in BOG.
class Places : public LotsFixture {
 protected:
  Places() {
    setSetting("HABILITAR", "1");
    sql("INSERT INTO DTR (INDICE, PORCOMPANIA) VALUES ('Ccosto', 1), ('Ubicacion', 0), ('Zona', 0)");
    sql("INSERT INTO DTX (COMPANIA, INDICE, CODIGO) VALUES ('01', 'Ccosto', '10')");
    sql("INSERT INTO DTS (INDICE, CODIGO) VALUES ('Zona', 'APROBADO'), ('Zona', 'FRIO'), ('Zona', 'NORTE'), "
        "('Ubicacion', 'BOG'), ('Ubicacion', 'MED'), ('Ubicacion', 'NORTE')");
    sql("UPDATE LIV SET INDICESUBGRUPO = 'Ubicacion', SUBGRUPO = 'BOG' WHERE LOTENROINTERNO = 'X#1'");
  }

  TextRows placeOf(const std::string& lot) {
    return query("SELECT INDICEGRUPO, GRUPO, INDICESUBGRUPO, SUBGRUPO FROM LIV WHERE LOTENROINTERNO = '" + lot + "'");
  }
};
INSTANTIATE_TEST_SUITE_P(, Places, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(Places, AWholeCodeTakesItsOnlyElementAndAPartOpensThePickerAtIt) {
  const struct {
    std::string lot, entry, typed;
    std::string picker;  // the element and the value that it opens on, when it opens
    TextRows saved;
  } cases[] = {
      // No lot has a zone's element yet: past the last code, the nearest is the last one, not the first element.
      {"X#1", "?LIV:GRUPO", "ZZ\t", "Zona NORTE", {{"Zona", "NORTE", "Ubicacion", "BOG"}}},
      {"X#3", "?LIV:GRUPO", "FRIO\t", "", {{"Zona", "FRIO", "", ""}}},
      {"X#3", "?LIV:GRUPO", "F\t", "Zona FRIO", {{"Zona", "FRIO", "", ""}}},
      {"X#1", "?LIV:SUBGRUPO", "M\t", "Ubicacion MED", {{"Zona", "NORTE", "Ubicacion", "MED"}}},
      {"X#1", "?LIV:SUBGRUPO", "NORTE\t", "", {{"Zona", "NORTE", "Ubicacion", "NORTE"}}},
      {"X#5", "?LIV:SUBGRUPO", "NORTE\t", "Ubicacion NORTE", {{"", "", "Ubicacion", "NORTE"}}},
      {"X#3", "?LIV:SUBGRUPO", "L\t", "Ubicacion MED", {{"Zona", "FRIO", "Ubicacion", "MED"}}},
      // A lot without a location's element opens on the one that the other lots keep their locations under.
      {"X#7", "?LIV:SUBGRUPO", "ZZ\t", "Ubicacion NORTE", {{"", "", "Ubicacion", "NORTE"}}},
  };
  insert("LIV", "LOTENROINTERNO", {"'X#7'"});
  for (const auto& each : cases) {
    SCOPED_TRACE(each.lot + " " + each.typed);
    driver.open("BrwLIV").focusOn("?LIV:LOTENROINTERNO").keys(each.lot + "\n\n");
    driver.focusOn(each.entry).key("Ctrl+A").keys(each.typed);
    if (!each.picker.empty()) {
      ASSERT_EQ(driver.top(), "QARN0:SLCDTR");
      const Texts element = driver.highlighted("?BROWSE:1");
      const Texts value = driver.highlighted("?DTS");
      ASSERT_FALSE(element.empty() || value.empty()) << "on an element of shared values";
      EXPECT_EQ(element.front() + " " + value.front(), each.picker);
      EXPECT_EQ(driver.text("?BUSCAR"), each.typed.substr(0, each.typed.size() - 1)) << "the code typed";
      driver.key("Enter");
    }
    ASSERT_EQ(driver.top(), "Qarn1:FrmLIVFLA");
    driver.press("?OK").press("?Close");
    EXPECT_EQ(placeOf(each.lot), each.saved);
  }
}

TEST_P(Places, APickerOpenedAtAValueTakesDownAndEnterAmongTheValues) {
  const struct {
    std::string typed;          // into the location of lot X#1, whose element is Ubicacion
    std::string focus, picked;  // where the picker opens, and the keys typed there
    TextRows saved;
  } cases[] = {
      {"B\t", "?DTS", "Down Enter", {{"", "NORTE", "Ubicacion", "MED"}}},
      {"ZZ\t", "?DTS", "Up Enter", {{"", "NORTE", "Ubicacion", "MED"}}},
      // Opened on a blank code, it opens among the elements, where a name typed and Enter go on to that element's
      // values.
      {"F4", "?BROWSE:1", "Zona Enter Down Enter", {{"", "NORTE", "Zona", "FRIO"}}},
      // Enter on the element it opened on goes on as well: the first of its values was never chosen.
      {"F4", "?BROWSE:1", "Enter Down Enter", {{"", "NORTE", "Ubicacion", "MED"}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.typed);
    sql("UPDATE LIV SET INDICESUBGRUPO = 'Ubicacion', SUBGRUPO = 'BOG' WHERE LOTENROINTERNO = 'X#1'");
    driver.open("BrwLIV").key("Enter").focusOn("?LIV:SUBGRUPO");
    driver.key("Ctrl+A");
    each.typed == "F4" ? driver.key("Del").key("F4") : driver.keys(each.typed);
    ASSERT_EQ(driver.top(), "QARN0:SLCDTR");
    EXPECT_EQ(driver.focus(), each.focus);
    std::istringstream keys(each.picked);
    for (std::string key; keys >> key;) key == "Zona" ? driver.keys(key) : driver.key(key);
    ASSERT_EQ(driver.top(), "Qarn1:FrmLIVFLA");
    driver.press("?OK").press("?Close");
    EXPECT_EQ(placeOf("X#1"), each.saved);
  }
}

/// Moved among the elements, the picker's locator names the highlighted element, whose values show below: Enter there
/// goes on to the values shown, and a name typed there goes to that element.
TEST_P(Places, ThePickersLocatorFollowsTheElementThatTheClerkMovesTo) {
  const struct {
    std::string moves;  // after "F" and Tab in a new lot's zone opened the picker at Zona's FRIO
    std::string element;
    Texts values;
    std::string picked;  // then, to the end of the choice
    TextRows saved;
  } cases[] = {
      {"Shift+Tab Up", "Ubicacion", {"BOG", "MED", "NORTE"}, "Enter Down Enter", {{"Ubicacion", "MED", "", ""}}},
      {"Shift+Tab Up Up Down", "Ubicacion", {"BOG", "MED", "NORTE"}, "Enter Enter", {{"Ubicacion", "BOG", "", ""}}},
      // From the locator, which names the element that Enter goes on from.
      {"Shift+Tab Up Shift+Tab",
       "Ubicacion",
       {"BOG", "MED", "NORTE"},
       "Enter Down Enter",
       {{"Ubicacion", "MED", "", ""}}},
      {"Shift+Tab Up Shift+Tab",
       "Ubicacion",
       {"BOG", "MED", "NORTE"},
       "Zona Enter Down Enter",
       {{"Zona", "FRIO", "", ""}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.moves + ", " + each.picked);
    driver.open("BrwLIV").key("Ins").keys("L2612-904").focusOn("?LIV:GRUPO").keys("F\t");
    ASSERT_EQ(driver.top(), "QARN0:SLCDTR");
    std::istringstream moves(each.moves);
    for (std::string key; moves >> key;) driver.key(key);
    EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), each.element);
    EXPECT_EQ(driver.text("?BUSCAR"), each.element);
    EXPECT_EQ(driver.column("?DTS", 1), each.values);
    std::istringstream keys(each.picked);
    for (std::string key; keys >> key;) key == "Zona" ? driver.keys(key) : driver.key(key);
    ASSERT_EQ(driver.top(), "Qarn1:FrmLIVFLA");
    driver.press("?OK").press("?Close");
    EXPECT_EQ(query("SELECT INDICEGRUPO, GRUPO, INDICESUBGRUPO, SUBGRUPO FROM LIV WHERE NROLOTE = 'L2612-904'"),
              each.saved);
    sql("DELETE FROM LIV WHERE NROLOTE = 'L2612-904'");
  }
}

TEST_P(Places, ANewLotTypedAheadTakesTheValueThatDownReachesInThePicker) {
  driver.open("BrwLIV").keyAhead("Ins").keysAhead("L2612-903\t\t30.12.2026\tFRIO\tM\t").keyAhead("Down");
  driver.keysAhead("\n31.12.2028\n").settle();
  EXPECT_EQ(
      query("SELECT INDICEGRUPO, GRUPO, INDICESUBGRUPO, SUBGRUPO, FECHAVENCMTO FROM LIV WHERE NROLOTE = 'L2612-903'"),
      (TextRows{{"Zona", "FRIO", "Ubicacion", "NORTE", "2028-12-31"}}));
}

TEST_P(Places, ATypedCodeSteersANewLotsPickerPastAWrongPlaceOfTheLastLot) {
  sql("UPDATE LIV SET INDICESUBGRUPO = 'Zona', SUBGRUPO = 'FRIO' WHERE LOTENROINTERNO = 'X#5'");
  const struct {
    std::string typed, picker;
  } cases[] = {
      {"M\t", "Ubicacion MED"},
      {"N\t", "Zona NORTE"},   // the other lots' element holds the code as well
      {"ZZ\t", "Zona NORTE"},  // no code begins so: the other lots' element
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.typed);
    driver.open("BrwLIV").key("Ins").focusOn("?LIV:SUBGRUPO").keys(each.typed);
    ASSERT_EQ(driver.top(), "QARN0:SLCDTR");
    const Texts element = driver.highlighted("?BROWSE:1");
    const Texts value = driver.highlighted("?DTS");
    ASSERT_FALSE(element.empty() || value.empty());
    EXPECT_EQ(element.front() + " " + value.front(), each.picker);
    driver.key("Esc").key("Esc").press("?Close");
  }
}

TEST_P(Places, EachEntryOfTheFormTellsWhatItTakes) {
  driver.open("BrwLIV").key("Ins");
  for (const auto& [entry, message] : {std::pair{"?LIV:GRUPO", "Zona"}, {"?LIV:SUBGRUPO", "Ubicación"}}) {
    EXPECT_EQ(driver.focusOn(entry).notice(), message) << entry;
  }
}

TEST_P(Places, APickedPlaceBringsItsElement) {
  driver.open("BrwLIV").press("?Change:3").press("?CallLookup:2").choose("?BROWSE:1", 1);
  driver.choose("?DTX", 1).press("?Select:2").press("?OK");
  EXPECT_EQ(placeOf("X#1"), (TextRows{{"Ccosto", "10", "Ubicacion", "BOG"}}));
}

TEST_P(Register, ALotRegisteredFromTheLookUpIsLinkedByItsWholeNumber) {
  openOnItem("BrwARTL").press("?Insert:3");
  EXPECT_EQ(driver.text("?ART:DESCRIPCION"), "Zinc");
  EXPECT_EQ(driver.type("?ARTL:LOTENROINTERNO", "unknown").close().focus(), "?ARTL:LOTENROINTERNO");
  driver.press("?CallLookup").press("?Insert:3").press("?OK").press("?Select:2").press("?OK");
  EXPECT_EQ(driver.highlighted("?Browse:1").front(), kGenerated);
  EXPECT_EQ(query("SELECT * FROM ARTL WHERE LOTENROINTERNO LIKE '01#%'"), (TextRows{{"01", "01", "A", kGenerated}}));
}

TEST_P(Register, TheLinkTakesALotNumberTypedWhole) {
  const std::string lot = "01#1#01##2026#12#29#8640001";
  insert("LIV", "LOTENROINTERNO", {"'" + lot + "'"});
  openOnItem("BrwARTL").press("?Insert:3").focusOn("?ARTL:LOTENROINTERNO").keys(lot + "\t");
  ASSERT_EQ(driver.top(), "Qarn1:FrmARTL");
  driver.press("?OK");
  EXPECT_EQ(queryColumn("SELECT LOTENROINTERNO FROM ARTL WHERE LOTENROINTERNO LIKE '01#%'"), Texts{lot});
}

INSTANTIATE_TEST_SUITE_P(, Register, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
