/*
 * Drives the windows that keep distribution routes, and reads the outcome from their lists and
 * from the tables. A route in PORC has lines in PORE, a line has transaction types in PORP, and
 * PORA ties items to routes, so the highlight in one list decides what the next ones show. The
 * fixture fills these tables before a window opens; tests that need structure levels call
 * addStructure() or insert their own, also before opening. The suite runs once for each backend.
 */
#include "suite/dictionary/Globals.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// Route A has two lines and B one; C has none. Item X follows A and B, Y follows B, and Z none.
class RoutesTest : public WindowTestOnEachDatabase {
 protected:
  RoutesTest() {
    sql("INSERT INTO TRA (COMPANIA, TRANS, DESCRIPCION, TIPO) VALUES ('01', 'EN', 'Entrada', '01'), "
        "('01', 'SA', 'Salida', '02')");
    // AJENA is of warehouse 02 and the second A of company 02; neither may show among the routes
    // of company 01 and warehouse 01.
    sql("INSERT INTO PORC VALUES ('01', '01', 'A', 'Ruta A'), ('01', '01', 'B', 'Ruta B'), ('01', '01', 'C', 'Ruta C'), "
        "('01', '02', 'AJENA', ''), ('02', '01', 'A', '')");
    sql("INSERT INTO PORE (COMPANIA, BODEGA, PROCESO, PRIORIDAD) VALUES ('01', '01', 'A', '0001'), "
        "('01', '01', 'A', '0006'), ('01', '01', 'B', '0002'), ('01', '02', 'A', '0500'), ('02', '01', 'A', '0600')");
    // Type NO is not in TRA, so it is listed with a blank description.
    sql("INSERT INTO PORP VALUES ('1', '01', '01', 'A', '0001', 'EN'), ('2', '01', '01', 'A', '0006', 'SA'), "
        "('3', '01', '01', 'B', '0002', 'SA'), ('4', '01', '01', 'B', '0002', 'NO')");
    // The types differ in what the item enquiry shows for them: U reads Unico, C Compuesto, and
    // the small u Indefinido.
    sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION, TIPO) VALUES ('01', '01', 'X', 'Equis', 'U'), "
        "('01', '01', 'Y', 'Ye', 'C'), ('01', '01', 'Z', 'Ceta', 'u')");
    sql("INSERT INTO PORA VALUES ('01', '01', 'X', 'A'), ('01', '01', 'X', 'B'), ('01', '01', 'Y', 'B')");
  }

  /// The company uses the shared areas, its own cost centres, an undefined element and one that is no level.
  void addStructure() {
    // TRC names the elements that a company uses. DTR tells whether an element's values are kept
    // per company (1, in DTX) or shared (0, in DTS). Depto has no row in DTR, Zona is defined but
    // matches no level, and Grupo and the value 20 belong to company 02.
    sql("INSERT INTO DTR (INDICE, PORCOMPANIA) VALUES ('AREA', 0), ('Ccosto', 1), ('Zona', 0), ('Grupo', 0)");
    sql("INSERT INTO TRC VALUES ('01', 'AREA'), ('01', 'Ccosto'), ('01', 'Depto'), ('01', 'Zona'), ('02', 'Grupo')");
    sql("INSERT INTO DTS VALUES ('AREA', 'LOG', 'Logística')");
    sql("INSERT INTO DTX VALUES ('Ccosto', '10', '01', 'Planta'), ('Ccosto', '20', '02', 'Ajeno')");
  }

  Texts codes(std::string_view list) { return driver.column(list, 1); }
};

TEST_P(RoutesTest, ARouteIsBuiltFromTheTopDown) {
  // The day is fixed because it becomes part of the key that the last check expects.
  setToday("2025-03-07", 1);
  driver.open("BrwPORC").press("?Insert:3");
  EXPECT_EQ(driver.title(), "Registro de Procesos");
  // The apostrophe would break a statement that took the name unescaped.
  driver.type("?PORC:PROCESO", "O'D").type("?PORC:DESCRIPCION", "Nueva").press("?OK");
  driver.press("?Insert:2");
  EXPECT_EQ(driver.top(), "Qarn1:BrwPORC") << "there is no line yet";

  // Both lines are saved with the priority offered: 0001 on an empty route, then five more.
  driver.press("?Insert").press("?OK").press("?Insert").press("?OK");
  EXPECT_THAT(codes("?List"), ElementsAre("0001", "0006"));
  // The type goes to the line just added, 0006, as the last check shows.
  driver.press("?Insert:2").type("?PORP:TRANS", "SA").press("?OK");
  EXPECT_EQ(driver.rows("?List:2"), (TextRows{{"SA", "Salida"}}));
  EXPECT_EQ(query("SELECT * FROM PORP WHERE PROCESO = 'O''D'"),
            (TextRows{{"01#1###2025#03#07#1", "01", "01", "O'D", "0006", "SA"}}));
}

