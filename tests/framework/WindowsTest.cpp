/*
 * Exercises the windows that the framework itself supplies: the security dialog, the help, the
 * calendar and the pickers. Each test sends keys to a driver and reads back what is on screen,
 * what the procedure answered or what reached the tables. The windows form a stack, so a test must
 * close what it opened, one Esc for each, before it can speak to the window below. The pickers
 * also run once for each database backend, since what they list comes from queries.
 */
#include "platform/values/Calendar.h"
#include "suite/framework/DatePicker.h"
#include "suite/framework/Help.h"
#include "suite/framework/Security.h"
#include "suite/pickers/Pickers.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Every test starts inside the dialog: Ins opens the form of BrwETN, and Alt+F12 with a Yes opens
// the security settings of that form. The form and the list stay open below, so the settings can
// be tried out as soon as the dialog closes.
class SecurityDialog : public WindowTest {
 protected:
  SecurityDialog() { driver.open("BrwETN").key("Ins").key("Alt+F12").answer(Answer::Yes); }
};

TEST_F(SecurityDialog, StoresTheSettingsOfSeveralGroupsFromTheKeyboard) {
  ASSERT_EQ(driver.top(), "KPW81:KPW045");
  EXPECT_FALSE(driver.isEnabled("?EJECUTAR")) << "administrators could shut themselves out";
  driver.key("Alt+T").key("End").keys("\n\n");                // their help button is hidden
  driver.key("Alt+P").key("End").key("Alt+L").key("Alt+R");   // everybody's description is required,
  driver.key("Alt+X").keys("Nombre:\t");                      // under another prompt
  driver.key("Alt+G").key("Down").key("Alt+D").key("Alt+E");  // those who only look may not open the form
  driver.key("Alt+G").key("Down").key("Alt+B").key("Enter");  // operators may not delete

  // The last Enter above accepted the dialog, so the form is on top again.
  ASSERT_EQ(driver.top(), "Qarn1:FrmETN");
  EXPECT_EQ(groupRights("CONS", "Qarn1:FrmETN"), std::nullopt);
  EXPECT_EQ(groupRights("OPER", "Qarn1:FrmETN"), (Rights{.add = true, .change = true}));
  // ADM has no row here: its rights were not touched, and the dialog stores the groups that were
  // changed.
  EXPECT_THAT(queryColumn("SELECT GRUPO FROM KPWDGR WHERE PROCESO = 'Qarn1:FrmETN' ORDER BY 1"),
              ElementsAre("CONS", "OPER"));
  EXPECT_EQ(LEERSCC("QARN", "Qarn1:FrmETN", "?Help", "OPER"), "0 ");

  // The form is closed and opened anew, and only then are its controls compared with the stored
  // settings.
  driver.key("Esc").key("Ins");
  EXPECT_FALSE(driver.isVisible("?Help"));
  EXPECT_EQ(driver.text("?ETN:DESCRIPCION:PROMPT"), "Nombre:");
  driver.keys("A1\n");
  // The Enter after the code should have accepted the form, but the description, now required,
  // holds it back and takes the focus.
  EXPECT_EQ(driver.focus(), "?ETN:DESCRIPCION");

  // Opened a second time, the dialog must show what was stored and not the form's own defaults.
  driver.key("Alt+F12").answer(Answer::Yes).key("Alt+P");
  EXPECT_THAT(driver.rows("?CAMPOS").back(), ElementsAre("?ETN:DESCRIPCION", "Nombre:", "Requerido"));
}

TEST_F(SecurityDialog, KeepsFieldSettingsByGroupWhenAsked) {
  driver.key("Alt+P").key("End").key("Alt+L").key("Alt+U").key("Alt+H").key("Alt+J").press("?OK");
  // The leading characters are skipped and the settings at the end of the text are compared; the
  // same goes for the two checks below, from position 20.
  EXPECT_EQ(LEERSFL("ETN").substr(18), "110");
  // The label is asked for in lower case and still found. With a blank group the same field
  // answers zeros, so the settings were kept for ADM and not for everybody.
  EXPECT_EQ(LEERSFC("ETN", "?etn:descripcion", "ADM").substr(20), "10001");
  EXPECT_EQ(LEERSFC("ETN", "?ETN:DESCRIPCION", "").substr(20), "00000");
}

