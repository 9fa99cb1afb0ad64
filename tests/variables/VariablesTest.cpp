/*
 * Tests the variables that users define for items, transaction types and third parties. VGS holds
 * the definitions and VGSD the value of each variable for each owner; lists and forms show the two
 * together. The fixture is a template so that the same data serves tests on a single database and
 * tests repeated on each backend. Owners are passed through the buffers, which the constructor
 * fills before a window opens.
 */
#include "platform/values/Calendar.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kList = "?BROWSE:1";

/// An item, a transaction type and a third party that all have the code "AB".
template <class Base>
class WithVariables : public Base {
 protected:
  // COLOR is defined with its use in capitals and its type in lower case on purpose: the use must
  // still match, while the type must not count as a date.
  WithVariables() {
    this->sql(
        "INSERT INTO VGS (IDVARIABLE, USO, DESCRIPCION, TIPO) VALUES ('COLOR', 'ARTICULOS', 'Color', 'fecha'), "
        "('PESO', 'Articulos', 'Peso', 'Numerica'), ('VENCE', 'Articulos', 'Vence', 'Fecha'), "
        "('COPIAS', 'Transacciones', 'Copias', 'Numerica'), ('PLAZO', 'Tercero', 'Plazo', 'Numerica')");
    // Besides the normal values there are three that the item's list must leave out: HUERFANA has
    // no definition, ZZ is another owner, and PLAZO belongs to a third party with the same code.
    this->sql(
        "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, DATO, COMPLEMENTO) VALUES "
        "('Articulos', 'AB', 'COLOR', '80000', ''), ('Articulos', 'AB', 'HUERFANA', 'x', ''), "
        "('Articulos', 'AB', 'PESO', '           7', 'kilos'), ('Articulos', 'AB', 'VENCE', '80000', ''), "
        "('Articulos', 'ZZ', 'PESO', '', ''), ('Tercero', 'AB', 'PLAZO', '30', '')");
    this->driver.set("ART:ARTICULO", "AB").set("TRA:TRANS", "AB").set("PRO:IDTERCERO", "AB");
  }

  // Needs no use in the condition because, for AB, no variable name occurs under two uses.
  std::string stored(const std::string& variable) {
    return this->queryValue("SELECT DATO FROM VGSD WHERE IDENTIFICADOR = 'AB' AND IDVARIABLE = '" + variable + "'");
  }
};

using Variables = WithVariables<WindowTest>;
using VariablesButton = WithVariables<WindowTestOnEachDatabase>;

TEST_F(Variables, AListHoldsItsOwnersValuesOfItsOwnKind) {
  EXPECT_THAT(driver.open("BrwVGSDPRO").rows(kList), ElementsAre(Texts{"AB", "PLAZO", "Plazo", "30", "30"}));
  EXPECT_EQ(driver.press("?Change:3").top(), "Qarn1:FrmVGSDPRO");
  driver.close().close().open("BrwVGSDART");
  EXPECT_THAT(driver.column(kList, 2), ElementsAre("COLOR", "PESO", "VENCE"));
  // Typing in the locator moves to the first name not before the text: COLOR sorts before "D", so
  // row 2, PESO, is highlighted.
  EXPECT_EQ(driver.type("?VGSD:IDVARIABLE", "D").row(kList), 2);
}

TEST_F(Variables, OnlyADayNumberOfADateVariableIsShownAsADate) {
  driver.open("BrwVGSDART");
  // Both COLOR and VENCE hold 80000, but only VENCE has the exact type "Fecha". Day 72687 is 1
  // January 2000, and 7313 days later is 9 January 2020.
  EXPECT_THAT(driver.column(kList, 4), ElementsAre("80000", "           7", "09.01.2020"));
  EXPECT_FALSE(driver.press("?Change:3").isVisible("?Button4"));
  EXPECT_EQ(driver.text("?LOC:FECHA"), "");

  driver.close().choose(kList, 3);
  // None of these is a usable day number, so each is stored and shown exactly as typed. "31122025"
  // is a whole number, but too large to be taken as a day.
  for (const char* typed : {"31.12.2025", "31122025", "31.12", "-5", "pendiente"}) {
    driver.press("?Change:3").type("?VGSD:DATO", typed).press("?OK");
    EXPECT_THAT(driver.highlighted(kList), ElementsAre("AB", "VENCE", "Vence", typed, typed));
  }
}

TEST_F(Variables, TheCalendarStoresADayNumber) {
  setToday("2025-03-07");
  driver.open("BrwVGSDART").doubleClick(kList, 3);
  // Typing a new number does not refresh the date beside it; 80001 appears as 10.01.2020 only
  // after the calendar has been accepted.
  EXPECT_EQ(driver.type("?VGSD:DATO", "80001").text("?LOC:FECHA"), "09.01.2020");
  EXPECT_EQ(driver.press("?Button4").press("?OK").text("?LOC:FECHA"), "10.01.2020");
  // The first OK accepts the calendar, the second saves the form.
  driver.press("?Button4").press("?HOY").press("?OK").press("?OK");
  EXPECT_EQ(stored("VENCE"), std::to_string(dayNumber(2025, 3, 7)));
}

