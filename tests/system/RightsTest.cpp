// Each group at every door: every form called with every request, and every window that writes in bulk reached from
// every window that opens it. Whatever a group may not do leaves the database untouched.

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/database/Database.h"
#include "suite/dictionary/Dictionary.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Rights.h"
#include "tests/system/SystemTest.h"

namespace qarn1 {
namespace {

struct Group {
  std::string_view name;
  Rights rights;
};

void PrintTo(const Group& group, std::ostream* stream) { *stream << group.name; }

// Those that the database starts with, and one that may do all but delete, as an administrator would add it.
constexpr Rights kAll{.add = true, .change = true, .remove = true};
constexpr Group kGroups[] = {
    {"CONS", {.viewOnly = true}}, {"BOD", {.add = true, .change = true}}, {"OPER", kAll}, {"ADM", kAll}};

/// A window that writes in bulk, and its button that does it.
struct BulkWindow {
  std::string_view label;
  std::string_view accept;
  bool Rights::*right;
};

constexpr BulkWindow kBulkWindows[] = {{"Qarn1:WinDupaBDG", "?Button1", &Rights::add},
                                       {"Qarn1:WinChgRLP", "?Button3", &Rights::change},
                                       {"Qarn1:WinRegCOI", "?Button2", &Rights::change}};

const BulkWindow* bulkWindow(std::string_view label) {
  const auto found = std::ranges::find(kBulkWindows, label, &BulkWindow::label);
  return found == std::end(kBulkWindows) ? nullptr : found;
}

bool mayDo(const Rights& rights, Request request) {
  if (request == Request::Insert) return rights.add;
  if (request == Request::Change) return rights.change;
  if (request == Request::Delete) return rights.remove;
  return false;
}

/// The buttons that lead on, with the tab that shows each. Those that every window has lead nowhere new.
using Press = std::pair<std::string, int>;

std::vector<Press> buttonsLeadingOn(WindowDriver& driver) {
  static const std::set<std::string> common = {"?CLOSE",  "?CANCEL", "?HELP",   "?OK",
                                               "?SELECT", "?INSERT", "?CHANGE", "?DELETE"};
  std::vector<Press> buttons;
  std::string sheet;
  int tabs = 1;
  for (const ShownControl& control : driver.controls()) {
    if (control.kind == ControlKind::Sheet && control.visible && control.choices.size() > 1 && sheet.empty()) {
      sheet = control.name;
      tabs = static_cast<int>(control.choices.size());
    }
  }
  for (int tab = 1; tab <= tabs; ++tab) {
    if (!sheet.empty()) driver.choose(sheet, tab);
    for (const ShownControl& control : driver.controls()) {
      const std::string stem = control.name.substr(0, control.name.find(':'));
      if (control.kind != ControlKind::Button || !control.visible || !control.enabled || common.contains(stem))
        continue;
      if (std::ranges::count(buttons, control.name, &Press::first) == 0)
        buttons.emplace_back(control.name, sheet.empty() ? 0 : tab);
    }
  }
  return buttons;
}

class EveryDoor : public testing::TestWithParam<std::tuple<Backend, Group>> {
 protected:
  EveryDoor() {
    GLO.clear();
    KPW.clear();
    enterDemonstration(database.address());
    KPW.TMPFILE = "Reporte";
    recordWrites();
    connection().execute("INSERT INTO KPWGRP (GRUPO, DESCRIPCION) VALUES ('BOD', 'Bodegueros')");
    connection().execute(
        "INSERT INTO KPWDGR (APLICACION, GRUPO, PROCESO, EJECUTAR, A_ADI, A_MOD) VALUES ('QARN', 'BOD', '*', 1, 1, 1)");
    connection().execute("UPDATE KPWUSR SET GRUPO = ?", {std::string(group().name)});
    driver.set("KPW:GRUPO", std::string(group().name));
  }

  const Group& group() const { return std::get<1>(GetParam()); }