TEST_P(RoutesTest, TheNextPriorityFollowsTheLastInTextOrder) {
  driver.open("BrwPORC");
  // The offer is the last priority plus five, in four digits. The rows inserted here stay, so each
  // must sort as text after those before it: 9 follows 0100, though the smaller number, and gives
  // 0014. 9995 would lead to five digits and offers nothing, and X, which is no number, leads back
  // to 0001.
  for (const auto& [last, next] : std::vector<std::pair<std::string, std::string>>{
           {"0100", "0105"}, {"9", "0014"}, {"9994", "9999"}, {"9995", ""}, {"X", "0001"}}) {
    sql("INSERT INTO PORE (COMPANIA, BODEGA, PROCESO, PRIORIDAD) VALUES ('01', '01', 'A', '" + last + "')");
    EXPECT_EQ(driver.press("?Insert").text("?PORE:PRIORIDAD"), next) << "after " << last;
    // Saved, the offered 9999 would sort after the 9995 of the next round and spoil it.
    driver.press("?Cancel");
  }
}

TEST_P(RoutesTest, ALineWithoutPriorityIsRefused) {
  // After 9995 the form offers no priority, so the first "Aceptar" meets an empty field.
  sql("INSERT INTO PORE (COMPANIA, BODEGA, PROCESO, PRIORIDAD) VALUES ('01', '01', 'A', '9995')");
  driver.open("BrwPORC").press("?Insert").press("?OK");
  EXPECT_EQ(driver.message(), "Escriba la prioridad de la línea");
  EXPECT_EQ(driver.messageBox()->caption, "Revise");
  EXPECT_EQ(driver.answer().focus(), "?PORE:PRIORIDAD");
  // Blanks count as no priority either.
  driver.type("?PORE:PRIORIDAD", "  ").press("?OK");
  EXPECT_EQ(driver.message(), "Escriba la prioridad de la línea");
  driver.answer().type("?PORE:PRIORIDAD", "9997").press("?OK");
  EXPECT_THAT(
      queryColumn("SELECT PRIORIDAD FROM PORE WHERE COMPANIA = '01' AND BODEGA = '01' AND PROCESO = 'A' ORDER BY 1"),
      ElementsAre("0001", "0006", "9995", "9997"));
}

TEST_P(RoutesTest, ALineOffersOnlyTheLevelsInUse) {
  addStructure();
  // DPTO is not in use here and cannot be edited, yet its old value must survive the save below.
  sql("UPDATE PORE SET AREA = 'LOG', CCOSTO = '10', DPTO = 'VIEJO'");
  // Button15 is the look-up of AREA. Turned off for the user's group, it drops out of the enabled
  // controls while the entry itself stays.
  setControlSetting(KPW.GRUPO.text(), "Qarn1:FrmPORE", "?Button15", ControlSetting::Disabled);
  driver.open("BrwPORC").press("?Change");
  Texts enabled;
  for (const ShownControl& control : driver.controls()) {
    if (control.enabled && (control.kind == ControlKind::Entry || control.text == "..."))
      enabled.push_back(control.name);
  }
  EXPECT_THAT(enabled, testing::UnorderedElementsAre("?PORE:PRIORIDAD", "?PORE:AREA", "?PORE:CCOSTO", "?BUTTON13"));
  EXPECT_EQ(driver.text("?LOC:DSCAREA"), "Logística");
  EXPECT_EQ(driver.text("?LOC:DSCCCOSTO"), "Planta");

  EXPECT_EQ(driver.type("?PORE:AREA", "").text("?LOC:DSCAREA"), "");
  // Moving the line from 0001 to 0003 changes the key by which its types in PORP refer to it.
  driver.type("?PORE:PRIORIDAD", "0003").press("?OK");
  EXPECT_EQ(queryValue("SELECT DPTO FROM PORE WHERE PRIORIDAD = '0003'"), "VIEJO");
  EXPECT_THAT(codes("?List:2"), ElementsAre("EN")) << "its transaction types follow the line";
  EXPECT_EQ(driver.press("?Change:2").text("?LOC:DSCCCOSTO"), "Planta");
}

