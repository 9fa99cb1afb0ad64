/*
 * Puts windows under different rights and settings and checks what still opens, stays enabled or
 * gets written. A test stores its rights or settings first and opens the window afterwards. The
 * fixture's helpers turn what an action led to into one string and close it again, so that the
 * list is back on top for the next action. Where a write must not happen, some tests also read the
 * shelves back.
 */
#include <functional>

#include "tests/frame/Shelves.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Security : public WithShelves<WindowTest> {
 protected:
  /// What the action opened, which is then closed: the form's mode text, "delete", or nothing.
  std::string opened(const std::function<void()>& action) {
    action();
    // A deletion asks in a message box instead of opening the form, so the message is looked at
    // first. Answering No keeps the shelf for the cases that follow.
    if (!driver.message().empty()) return driver.answer(Answer::No), "delete";
    // Nothing is closed here: an action that was refused left the list on top, and an Esc would
    // close that list.
    if (driver.top() != "Qarn1:FrmETN") return "";
    std::string mode = driver.status();
    driver.key("Esc");
    return mode;
  }

  // Tries one update by its key and by its button. The key is pressed in any case, since a hidden
  // or disabled button must not leave its key working. A button that cannot be pressed is right
  // only when nothing is expected, so a granted right with a barred button fails too.
  void expectUpdate(const char* button, const char* key, const std::string& expected) {
    EXPECT_EQ(opened([&] { driver.key(key); }), expected) << key;
    if (!driver.isVisible(button) || !driver.isEnabled(button)) {
      EXPECT_EQ(expected, "") << button;
    } else {
      EXPECT_EQ(opened([&] { driver.press(button); }), expected) << button;
    }
  }
};

TEST_F(Security, AUserWithoutTheRightGetsNoWindow) {
  // No rights at all differ from Rights{}, whose flags are all false and which still opens the
  // list to look.
  setRights(std::nullopt);
  EXPECT_THAT(driver.open("BrwETN", Request::Select).windows(), IsEmpty());
  EXPECT_EQ(driver.response(), Response::Cancelled);
}

TEST_F(Security, RightsHoldForButtonsKeysDoubleClickAndMenuAlike) {
  struct Case {
    Rights rights;
    Request request;
    std::string insert, change, remove;
    bool hasMenu;
  };
  const std::string inserting = "Registrando Estante", changing = "Cambiando Estante", viewing = "View Record";
  // The rights stand in the order add, change, remove, viewOnly. With all four false each update
  // opens the form as a view, whereas viewOnly, or a list opened with Request::View, opens
  // nothing. The menu comes only with all three updates: add and remove without change give none.
  const Case cases[] = {
      {{true, true, true, false}, Request::None, inserting, changing, "delete", true},
      {{true, false, true, false}, Request::None, inserting, "", "delete", false},
      {{false, true, false, false}, Request::None, "", changing, "", false},
      {{false, false, false, true}, Request::None, "", "", "", false},
      {{false, false, false, false}, Request::None, viewing, viewing, viewing, false},
      {{true, true, true, false}, Request::View, "", "", "", false},
  };
  for (const Case& each : cases) {
    // The distance from the start of the array is the case's index, which names the failing row in
    // the output.
    SCOPED_TRACE(&each - cases);
    setRights(each.rights);
    driver.open("BrwETN", each.request);
    expectUpdate("?Insert:3", "Ins", each.insert);
    expectUpdate("?Change:3", "Enter", each.change);
    expectUpdate("?Delete:3", "Del", each.remove);
    // A double-click counts as a change, so it must lead to just what Enter does.
    EXPECT_EQ(opened([&] { driver.doubleClick(kList, 2); }), each.change);
    // This comes last because the right-click leaves the menu open for the choice below. Without a
    // menu, the list is still on top for the closing Esc.
    EXPECT_EQ(!driver.rightClick(kList, 1).menuItems().empty(), each.hasMenu);
    if (each.hasMenu) {
      EXPECT_EQ(opened([&] { driver.chooseMenuItem("Cambiar"); }), changing);
    }
    driver.key("Esc");
  }
}

TEST_F(Security, AViewChangesNothing) {
  setRights(Rights{});
  driver.open("BrwETN").key("Enter").type("?ETN:DESCRIPCION", "Otro").press("?OK");
  EXPECT_EQ(driver.top(), "Qarn1:BrwETN");
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas"));
}

