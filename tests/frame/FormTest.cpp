/*
 * Checks a form and its list together: inserting, changing and deleting, refused saves,
 * cancelling, repeating the last record, and closing with work unsaved. Tests drive the windows by
 * keys and then compare three things: what the controls show, what the list highlights and what
 * the table holds. Shelves A1 and B1 are there from the start, and the steps build on each other,
 * since the highlighted row decides what Enter and Del act on. Changes made straight in SQL stand
 * for other users and programs.
 */
#include "platform/classes/ErrorClass.h"
#include "platform/classes/WindowManager.h"
#include "tests/frame/Shelves.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Form = WithShelves<WindowTest>;
using FormOnEachDatabase = WithShelves<WindowTestOnEachDatabase>;
// The tests written with TEST_P run once for each database; those on Form run once.
INSTANTIATE_TEST_SUITE_P(, FormOnEachDatabase, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(FormOnEachDatabase, InsertsChangesAndDeletesByKeyboard) {
  driver.open("BrwETN").key("Ins");
  EXPECT_EQ(driver.status(), "Registrando Estante");
  EXPECT_EQ(driver.text("?ETN:BODEGA"), "01");
  // Tab moves on to the description and Enter accepts. The code has room for two characters, so
  // "A5x" becomes "A5".
  driver.keys("A5x\tAñejos 'a';\n");
  EXPECT_THAT(driver.highlighted(kList), ElementsAre("A5", "Añejos 'a';"));

  // The list is in order of code, so Down goes from the new A5 to B1.
  driver.key("Down").key("Enter");
  EXPECT_EQ(driver.status(), "Cambiando Estante");
  // Home goes back to A1, and answering No must leave it stored.
  driver.key("Alt+D").keys("Cápsulas\n").key("Home").key("Del").answer(Answer::No);
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "A5 Añejos 'a';", "B1 Cápsulas"));

  // A1 is still highlighted, so this time it goes.
  driver.key("Del").answer(Answer::Yes);
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("A5", "B1"));
  EXPECT_EQ(driver.key("Esc").response(), Response::Cancelled);
}

TEST_P(FormOnEachDatabase, WhatIsPastedIsStoredOnOneLineAndCutByCharacters) {
  std::string faces;
  // Each face is one character but four bytes in UTF-8 and two units in UTF-16, so a cut counted
  // in bytes or units would give another length.
  for (int face = 0; face < 31; ++face) faces += "\U0001F600";
  driver.open("BrwETN")
      .key("Ins")
      .paste("?ETN:ESTANTE", "\U0001F600\n")
      .paste("?ETN:DESCRIPCION", "Jarabes\r\nde\nnoche\n");
  // The pair "\r\n" gives one space, not two, and the break at the end leaves none.
  EXPECT_EQ(driver.text("?ETN:DESCRIPCION"), "Jarabes de noche");
  driver.key("Enter")
      .key("Ins")
      .paste("?ETN:ESTANTE", "\U0001F600\U0001F601\U0001F602")
      .paste("?ETN:DESCRIPCION", faces);
  driver.key("Enter");
  // The code keeps two faces of three and the description 30 of 31: 124 bytes / 31 * 30 = 120
  // bytes.
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas", "\U0001F600 Jarabes de noche",
                                           "\U0001F600\U0001F601 " + faces.substr(0, faces.size() / 31 * 30)));
}

