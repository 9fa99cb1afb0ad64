#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

#include "host/Menu.h"
#include "platform/database/Database.h"
#include "suite/dictionary/Dictionary.h"
#include "tests/system/SystemTest.h"

namespace qarn1 {
namespace {

using Action = std::function<void()>;

/// A button, with the tab that must be turned to first, if any.
struct Button {
  std::string name;
  std::string sheet;
  int tab = 0;
};

bool isInMenu(std::string_view window) {
  return std::ranges::any_of(host::menu(), [&](const host::MenuSection& section) {
    return std::ranges::any_of(
        section.choices, [&](const host::MenuChoice& choice) { return Stop{choice.label}.window() == upper(window); });
  });
}

class Buttons : public SystemTest {
 protected:
  /// Those that can be pressed in the top window, on any of its tabs.
  std::vector<Button> usableButtons() {
    std::vector<Button> buttons;
    const auto addShown = [&](const std::string& sheet, int tab) {
      for (const ShownControl& control : driver.controls()) {
        if (control.kind != ControlKind::Button || !control.visible || !control.enabled) continue;
        if (std::ranges::count(buttons, control.name, &Button::name) == 0)
          buttons.push_back({control.name, sheet, tab});
      }
    };
    for (const ShownControl& sheet : driver.controls()) {
      if (sheet.kind != ControlKind::Sheet || !sheet.visible || sheet.choices.size() < 2) continue;
      for (int tab = 1; tab <= std::ssize(sheet.choices); ++tab) {
        driver.choose(sheet.name, tab);
        addShown(sheet.name, tab);
      }
    }
    addShown("", 0);
    return buttons;
  }

  void turnTo(const Button& button) {
    if (button.tab > 0 && driver.index(button.sheet) != button.tab) driver.choose(button.sheet, button.tab);
  }

  bool isAsking() const { return driver.messageBox() || driver.isChoosingFile(); }

  /// Calls `use` for each button of the window that `open` has just opened. In between it cancels what the button
  /// opened, and opens the window anew if it is gone.
  void forEachButton(const Action& open, const std::function<void(const Button&)>& use) {
    const Texts windows = driver.windows();
    for (const Button& button : usableButtons()) {
      while (isAsking() || driver.windows().size() > windows.size()) driver.close();
      if (driver.windows() != windows) {
        leave(driver);
        open();
      }
      turnTo(button);
      if (driver.isEnabled(button.name)) use(button);  // an earlier one may have changed the row
    }
  }

  /// All that the user sees, but for the cursor.
  std::string sight() const {
    std::string seen = fmt::format("{} {} {} {}", fmt::join(driver.windows(), " "), isAsking(), driver.notice(),
                                   driver.openedDocuments().size());
    for (const ShownControl& control : driver.controls()) {
      seen += fmt::format("|{} {} {} {} {}", control.text, control.visible, control.enabled, control.index,
                          fmt::join(control.marks, ""));
      for (const Texts& row : control.rows) seen += fmt::to_string(fmt::join(row, " "));
    }
    return seen;
  }

  /// Goes on through every button of the top window, the first time that it is seen in that mode. Those of the menu
  /// are gone through when their own choice is run.
  void explore(const Action& open) {
    if (isAsking() || driver.response()) return;
    for (const std::string& window : driver.windows()) reached.insert(upper(window));
    const Texts windows = driver.windows();
    if (windows.size() > 1 && (isInMenu(driver.top()) || !explored.insert(driver.top() + driver.status()).second))
      return;
    forEachButton(open, [&](const Button& button) {
      if (button.name == "?CLOSE" || button.name == "?CANCEL" || button.name == "?HELP") return;
      driver.press(button.name);
      if (driver.response() || std::ranges::count(windows, driver.top()) > 0) return;
      explore([&] {
        open();
        turnTo(button);
        driver.press(button.name);
      });
    });
  }

  /// Runs the choice, and gives it the rows that lead furthest.
  void runChoice(const host::MenuChoice& choice) {
    driver.run([&] {
      for (Table* table : allTables()) table->clear();  // as on the thread that the host starts for it
      choice.run();
    });
    if (upper(driver.top()) != Stop{choice.label}.window()) {  // it asks for a row first, and one Enter picks it
      if (driver.top() == "Qarn1:SlcART") {
        driver.keys("PT001\n");
      } else if (driver.top() == "Qarn1:SlcTRA") {
        driver.keys("SP\n");
      } else {
        driver.key("Enter");
      }
    }
    EXPECT_EQ(upper(driver.top()), Stop{choice.label}.window()) << driver.message();
    if (choice.label == "BrwARTLLIV") driver.type("?GLO:ARTICULO", "PT001");
    if (choice.label == "BrwPOCO") driver.choose("?BROWSE:1", 2);  // the formulation, which has components
  }

  void exploreChoice(const host::MenuChoice& choice) {
    SCOPED_TRACE(choice.text);
    runChoice(choice);
    explore([&] { runChoice(choice); });
    leave(driver);
  }

  std::set<std::string> reached;
  std::set<std::string> explored;
};

TEST_P(Buttons, EachDoesSomething) {
  std::set<std::string> idle;
  for (const Stop& stop : tour()) {
    SCOPED_TRACE(stop.label);
    // Lists show their "Seleccionar" only when they are asked to pick.
    const Action open = [&] { visit(driver, stop, stop.isForm() ? Request::Change : Request::Select); };
    open();
    forEachButton(open, [&](const Button& button) {
      const std::string before = sight();
      driver.press(button.name);
      if (sight() == before) idle.insert(fmt::format("{} {}", stop.label, button.name));
    });
    leave(driver);
  }
  // The report has a single page to turn, and the costing's debug file is removed without being shown.
  EXPECT_THAT(idle, testing::ElementsAre("RptPOCI ?ANTERIOR", "RptPOCI ?SIGUIENTE", "SlcPOCO ?BUTTON5"));
}

TEST_P(Buttons, LeadFromTheHostsMenuToEveryProcedure) {
  // The commercial units are inserted under a warehouse unit: one of the demonstration's, since a unit without a code
  // is never saved.
  driver.set("GLO:UND", "CAJ");
  for (const host::MenuSection& section : host::menu()) {
    for (const host::MenuChoice& choice : section.choices) exploreChoice(choice);
  }
  // The register of lots has another form while lot control is off.
  connection().execute("UPDATE VSV SET DATO = '0' WHERE IDVARIABLE = 'HABILITAR'");
  exploreChoice(*host::findChoice("BrwLIV"));
  // And a component has another look-up once it is marked as a sub-product.
  runChoice(*host::findChoice("BrwPOCO"));
  reached.insert(upper(driver.press("?Insert").press("?POCI:SUBPRODUCTO").press("?Button4").top()));

  for (const Stop& stop : tour()) EXPECT_TRUE(reached.contains(stop.window())) << stop.label;
}

// What a button is connected to does not depend on the database.
INSTANTIATE_TEST_SUITE_P(, Buttons, testing::Values(Backend::Sqlite), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