TEST_P(RoutesTest, AnUnknownLevelCodeOpensThePickerAndCanStillBeSaved) {
  addStructure();
  driver.open("BrwPORC").press("?Change").press("?Button15").press("?Select:2");
  EXPECT_EQ(driver.text("?LOC:DSCAREA"), "Logística");

  // Code 20 belongs to company 02, so the first "Aceptar" opens the look-up instead of saving.
  // After that is closed without a choice, the second one keeps the code as typed.
  driver.focusOn("?PORE:CCOSTO").keys("20").press("?OK");
  EXPECT_EQ(driver.top(), "QARN0:BRWDTX");
  EXPECT_EQ(driver.press("?Close").focus(), "?PORE:CCOSTO");
  driver.press("?OK");
  EXPECT_EQ(query("SELECT AREA, CCOSTO FROM PORE WHERE PRIORIDAD = '0001'"), (TextRows{{"LOG", "20"}}));
}

/// The levels in use are typed one after the other, past each one's "..." button, across the two columns row by row
/// as the lines list reads them: cost centre, location, area.
TEST_P(RoutesTest, ALineIsTypedFromLevelToLevel) {
  sql("INSERT INTO DTR (INDICE, PORCOMPANIA) VALUES ('Ccosto', 1), ('Ubicacion', 0), ('Area', 0)");
  sql("INSERT INTO TRC VALUES ('01', 'Ccosto'), ('01', 'Ubicacion'), ('01', 'Area')");
  sql("INSERT INTO DTX VALUES ('Ccosto', '10', '01', 'Planta')");
  sql("INSERT INTO DTS VALUES ('Ubicacion', 'BOG', 'Bogotá'), ('Area', 'LOG', 'Logística')");
  driver.open("BrwPORC").press("?Insert");
  ASSERT_EQ(driver.focus(), "?PORE:PRIORIDAD");
  // The first tab leaves the offered priority, 0011, the next two go from level to level, and the
  // final Enter saves.
  driver.keys("\t10\tBOG\tLOG\n");
  EXPECT_EQ(query("SELECT CCOSTO, UBICACION, AREA FROM PORE WHERE PROCESO = 'A' AND PRIORIDAD = '0011'"),
            (TextRows{{"10", "BOG", "LOG"}}));
}

TEST_P(RoutesTest, ALevelFindsItsValuesUnderEitherSpellingOfItsElement) {
  // The company spells both elements in capitals; the locations' values are kept as the element spells itself, the
  // areas' as the company does.
  sql("INSERT INTO DTR (INDICE, PORCOMPANIA) VALUES ('Ubicacion', 0), ('Area', 0)");
  sql("INSERT INTO TRC VALUES ('01', 'UBICACION'), ('01', 'AREA')");
  sql("INSERT INTO DTS VALUES ('Ubicacion', 'B1', 'Bogotá'), ('AREA', 'LOG', 'Logística')");
  sql("UPDATE PORE SET UBICACION = 'B1', AREA = 'LOG'");
  driver.open("BrwPORC").press("?Change");
  EXPECT_EQ(driver.text("?LOC:DSCUBICACION"), "Bogotá");
  EXPECT_EQ(driver.text("?LOC:DSCAREA"), "Logística");
  // The look-up finds its rows under Ubicacion, though the company writes UBICACION.
  EXPECT_EQ(driver.press("?Button4").rows("?Browse:1"), (TextRows{{"B1", "Bogotá"}}));
  driver.press("?Close").type("?PORE:UBICACION", "B1").press("?OK");
  EXPECT_EQ(driver.top(), "Qarn1:BrwPORC") << "a valid code is found without its look-up";
  EXPECT_EQ(driver.press("?Change:2").text("?LOC:DSCUBICACION"), "Bogotá");
}

TEST_P(RoutesTest, AFailedStructureQueryIsToldAndLeftOnTheClipboard) {
  // Compared to the letter, double spaces included, at the end of the message and on the
  // clipboard.
  const std::string statement = "SELECT * FROM TRC  WHERE  TRC.COMPANIA = '01' ORDER BY TRC.INDICE";
  sql("DROP TABLE TRC");
  driver.open("BrwPORC").press("?Change");
  EXPECT_THAT(driver.message(), EndsWith(" " + statement));
  EXPECT_EQ(driver.clipboard(), statement);
  // The form stays open after the message, but without the structure the level cannot be edited.
  EXPECT_FALSE(driver.answer().isEnabled("?PORE:AREA"));
}

TEST_P(RoutesTest, ALinesTransactionTypeMustExistAndShowsItsOwnDescription) {
  // The look-up's highlight moves to SA, but it is closed without selecting, so the description
  // must still be that of EN.
  driver.open("BrwPORC").press("?Change:2").press("?CallLookup:2").choose("?Browse:1", 2).press("?Close");
  EXPECT_EQ(driver.text("?TRA:DESCRIPCION"), "Entrada");

  // S is no existing code, so the look-up opens, and closing it leads back to the field with no
  // description. "Aceptar" opens it again, and selecting SA there lets the save go through.
  driver.type("?PORP:TRANS", "S").press("?Close");
  EXPECT_EQ(driver.focus(), "?PORP:TRANS");
  EXPECT_EQ(driver.text("?TRA:DESCRIPCION"), "");
  driver.press("?OK").press("?Select:2");
  EXPECT_EQ(queryValue("SELECT TRANS FROM PORP WHERE CNSPORP = '1'"), "SA");
}