TEST_P(FormOnEachDatabase, ARefusedSaveSaysWhyAndKeepsWhatWasTyped) {
  // A1 is taken, so the table refuses the insert.
  driver.open("BrwETN").key("Ins").keys("A1\tRepetido\n");
  EXPECT_THAT(driver.message(), HasSubstr("Estantes"));
  EXPECT_EQ(driver.messageBox()->caption, "Error en Actualiza Estantes") << "the window's title, not its label";
  EXPECT_EQ(driver.answer().text("?ETN:DESCRIPCION"), "Repetido");
  EXPECT_EQ(driver.focus(), "?ETN:ESTANTE") << "the code that another shelf has";
  // Changing just the code is enough to save; the description typed before goes with it.
  driver.type("?ETN:ESTANTE", "C1").press("?OK");

  driver.key("Enter").type("?ETN:DESCRIPCION", "Mío");
  // Changes the row after the form has read it. The save must then be refused rather than
  // overwrite "Ajeno".
  sql("UPDATE ETN SET DESCRIPCION = 'Ajeno' WHERE ESTANTE = 'C1'");
  EXPECT_NE(driver.press("?OK").message(), "");
  EXPECT_EQ(driver.answer().text("?ETN:DESCRIPCION"), "Mío");
  // Leaving the form shows the other user's text in the list, not the one that was refused.
  EXPECT_THAT(driver.key("Esc").highlighted(kList), ElementsAre("C1", "Ajeno"));

  // An item now refers to shelf C1, so its code can be neither changed nor deleted.
  sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, ESTANTE) VALUES ('01', '01', 'X', 'C1')");
  driver.key("Enter").type("?ETN:ESTANTE", "C9").type("?ETN:DESCRIPCION", "Otra").press("?OK");
  EXPECT_THAT(driver.message(), HasSubstr("Artículos"));
  EXPECT_EQ(driver.answer().focus(), "?ETN:ESTANTE") << "the code that an item uses";
  driver.key("Esc");

  EXPECT_THAT(driver.key("Del").answer(Answer::Yes).message(), HasSubstr("Artículos"));
  EXPECT_EQ(driver.messageBox()->caption, "Error en Estantes") << "not the form, which never showed";
  driver.answer();
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas", "C1 Ajeno"));
}

TEST_F(Form, ARowWhoseKeyIsNotUtf8IsChangedAndDeletedWithItsKeyAsItWas) {
  // 42FF is the letter B and a byte that is never valid in UTF-8. The cast keeps the bytes as they
  // are in SQLite.
  sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE, DESCRIPCION) VALUES ('01', '01', CAST(X'42FF' AS TEXT), 'Ajeno')");
  driver.open("BrwETN").key("End");
  // Makes sure that the steps below act on this row, which sorts after B1.
  ASSERT_EQ(driver.highlighted(kList)[1], "Ajeno");
  driver.key("Enter").type("?ETN:DESCRIPCION", "Cambiado").press("?OK");
  EXPECT_EQ(driver.message(), "");
  // Read as hexadecimal, to see the stored bytes and not their text: changing the description must
  // not rewrite the key.
  EXPECT_EQ(queryValue("SELECT HEX(ESTANTE) FROM ETN WHERE DESCRIPCION = 'Cambiado'"), "42FF");
  driver.key("End").key("Del").answer(Answer::Yes);
  EXPECT_EQ(driver.message(), "");
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas"));

  // Without its list, the form has only the code as a field holds it.
  sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE, DESCRIPCION) VALUES ('01', '01', CAST(X'43FF' AS TEXT), 'Ajeno')");
  // U+FFFD is what a field holds in place of the bad byte. It does not match the stored 43FF, so
  // the save has to be refused with a reason.
  driver.key("Esc").set("ETN:COMPANIA", "01").set("ETN:BODEGA", "01").set("ETN:ESTANTE", "C\uFFFD");
  driver.open("FrmETN", Request::Change).type("?ETN:DESCRIPCION", "Otro").press("?OK");
  EXPECT_THAT(driver.message(), HasSubstr("caracteres que no son texto"));
}

/// Of a type that nothing expects.
struct Unforeseen {};