TEST_F(SecurityDialog, StoresAllOrNothing) {
  // Several kinds of setting are changed on purpose, a right, a field and a table switch, so that
  // a partial save would leave a trace in one of them.
  driver.key("Alt+B").key("Alt+P").key("Alt+L").key("Alt+O");
  // Dropping one of the tables makes the save fail. The dialog must then stay open with its
  // message, and the switches and rights written to the other tables must be undone.
  sql("DROP TABLE KPWSFC");
  driver.press("?OK");
  EXPECT_NE(driver.message(), "");
  driver.answer();
  EXPECT_EQ(driver.top(), "KPW81:KPW045");
  driver.key("Esc");
  EXPECT_EQ(tableSwitches("ETN"), TableSwitches{});
  // Alt+B had taken this right away in the dialog; it is still there because the failed save left
  // the stored rights alone.
  EXPECT_TRUE(groupRights("ADM", "Qarn1:FrmETN")->remove);
}

using FrameworkWindows = WindowTest;

TEST_F(FrameworkWindows, TheSecurityDialogChecksTheRightItself) {
  // The dialog is called directly, without Alt+F12 in between, so the refusal has to come from
  // KPW045. No window left open means that it returned at once.
  sql("UPDATE KPWUSR SET GRUPO = 'OPER'");
  driver.run([] { KPW045({"?OK"}, {}); });
  EXPECT_THAT(driver.windows(), IsEmpty());
}

TEST_F(FrameworkWindows, HelpShowsTheProceduresLinesAndTheKeys) {
  // Every row of the keys shows whole as the help opens, with no scrolling and nothing cut.
  const auto expectEveryRowWhole = [this](const std::string& window) {
    // The control is read anew at each call, since the rows and the size of the help differ from
    // window to window.
    const ShownControl keys = driver.control("?TECLAS");
    EXPECT_THAT(keys.cut, IsEmpty()) << window;
    EXPECT_THAT(keys.unseen, IsEmpty()) << window;
  };
  // One help window serves every window and keeps the size that it last had: a list's help, longer than the menu's,
  // still shows all of its rows.
  driver.run([] { helpOnTheMenu("Qarn1_Principal", "Qarn1"); }).key("Esc").open("BrwLIV").key("F1");
  expectEveryRowWhole("BrwLIV");
  // The first Esc closes the help, the second the list under it.
  driver.key("Esc").key("Esc");

  driver.open("BrwETN").key("F1");
  EXPECT_EQ(driver.title(), "Ayuda de Estantes") << "the window's title, not its label";
  EXPECT_THAT(driver.text("?TEXTO"), HasSubstr("estantes"));
  // A list without look-ups, calendars or drop lists in its window: the keys of a list, and none of a form's.
  const Texts listKeys = driver.column("?TECLAS", 1);
  EXPECT_THAT(listKeys, testing::IsSupersetOf({"Enter", "Ins, Supr", "Flechas", "Inicio, Fin", "RePág, AvPág",
                                               "Código y Supr", "Mayús+F10, Menú", "Alt+F12"}));
  for (const char* keys : {"F4", "Código y Tab", "Ctrl+'"})
    EXPECT_THAT(listKeys, testing::Not(testing::Contains(keys)));
  expectEveryRowWhole("BrwETN");
  // Enter closes the help and goes no further: had it reached the list, another window would be on
  // top.
  EXPECT_EQ(driver.key("Enter").top(), "Qarn1:BrwETN");

  // A form of one tab and no list is told none of the keys that only a list or a second tab knows.
  const Texts formKeys = driver.key("Ins").key("F1").column("?TECLAS", 1);
  EXPECT_THAT(formKeys, testing::Contains("Ctrl+'"));
  // The two columns run in parallel, so the position of a key in the first finds its meaning in
  // the second.
  EXPECT_EQ(driver.column("?TECLAS", 2)[std::ranges::find(formKeys, "Enter") - formKeys.begin()],
            "Acepta la ventana; sobre un botón, lo pulsa");
  for (const char* keys : {"Ins, Supr", "Flechas", "RePág, AvPág", "Letras y números", "Letra o número",
                           "Código y Supr", "Código y Alt+letra", "Mayús+F10, Menú", "Ctrl+Tab"}) {
    EXPECT_THAT(formKeys, testing::Not(testing::Contains(keys)));
  }
  expectEveryRowWhole("FrmETN");
  driver.key("Esc").key("Esc");

  // A form with look-ups and calendars tells how to open them; a look-up, that inserts nothing, has no Ins.
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (1, 'P1', 'Uno', 'Proveedor')");
  // The Esc closes BrwETN, still open from above. The company and warehouse are set in the record
  // buffer before the form opens, as a list would have done for its own form.
  driver.key("Esc").set("LIV:COMPANIA", "01").set("LIV:BODEGA", "01").open("FrmLIV", Request::Insert).key("F1");
  EXPECT_THAT(driver.column("?TECLAS", 1), testing::IsSupersetOf({"F4", "Código y Tab", "Ctrl+'"}));
  // The Esc leaves the help, F4 opens the look-up from the supplier entry, and F1 then asks for
  // the help of the look-up, not of the form.
  driver.key("Esc").focusOn("?LIV:IDTERCERO").key("F4").key("F1");
  const Texts lookUpKeys = driver.column("?TECLAS", 1);
  EXPECT_THAT(lookUpKeys, testing::Contains("Código y Alt+letra"));
  for (const char* keys : {"Ins, Supr", "Código y Supr"})
    EXPECT_THAT(lookUpKeys, testing::Not(testing::Contains(keys)));
  expectEveryRowWhole("SlcPROcatg");
  driver.key("Esc").key("Esc");

  // The program's menu has keys of its own, and none that only a window knows.
  driver.key("Esc").run([] { helpOnTheMenu("Qarn1_Principal", "Qarn1 - Artículos e Inventarios"); });
  EXPECT_EQ(driver.title(), "Ayuda de Qarn1 - Artículos e Inventarios");
  const Texts keys = driver.column("?TECLAS", 1);
  EXPECT_THAT(keys, testing::AllOf(testing::Contains("Enter"), testing::Not(testing::Contains("Ctrl+'")),
                                   testing::Not(testing::Contains("Alt+F12")), testing::Not(testing::Contains("F4"))));
  expectEveryRowWhole("the menu");
  driver.key("Esc");
}