  /// Every write to a table of the dictionary leaves a row in ESCRITO, whichever connection makes it.
  void recordWrites() {
    connection().execute("CREATE TABLE ESCRITO (TABLA VARCHAR(20), CLASE VARCHAR(10))");
    const bool isSqlite = database.backend() == Backend::Sqlite;
    if (!isSqlite) {
      connection().execute(
          "CREATE FUNCTION anotar() RETURNS trigger LANGUAGE plpgsql AS "
          "$$ BEGIN INSERT INTO ESCRITO VALUES (UPPER(TG_TABLE_NAME), TG_OP); RETURN NULL; END $$");
    }
    for (const Table* table : allTables()) {
      if (table->isAlias() || table->isPassThrough()) continue;
      const std::string_view name = table->sqlName();
      if (!isSqlite) {
        connection().execute(fmt::format(
            "CREATE TRIGGER escrito AFTER INSERT OR UPDATE OR DELETE ON {} FOR EACH ROW EXECUTE FUNCTION anotar()",
            name));
        continue;
      }
      for (const std::string_view kind : {"INSERT", "UPDATE", "DELETE"}) {
        connection().execute(fmt::format(
            "CREATE TRIGGER ESCRITO_{0}_{1} AFTER {1} ON {0} BEGIN INSERT INTO ESCRITO VALUES ('{0}', '{1}'); END",
            name, kind));
      }
    }
  }

  /// What was written since the last call, as "ART UPDATE" and the like.
  std::string takeWrites() {
    std::set<std::string> writes;
    for (const Row& row : connection().query("SELECT TABLA, CLASE FROM ESCRITO")) {
      writes.insert(row[0].text() + " " + row[1].text());
    }
    connection().execute("DELETE FROM ESCRITO");
    return fmt::format("{}", fmt::join(writes, ", "));
  }

  /// Answers the message that waits, if any, with "Sí" where it offers it.
  void answerAnything() {
    if (const std::optional<ShownMessage> box = driver.messageBox()) {
      driver.answer(std::ranges::count(box->buttons, Answer::Yes) > 0 ? Answer::Yes : box->buttons.front());
    }
  }

  bool isUsable(std::string_view button) const {
    return driver.has(button) && driver.isVisible(button) && driver.isEnabled(button);
  }

  /// Changes a text of the record in the form's buffer, as an edit would, so that saving it writes.
  void alterRecord(const Stop& stop) {
    driver.run([&] {
      const std::vector<Table*> tables = allTables();
      const Table& table = **std::ranges::find(tables, stop.table, &Table::label);
      const std::vector<Field*>& identity = table.identity().fields();
      for (Field* field : table.fields()) {
        if (!field->isText() || std::ranges::count(identity, field) > 0) continue;
        const Value altered = field->text() == "Z" ? "Y" : "Z";
        if (field->canHold(altered)) {
          *field = altered;
          return;
        }
      }
    });
  }

  /// Does what the form offers: says yes to the deletion, or changes the record and presses "Aceptar".
  void tryToWrite(const Stop& stop) {
    if (driver.messageBox()) {
      answerAnything();
    } else if (upper(driver.top()) == stop.window() && isUsable("?OK")) {
      alterRecord(stop);
      driver.press("?OK");
      answerAnything();
    }
    leave(driver);
  }

  /// The bulk window is on top: its "Aceptar" may be pressed only where its opener and the group allow.
  void tryBulkWindow(const BulkWindow& bulk, const std::string& way, bool openedToLook) {
    SCOPED_TRACE(way);
    reached.insert(way);
    const bool allowed = group().rights.*bulk.right && !openedToLook;
    EXPECT_EQ(driver.isEnabled(bulk.accept), allowed);
    if (!driver.isEnabled(bulk.accept)) return;
    if (bulk.label == "Qarn1:WinDupaBDG") driver.type("?GLO:BODEGA_C", "02");
    if (bulk.label == "Qarn1:WinChgRLP") driver.type("?GLO:CANTIDAD", "1").type("?LOC:DESDE", "PT001");
    takeWrites();
    driver.press(bulk.accept);
    answerAnything();
    const std::string written = takeWrites();
    if (!allowed) {
      EXPECT_EQ(written, "");
    }
    if (!written.empty()) wrote.insert(std::string(bulk.label));
  }

  /// Opens the stop, presses the buttons of the way there, and then looks at what is on top. Beneath a special window
  /// it goes one window further, for those that open other windows in turn.
  void explore(const Stop& stop, Request request, const std::vector<Press>& way) {
    visit(driver, stop, request);
    std::string description = fmt::format("{} {}", stop.label, static_cast<int>(request));
    for (const auto& [button, tab] : way) {
      if (driver.messageBox() || driver.response()) return leave(driver);
      if (tab > 0) turnTo(tab);
      if (!isUsable(button)) return leave(driver);
      driver.press(button);
      description += " " + button;
    }
    answerAnything();
    const std::string top = driver.top();
    if (const BulkWindow* bulk = bulkWindow(top)) {
      tryBulkWindow(*bulk, description + " " + top, request == Request::View);
      return leave(driver);
    }
    const bool goesFurther = way.empty() || (way.size() < 2 && top.starts_with("Qarn1:Win"));
    const std::vector<Press> next = goesFurther && !driver.response() ? buttonsLeadingOn(driver) : std::vector<Press>{};
    leave(driver);
    for (const Press& press : next) {
      std::vector<Press> further = way;
      further.push_back(press);
      explore(stop, request, further);
    }
  }