// Whatever an action throws ends its own window, with a message, and the window beneath goes on.
TEST_F(Form, AnythingThrownEndsOnlyItsOwnWindow) {
  // `told` is how the message must end. For a thrown type that nobody knows it is empty, and any
  // ending passes.
  struct Case {
    std::function<void()> action;
    std::string told;
  };
  const Case cases[] = {
      {[] { throw Unforeseen{}; }, ""},
      {[] {
         throw TableError{static_cast<int>(Failure::Statement), "Falló la lectura.", "detalle"};
       },
       "Falló la lectura.\ndetalle"},
      {[] { throw std::logic_error("sin control"); }, "sin control"},
  };
  driver.open("BrwETN");
  for (const Case& each : cases) {
    // The action refers to `each` and to the window inside it, so it has to end within this turn
    // of the loop, as the answer below makes it do.
    driver.start([&] {
      WindowManager failing("Falla", window("Falla", {button("?OK", "Aceptar")}));
      failing.onAccepted("?OK", each.action);
      failing.Run();
    });
    driver.settle().press("?OK");
    EXPECT_THAT(driver.message(), HasSubstr("error imprevisto, y la ventana se cierra"));
    EXPECT_THAT(driver.message(), testing::EndsWith(each.told));
    EXPECT_EQ(driver.answer().top(), "Qarn1:BrwETN");
  }
  // The list must still take keys after three failures above it.
  EXPECT_THAT(driver.key("Down").highlighted(kList), ElementsAre("B1", "Tabletas"));
}

TEST_F(Form, CancelAcceptsNothingAndPutsTheBufferBack) {
  // There is no list to fill the record, so the test fills its buffer by hand before opening the
  // form.
  driver.set("ETN:COMPANIA", "01").set("ETN:BODEGA", "01").set("ETN:ESTANTE", "A1").set("ETN:DESCRIPCION", "Jarabes");
  driver.open("FrmETN", Request::Change).keys("ZZ\tOtro").key("Esc");
  EXPECT_EQ(driver.response(), Response::Cancelled);
  // "ZZ" was typed over the code, and Esc must bring back the value from before the form opened.
  EXPECT_EQ(driver.get("ETN:ESTANTE"), "A1");
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas"));
}

/// The record lives as long as the thread that saved it, which in the host is one choice of the menu: the list opened
/// again on that thread still has it, and another thread starts with none.
TEST_F(Form, TheHistoryKeyRepeatsTheLastRecordSavedOnTheSameThread) {
  // The key fills the field in focus from the last saved record: C2 gets the "Vidrio" of C1.
  driver.open("BrwETN").key("Ins").keys("C1\tVidrio\n").key("Ins").keys("C2\t").key("Ctrl+'").key("Enter");
  EXPECT_THAT(driver.highlighted(kList), ElementsAre("C2", "Vidrio"));
  driver.key("Esc").open("BrwETN").key("Ins").keys("C3\t").key("Ctrl+'");
  EXPECT_EQ(driver.text("?ETN:DESCRIPCION"), "Vidrio");
  // The first Esc leaves the form without saving C3, the second the list.
  driver.key("Esc").key("Esc");

  // A second driver works on another thread, where nothing has been saved yet.
  WindowDriver other;
  other.open("BrwETN").key("Ins").keys("C4\t").key("Ctrl+'");
  EXPECT_EQ(other.text("?ETN:DESCRIPCION"), "");
  other.key("Esc").key("Esc");
}

TEST_F(Form, ClosingEverythingKnowsOfWhatAFormHoldsAndKeepsWhereTheWindowsWere) {
  driver.open("BrwETN").key("Ins");
  // What the program itself fills into a new record does not count as a change.
  EXPECT_FALSE(driver.holdsChanges());
  // Text counts as soon as it is typed, before the field is left, and must still count after Tab.
  driver.focusOn("?ETN:DESCRIPCION").keys("Jar");  // still in its entry
  EXPECT_TRUE(driver.holdsChanges());
  driver.key("Tab");
  EXPECT_TRUE(driver.holdsChanges());
  driver.key("Esc").key("Enter");
  EXPECT_FALSE(driver.holdsChanges());  // a form that only shows a stored row, untouched
  // A new form is left open on purpose, to be moved and then closed with everything else.
  driver.key("Esc").key("Ins");

  driver.move(70, 45);
  // Kept before closing, as the window it describes will be gone.
  const Placement moved = driver.placement();
  driver.closeEverything();
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas"));
  EXPECT_THAT(driver.open("BrwETN").key("Ins").placement(),
              testing::FieldsAre(moved.x, moved.y, moved.width, moved.height));
}