TEST_F(FrameworkWindows, HelpSaysThatEnterAcceptsOnlyAWindowWithADefaultButton) {
  const auto enterMeans = [this] {
    const Texts keys = driver.key("F1").column("?TECLAS", 1);
    const auto enter = std::ranges::find(keys, "Enter");
    // Without an Enter row the meaning is an empty text, which fails the matchers below instead of
    // reading past the end of the column.
    std::string meaning = enter == keys.end() ? "" : driver.column("?TECLAS", 2)[enter - keys.begin()];
    driver.key("Esc");
    return meaning;
  };
  driver.open("BrwETN").key("Ins");
  EXPECT_THAT(enterMeans(), testing::StartsWith("Acepta la ventana"));
  // The help is already closed by the lambda, so these two close the form and the list.
  driver.key("Esc").key("Esc");
  for (const char* label : {"WinDupaBDG", "WinChgRLP", "BrwETN"}) {
    driver.open(label);
    EXPECT_THAT(enterMeans(), HasSubstr("No acepta esta ventana")) << label;
    driver.key("Esc");
  }
  EXPECT_THAT(driver.open("WinDatART").key("F1").text("?TEXTO"),
              HasSubstr("«Cambios de Precios» tampoco: trabaja sobre el rango"));
}

TEST_F(FrameworkWindows, TheCalendarAnswersItsArgumentUnlessADayIsAccepted) {
  // The date is fixed so that a calendar opened without a day, which starts at today, gives the
  // same answer on whatever day the tests run.
  setToday("2025-03-07");
  const int leapDay = dayNumber(2024, 2, 29);
  // Right moves one day on. From 29 February 2024 Enter answers 1 March, and from 0 it answers 8
  // March 2025; Esc gives back the argument, be it the leap day or 0.
  const std::tuple<int, const char*, int> cases[] = {
      {leapDay, "Enter", leapDay + 1}, {leapDay, "Esc", leapDay}, {0, "Enter", today() + 1}, {0, "Esc", 0}};
  for (const auto& [given, lastKey, expected] : cases) {
    int answer = -1;
    // The procedure is still waiting when run returns, and answer is written as the last key
    // closes the calendar. It is therefore captured by reference, and is alive until then, while
    // the day is copied in.
    driver.run([&answer, day = given] { answer = O_CALENDAR(day); }).key("Right").key(lastKey);
    EXPECT_EQ(answer, expected) << given << " " << lastKey;
  }
}