  /// Shows a tab of the window's sheet, which gathering the buttons has turned.
  void turnTo(int tab) {
    for (const ShownControl& control : driver.controls()) {
      if (control.kind == ControlKind::Sheet && control.visible && control.choices.size() > 1) {
        driver.choose(control.name, tab);
        return;
      }
    }
  }

  TestDatabase database{std::get<0>(GetParam())};
  Confinement confinement{database.folder()};
  WindowDriver driver;
  std::set<std::string> reached;
  std::set<std::string> wrote;
};

TEST_P(EveryDoor, NoFormWritesWithARequestThatTheGroupHasNoRightFor) {
  std::set<int> wroteFor;
  for (const Request request : {Request::View, Request::Insert, Request::Change, Request::Delete}) {
    for (const Stop& stop : tour()) {
      if (!stop.isForm()) continue;
      SCOPED_TRACE(testing::Message() << stop.label << ", request " << static_cast<int>(request));
      takeWrites();
      visit(driver, stop, request);
      const std::optional<ShownMessage> asked = driver.messageBox();
      tryToWrite(stop);
      const std::string written = takeWrites();
      if (mayDo(group().rights, request)) {
        if (!written.empty()) wroteFor.insert(static_cast<int>(request));
        continue;
      }
      EXPECT_EQ(written, "");
      if (asked) {
        EXPECT_NE(asked->caption, "Confirmar borrado");
      }
    }
  }
  // A group that may write does write, so the attempts above are real ones.
  std::set<int> expected;
  for (const Request request : {Request::Insert, Request::Change, Request::Delete}) {
    if (mayDo(group().rights, request)) expected.insert(static_cast<int>(request));
  }
  EXPECT_EQ(wroteFor, expected);
}

TEST_P(EveryDoor, NoBulkWindowWritesFromAWindowOpenedToLookOrWithoutItsRight) {
  for (const Stop& stop : tour()) {
    if (stop.isForm()) continue;
    for (const Request request : {stop.usualRequest(), Request::View}) explore(stop, request, {});
  }
  // Each way in was tried from a window that writes and from one that only looks.
  std::set<std::string> openers;
  for (const std::string& way : reached) {
    const std::size_t afterRequest = way.find(' ', way.find(' ') + 1);
    openers.insert(way.substr(0, afterRequest) + way.substr(way.rfind(' ')));
  }
  const std::pair<const char*, const char*> waysIn[] = {
      {"BrwCAI", "WinDupaBDG"},   {"BrwVSS", "WinDupaBDG"},    {"BrwGSI", "WinDupaBDG"},   {"BrwUEP", "WinDupaBDG"},
      {"BrwDES", "WinDupaBDG"},   {"BrwLIP", "WinDupaBDG"},    {"BrwGSA", "WinDupaBDG"},   {"BrwART", "WinDupaBDG"},
      {"BrwART", "WinChgRLP"},    {"BrwARTFLA", "WinDupaBDG"}, {"BrwARTFLA", "WinChgRLP"}, {"WinDatART", "WinDupaBDG"},
      {"WinDatART", "WinChgRLP"}, {"WinRegCOI", "WinRegCOI"}};
  for (const auto& [opener, window] : waysIn) {
    for (const int request : {0, 6}) {
      EXPECT_TRUE(openers.contains(fmt::format("{} {} Qarn1:{}", opener, request, window))) << opener << " " << window;
    }
  }
  if (group().rights.add) {
    EXPECT_TRUE(wrote.contains("Qarn1:WinDupaBDG"));
  }
  if (group().rights.change) {
    EXPECT_TRUE(wrote.contains("Qarn1:WinChgRLP"));
  }
}

std::string caseName(const testing::TestParamInfo<std::tuple<Backend, Group>>& info) {
  return fmt::format("{}_{}", testing::PrintToString(std::get<0>(info.param)), std::get<1>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(, EveryDoor, testing::Combine(testing::ValuesIn(testBackends()), testing::ValuesIn(kGroups)),
                         caseName);

}  // namespace
}  // namespace qarn1