TEST_F(Security, AFormCalledToWriteWithoutThatRightOnlyShowsTheRecord) {
  struct Case {
    Rights rights;
    Request request;
    std::string mode;  // "delete" when it asks to delete
  };
  const std::string viewing = "View Record";
  const Rights all{true, true, true, false};
  // Each case with two rights lacks exactly the one that its request needs: add and change, for
  // example, do not allow Request::Delete, which then shows the record instead of asking.
  const Case cases[] = {
      {all, Request::Insert, "Registrando Estante"},
      {all, Request::Change, "Cambiando Estante"},
      {all, Request::Delete, "delete"},
      {{.add = true, .change = true}, Request::Delete, viewing},
      {{.change = true, .remove = true}, Request::Insert, viewing},
      {{.add = true, .remove = true}, Request::Change, viewing},
      {{.viewOnly = true}, Request::Insert, viewing},
      {{.viewOnly = true}, Request::Change, viewing},
      {{.viewOnly = true}, Request::Delete, viewing},
      {{}, Request::Delete, viewing},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    setRights(each.rights);
    // The form is opened without a list here, so the buffer must already hold the key of the
    // record to show.
    driver.set("ETN:COMPANIA", "01").set("ETN:BODEGA", "01").set("ETN:ESTANTE", "A1").set("ETN:DESCRIPCION", "Jarabes");
    EXPECT_EQ(opened([&] { driver.open("FrmETN", each.request); }), each.mode);
    // The helper has closed the form by now, so the cases that only view open it again to try its
    // OK button, which must answer Cancelled.
    if (each.mode != viewing) continue;
    // Nor does "Aceptar" write what was typed.
    driver.open("FrmETN", each.request);
    EXPECT_TRUE(driver.isReadOnly("?ETN:DESCRIPCION"));
    driver.press("?OK");
    EXPECT_EQ(driver.response(), Response::Cancelled);
    EXPECT_THAT(storedShelves(), ElementsAre("A1 Jarabes", "B1 Tabletas"));
  }
}

TEST_F(Security, RightsGivenInAListLetItsFormsWriteThoughTheGroupOnlyLooksElsewhere) {
  sql("UPDATE KPWUSR SET GRUPO = 'CONS'");
  // The group gets its rights for the list alone; nothing is set for FrmETN, which nevertheless
  // writes when this list calls it.
  setGroupRights("CONS", "Qarn1:BrwETN", Rights{.add = true, .change = true, .remove = true});
  driver.open("BrwETN");
  EXPECT_EQ(opened([&] { driver.key("Ins"); }), "Registrando Estante");
  EXPECT_EQ(opened([&] { driver.key("Enter"); }), "Cambiando Estante");
  EXPECT_EQ(opened([&] { driver.key("Del"); }), "delete");
  driver.key("Enter").type("?ETN:DESCRIPCION", "Otro").press("?OK");
  EXPECT_THAT(storedShelves(), ElementsAre("A1 Otro", "B1 Tabletas"));
  driver.key("Esc");

  // Called by anything but that list, the form keeps to the group's rights for it.
  driver.set("ETN:COMPANIA", "01").set("ETN:BODEGA", "01").set("ETN:ESTANTE", "A1");
  // The same group and the same form, but opened directly: the list's right to remove no longer
  // counts, and the form shows the record.
  EXPECT_EQ(opened([&] { driver.open("FrmETN", Request::Delete); }), "View Record");
  // Nor does the list lend a right that it lacks itself.
  setGroupRights("CONS", "Qarn1:BrwETN", Rights{.change = true});
  // The form's own viewOnly does not hold back what the list grants: Del is refused for lack of
  // the right in the list, yet Enter still opens the form to change.
  setGroupRights("CONS", "Qarn1:FrmETN", Rights{.viewOnly = true});
  EXPECT_EQ(opened([&] { driver.open("BrwETN").key("Del"); }), "");
  EXPECT_EQ(opened([&] { driver.key("Enter"); }), "Cambiando Estante");
}

TEST_F(Security, AWindowOpenedToLookOpensWhatItOpensToLook) {
  for (const Request request : {Request::None, Request::Select, Request::View}) {
    SCOPED_TRACE(static_cast<int>(request));
    driver.open("BrwGSI", request).press("?Button7");
    ASSERT_EQ(driver.top(), "Qarn1:WinDupaBDG");
    // Only Request::View is handed on to the window behind the button; a list opened to select
    // still lets it act.
    EXPECT_EQ(driver.isEnabled("?Button1"), request != Request::View);
    driver.press("?Close").press("?Close");
  }
  // A right that only allows looking has the same effect as Request::View, even when the list is
  // opened without a request.
  setRights(Rights{.viewOnly = true});
  EXPECT_FALSE(driver.open("BrwGSI").press("?Button7").isEnabled("?Button1"));
}