// PORCOMPANIA decides where an element keeps its values: 0 for DTS, as with Area, and 1 for DTX by
// company, as with Zona. The AJENA rows are decoys, each wrong in its table, its company or its
// element, and Vacio has no values at all.
class Pickers : public WindowTestOnEachDatabase {
 protected:
  Pickers() {
    sql("INSERT INTO DTR (INDICE, PORCOMPANIA) VALUES ('Area', 0), ('Vacio', 0), ('Zona', 1)");
    sql("INSERT INTO DTS (INDICE, CODIGO) VALUES ('Area', 'A'), ('Area', 'B'), ('Zona', 'AJENA')");
    sql("INSERT INTO DTX (INDICE, CODIGO, COMPANIA) VALUES ('Zona', 'A', '01'), ('Zona', 'AJENA', '02'), "
        "('Zona', 'B', '01'), ('Otro', 'AJENA', '01')");
  }

  WindowDriver& open(WindowProcedure picker) {
    return driver.run([picker] { call(picker, Request::Select); });
  }
};

TEST_P(Pickers, ListWhatTheCallerMayUseAndStartAtItsCode) {
  sql("INSERT INTO CBT (COMPANIA, CODIGO) VALUES ('01', 'A'), ('01', 'B'), ('02', 'AJENA')");
  // The lower-case 'art' must count as ART, so SLCCUPC lists A and B; BRWCUPC does not filter by
  // table and lists T too.
  sql("INSERT INTO CUPC (COMPANIA, POLITICA, TABLA) VALUES ('01', 'A', 'art'), ('01', 'B', 'ART'), ('01', 'T', 'TRA'), "
      "('02', 'AJENA', 'ART')");
  for (const std::string table : {"GRA", "ASBG", "IPF"}) sql("INSERT INTO " + table + " (CODIGO) VALUES ('A'), ('B')");
  driver.set("GLO:CUPCTABLA", "ART");

  const std::tuple<WindowProcedure, const char*, const char*, Texts> cases[] = {
      {BRWDTS, "DTS:CODIGO", "Area", {"A", "B"}}, {BRWDTX, "DTX:CODIGO", "Zona", {"A", "B"}},
      {BRWCBT, "CBT:CODIGO", "", {"A", "B"}},     {BRWGRA, "GRA:CODIGO", "", {"A", "B"}},
      {BRWASBG, "ASBG:CODIGO", "", {"A", "B"}},   {SLCIPFCT, "IPF:CODIGO", "", {"A", "B"}},
      {SLCCUPC, "CUPC:POLITICA", "", {"A", "B"}}, {BRWCUPC, "CUPC:POLITICA", "", {"A", "B", "T"}}};
  for (const auto& [picker, code, element, rows] : cases) {
    driver.set("GLO:INDICE", element).set(code, "B");
    SCOPED_TRACE(open(picker).top());
    EXPECT_EQ(driver.column("?Browse:1", 1), rows);
    // Rows count from 1, and the code was set to B, so the picker must open on its second row and
    // not at the top.
    EXPECT_EQ(driver.row("?Browse:1"), 2);
    EXPECT_EQ(driver.keys("A\n\n").response(), Response::Completed);
    EXPECT_EQ(driver.get(code), "A");
  }
}

/// An element's name and Enter lead on to its values, where a character steps and Enter picks, so that no value is
/// taken unseen; an element without values is picked at once. All of it typed ahead.
TEST_P(Pickers, SLCDTRLeavesTheElementAndItsValueWhereverThatIsKept) {
  for (const auto& [element, value] : {std::pair{"Area", "B"}, {"Zona", "B"}, {"Vacio", ""}}) {
    SCOPED_TRACE(element);
    // For Area this types "Area", Enter, "B", Enter; for Vacio the name and one Enter, since no
    // second list opens.
    const std::string typed = std::string(element) + "\n" + (*value != '\0' ? std::string(value) + "\n" : "");
    EXPECT_EQ(open(SLCDTR).keys(typed).response(), Response::Completed);
    EXPECT_EQ(driver.get("DTR:INDICE"), element);
    EXPECT_EQ(driver.get("DTS:INDICE"), element);
    // Zona's value comes from DTX, yet it is left in the DTS fields too, so a caller reads the
    // same place for either table.
    EXPECT_EQ(driver.get("DTS:CODIGO"), value);
  }
  EXPECT_EQ(open(SLCDTR).key("Esc").response(), Response::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(, Pickers, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