TEST_F(Variables, CancellingTheCalendarKeepsTheValue) {
  driver.open("BrwVGSDART").doubleClick(kList, 3);
  // The calendar must also open on a blank or on text that is no date, and leaving it with Esc may
  // not replace either with a day.
  for (const char* value : {"", "pendiente", "80001"}) {
    EXPECT_EQ(driver.type("?VGSD:DATO", value).press("?Button4").key("Esc").text("?VGSD:DATO"), value);
  }
}

TEST_F(Variables, ANumberIsStoredWholeAndSurvivesBeingAcceptedAgain) {
  // Numbers are rounded to whole ones, halves away from zero, and right-aligned in twelve
  // characters. The second case types the result of the first, which must come out unchanged. A
  // blank stays blank and does not become 0.
  const std::pair<const char*, const char*> cases[] = {
      {"1234.56", "       1,235"},    {"       1,235", "       1,235"}, {"999", "         999"},
      {"-999999999", "-999,999,999"}, {"-1,234.5", "      -1,235"},     {" ", ""},
  };
  driver.open("BrwVGSDART").choose(kList, 2);
  for (const auto& [typed, expected] : cases) {
    driver.press("?Change:3").type("?VGSD:DATO", typed).press("?OK");
    EXPECT_EQ(stored("PESO"), expected) << typed;
  }
  // The form saved PESO several times, and its complement must have survived.
  EXPECT_EQ(queryValue("SELECT MAX(COMPLEMENTO) FROM VGSD"), "kilos");
}

TEST_F(Variables, WhatIsNoNumberOrTooWideIsRefusedInPlace) {
  driver.open("BrwVGSDART").doubleClick(kList, 2);
  // The last text is a valid number, but with its separators, 1,000,000,000, it takes thirteen
  // characters and the field has twelve.
  for (const char* typed : {"doce", "1,5", "1000000000"}) {
    driver.type("?VGSD:DATO", typed).press("?OK");
    EXPECT_EQ(driver.focus(), "?VGSD:DATO") << typed;
    EXPECT_EQ(driver.text("?VGSD:DATO"), typed);
    EXPECT_THAT(driver.notice(), HasSubstr("Número no válido"));
  }
  driver.press("?Cancel");
  EXPECT_EQ(stored("PESO"), "           7");
}

TEST_F(Variables, ValuesAreDeletedButNeverInserted) {
  EXPECT_THAT(driver.open("BrwVGSDART").press("?Insert:3").message(), HasSubstr("No se permite insertar"));
  EXPECT_EQ(driver.answer().top(), "Qarn1:BrwVGSDART");
  EXPECT_THAT(driver.press("?Delete:3").answer(Answer::Yes).column(kList, 2), ElementsAre("PESO", "VENCE"));

  // Without rights the insert button opens the record for viewing, and OK stores nothing. Of the
  // six seeded values one was deleted, so five remain.
  setRights(Rights{false, false, false, false});
  EXPECT_EQ(driver.close().open("BrwVGSDART").press("?Insert:3").status(), "View Record");
  driver.press("?OK");
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM VGSD"), "5");
}

TEST_P(VariablesButton, AddsTheMissingValuesAndTouchesNoOthers) {
  // AB has no stored value for COPIAS, so the button must add a blank one before the list opens.
  EXPECT_EQ(driver.open("WinDatTRA").press("?Button7").top(), "Qarn1:BrwVGSDTRA");
  EXPECT_THAT(driver.rows(kList), ElementsAre(Texts{"AB", "COPIAS", "Copias", "", ""}));
  EXPECT_EQ(driver.press("?Change:3").top(), "Qarn1:FrmVGSDTRA");
  driver.close().close().close();

  sql("DELETE FROM VGSD WHERE IDVARIABLE = 'COLOR'");
  // The changed spelling must still count as present. If it did not, a second, blank VENCE would
  // be added; only the deleted COLOR may come back, without its old value.
  sql("UPDATE VGSD SET USO = 'articulos' WHERE IDVARIABLE = 'VENCE'");
  driver.open("WinDatART").press("?Button7");
  EXPECT_THAT(driver.column(kList, 5), ElementsAre("", "           7", "80000"));
}

TEST_P(VariablesButton, OpensNothingWithoutADefinition) {
  sql("DELETE FROM VGS WHERE USO = 'Transacciones'");
  EXPECT_THAT(driver.open("WinDatTRA").press("?Button7").message(), HasSubstr("No hay variables"));
  EXPECT_EQ(driver.answer().top(), "Qarn1:WinDatTRA");
  // The refusal must come before any value is added.
  EXPECT_THAT(query("SELECT DATO FROM VGSD WHERE USO = 'Transacciones'"), IsEmpty());
}

// Runs each of the button tests once per backend and ends the test name with the printed backend.
INSTANTIATE_TEST_SUITE_P(, VariablesButton, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