TEST_F(Form, AnotherUserWorksWhileAFormIsOpen) {
  // The first form stays open, its description half typed, while the other user saves C2.
  driver.open("BrwETN").key("Ins").keys("C1\tPrime");
  WindowDriver other;
  other.open("BrwETN").key("Ins").keys("C2\tSegundo\n");
  driver.keys("ro\n");
  // C1 was saved last but stands before C2, and the first user's list shows the other's row as
  // well.
  EXPECT_THAT(driver.column(kList, 2), ElementsAre("Jarabes", "Tabletas", "Primero", "Segundo"));
}

/// What every form that primes a new record shows in its check boxes and drop lists, untouched, and what it then saves.
TEST_F(Form, ANewRecordSavesWhatItsBoxesAndListsShow) {
  // `controls` and `shown` run in parallel, and `stored` follows the columns of `query`. The two
  // can differ: a list that shows "Minimo" stores "M".
  struct Case {
    const char* form;
    std::vector<std::pair<const char*, const char*>> typed;
    Texts controls;
    Texts shown;  // a check box as "1" ticked or "0", a drop list as its text
    const char* query;
    Texts stored;
  };
  const std::vector<Case> cases = {
      {"FrmART",
       {{"?ART:ARTICULO", "N"}},
       {"?ART:TPMAQ", "?ART:IND_REFEREN", "?ART:INDLOTE", "?ART:TIPO", "?ART:TIPO_CTL", "?ART:CLA_ABC"},
       {"0", "0", "0", "Unico", "Minimo", "A"},
       "SELECT TPMAQ, IND_REFEREN, INDLOTE, TIPO, TIPO_CTL, CLA_ABC FROM ART WHERE ARTICULO = 'N'",
       {"0", "0", "0", "U", "M", "A"}},
      {"FrmARTFLA",
       {{"?ART:ARTICULO", "F"}},
       {"?ART:TPMAQ", "?ART:INDLOTE", "?ART:TIPO_CTL"},
       {"0", "0", "Minimo"},
       "SELECT TPMAQ, INDLOTE, TIPO_CTL FROM ART WHERE ARTICULO = 'F'",
       {"0", "0", "M"}},
      {"FrmVSS",
       {},
       {"?VSS:INDSOPORTE", "?VSS:INDMSJMIN", "?VSS:INDSLCBODEGA", "?VSS:INDENTREGABDG"},
       {"0", "0", "0", "0"},
       "SELECT INDSOPORTE, INDMSJMIN, INDSLCBODEGA, INDENTREGABDG FROM VSS",
       {"", "", "", ""}},  // where other programs tell a blank flag from an unticked one
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.form);
    driver.open(each.form, Request::Insert);
    // Types just what the case gives; the controls being checked stay untouched.
    for (const auto& [name, text] : each.typed) driver.type(name, text);
    Texts shown;
    for (const std::string& name : each.controls) {
      // Read before OK is pressed, so these are the values a user would see and accept.
      const ShownControl control = driver.control(name);
      shown.push_back(control.kind == ControlKind::Check ? (control.checked ? "1" : "0") : control.text);
    }
    EXPECT_EQ(shown, each.shown);
    driver.press("?OK");
    ASSERT_EQ(driver.response(), Response::Completed) << driver.message();
    // Exactly one row must come back. The query on VSS has no condition, so that table may hold no
    // other record.
    EXPECT_EQ(query(each.query), TextRows{each.stored});
  }
}

}  // namespace
}  // namespace qarn1