TEST_P(RoutesTest, FormsThatOnlyShowKeepTheirTitles) {
  // Without rights the change buttons still open the forms, to look only. Each is left again so
  // that the next button can be reached.
  setRights(Rights{});
  driver.open("BrwPORC");
  for (const auto& [button, title] : {std::pair{"?Change:3", "Registro de Procesos"},
                                      {"?Change", "Registro de Rutas de Distribucion por Estructura"},
                                      {"?Change:2", "Registro de Transacciones por Proceso"}}) {
    EXPECT_EQ(driver.press(button).title(), title);
    driver.press("?OK");
  }
}

TEST_P(RoutesTest, AnItemTakesOnlyRoutesOfItsWarehouse) {
  // The window takes its item from the ART buffer, which is therefore set before opening.
  driver.set("ART:ARTICULO", "Y").open("BrwPORA");
  EXPECT_EQ(driver.rows("?Browse:1"), (TextRows{{"B", "Ruta B", "01", "01"}}));
  EXPECT_EQ(driver.rows("?List:2"), (TextRows{{"SA", "Salida", "02"}, {"NO", "", ""}}));

  // AJENA exists only in warehouse 02, so the look-up opens and offers the three routes of
  // warehouse 01.
  driver.press("?Insert").type("?PORA:PROCESO", "AJENA");
  EXPECT_THAT(codes("?Browse:1"), ElementsAre("A", "B", "C"));
  driver.choose("?Browse:1", 1).press("?Select:2").press("?OK");
  EXPECT_THAT(queryColumn("SELECT PROCESO FROM PORA WHERE ARTICULO = 'Y' ORDER BY 1"), ElementsAre("A", "B"));
  // The lists now follow A, the route just added: its two lines, and the type of the first.
  EXPECT_THAT(codes("?List"), ElementsAre("0001", "0006"));
  EXPECT_THAT(codes("?List:2"), ElementsAre("EN"));
}

TEST_P(RoutesTest, TheRouteEnquiryFollowsTheHighlight) {
  driver.open("SlcPORC", Request::Select);
  // The second line of A is 0006, with type SA; the first would show Entrada.
  EXPECT_THAT(driver.choose("?List", 2).column("?List:2", 2), ElementsAre("Salida"));
  driver.choose("?Browse:1", 3);
  // C has neither lines nor items, so nothing of A may linger in the lower lists.
  for (const char* list : {"?List", "?List:2", "?List:3"}) EXPECT_THAT(codes(list), IsEmpty()) << list;

  driver.choose("?Browse:1", 2);
  EXPECT_EQ(driver.rows("?List:3"), (TextRows{{"X", "Equis"}, {"Y", "Ye"}}));
  EXPECT_THAT(codes("?List:2"), ElementsAre("SA", "NO"));
  EXPECT_EQ(driver.press("?Select:2").get("PORC:DESCRIPCION"), "Ruta B");
}

TEST_P(RoutesTest, TheItemEnquiryFollowsTheHighlightThroughFourLists) {
  // X still follows B through PORA, so the route is listed with its code alone, and its line and
  // types still show.
  sql("DELETE FROM PORC WHERE PROCESO = 'B'");
  // A blank line, which an empty list of routes must not seem to own.
  sql("INSERT INTO PORE (COMPANIA, BODEGA) VALUES ('01', '01')");
  driver.open("SlcARTPORC", Request::Select);
  EXPECT_THAT(driver.column("?Browse:1", 4), ElementsAre("Unico", "Compuesto", "Indefinido"));
  EXPECT_EQ(driver.rows("?List"), (TextRows{{"A", "Ruta A", "01", "01"}, {"B", "", "", ""}}));
  driver.choose("?List", 2);
  EXPECT_THAT(codes("?List:2"), ElementsAre("0002"));
  EXPECT_THAT(codes("?List:3"), ElementsAre("SA", "NO"));

  // This leads to Ceta, item Z, which follows no route.
  driver.choose("?CurrentTab", 2).type("?ART:DESCRIPCION", "Ce");
  for (const char* list : {"?List", "?List:2", "?List:3"}) EXPECT_THAT(codes(list), IsEmpty()) << list;
  EXPECT_EQ(driver.press("?Select:2").get("ART:ARTICULO"), "Z");
}

INSTANTIATE_TEST_SUITE_P(, RoutesTest, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