TEST_F(Security, ControlSettingsTakeAwayTheKeysToo) {
  setControlSetting(kAdministrators, "Qarn1:BrwETN", "?Delete:3", ControlSetting::Hidden);
  setControlSetting(kAdministrators, "Qarn1:BrwETN", "?Insert:3", ControlSetting::Disabled);
  // DisabledOnChange depends on the form's mode, so the same field is checked twice below: barred
  // when Enter changes a shelf, open when a new one is inserted.
  setControlSetting(kAdministrators, "Qarn1:FrmETN", "?ETN:ESTANTE", ControlSetting::DisabledOnChange);
  driver.open("BrwETN");
  expectUpdate("?Insert:3", "Ins", "");
  expectUpdate("?Delete:3", "Del", "");
  EXPECT_FALSE(driver.key("Enter").isEnabled("?ETN:ESTANTE"));
  EXPECT_TRUE(driver.key("Esc").key("Esc").open("FrmETN", Request::Insert).isEnabled("?ETN:ESTANTE"));
}

TEST_F(Security, FieldSettingsRelabelRequireBarAndClose) {
  setTableSwitches("BDG", {.applies = true});
  setFieldSetting("", "BDG", "?BDG:DESCRIPCION", {.prompt = "Nombre:", .required = true});
  setFieldSetting("", "BDG", "?BDG:CBTE_NORMAL", {.disabled = true});
  setFieldSetting("", "BDG", "?BDG:MBODEGA", {.disabled = true, .hidden = true});
  driver.open("FrmBDG", Request::Insert);
  EXPECT_EQ(driver.text("?BDG:DESCRIPCION:PROMPT"), "Nombre:");
  // Barring the fields takes the look-up button along, which would otherwise still offer a way to
  // fill one in.
  EXPECT_FALSE(driver.isEnabled("?BDG:CBTE_NORMAL") || driver.isEnabled("?CallLookup"));
  EXPECT_FALSE(driver.isVisible("?BDG:MBODEGA"));
  // What was typed ahead behind the refused save goes: it was not meant for the required field.
  EXPECT_EQ(driver.keys("07\nSur\n").focus(), "?BDG:DESCRIPCION");
  EXPECT_EQ(driver.notice(), "Este dato es obligatorio");
  EXPECT_EQ(driver.text("?BDG:DESCRIPCION"), "");
  EXPECT_EQ(driver.keys("Norte\n").response(), Response::Completed);
  EXPECT_EQ(queryValue("SELECT DESCRIPCION FROM BDG WHERE BODEGA = '07'"), "Norte");

  setTableSwitches("BDG", {.closed = true});
  // A closed table opens no form at all, although the same request completed just before.
  EXPECT_THAT(driver.open("FrmBDG", Request::Insert).windows(), IsEmpty());
}

TEST_F(Security, ABarredLocationStaysBarredWhereTheStructureDefinesIt) {
  sql("INSERT INTO DTR (INDICE, DESCRIPCION) VALUES ('Ubicacion', 'Ubicaciones')");
  setControlSetting(kAdministrators, "Qarn1:FrmBDG", "?BDG:UBICACION", ControlSetting::Disabled);
  driver.open("FrmBDG", Request::Insert);
  EXPECT_FALSE(driver.isEnabled("?BDG:UBICACION") || driver.isEnabled("?Button6"));
  // A barred location that stays empty does not hold up the save.
  EXPECT_EQ(driver.keys("07\n").response(), Response::Completed);
}

TEST_F(Security, TheSecurityKeyTellsWhoMayNotDefineSecurity) {
  // Moving the user to another group is enough to lose the key; the list itself still opens.
  sql("UPDATE KPWUSR SET GRUPO = 'OPER'");
  driver.open("BrwETN").key("Alt+F12");
  EXPECT_EQ(driver.message(), "Solo un administrador puede definir la seguridad.");
  EXPECT_THAT(driver.answer().windows(), ElementsAre("Qarn1:BrwETN"));
}

TEST_F(Security, TheSecurityKeyAsksFirstAndTheHelpKeyShowsHelp) {
  driver.open("BrwETN").key("Alt+F12");
  EXPECT_EQ(driver.message(), "Define Seguridad en Qarn1\n para el Procedimiento :\n ? Qarn1:BrwETN");
  // Enter takes the question's default, which must not be Yes: no further window opens.
  EXPECT_THAT(driver.key("Enter").windows(), ElementsAre("Qarn1:BrwETN"));
  EXPECT_THAT(driver.key("Alt+F12").answer(Answer::Yes).top(), HasSubstr("KPW045"));
  EXPECT_THAT(driver.key("Esc").key("Alt+F11").top(), HasSubstr("O_TRAERTF"));
}

}  // namespace
}  // namespace qarn1
