/*
 * Checks that several users can work at once in one process. One test has four users open the same
 * lists and forms together; the other holds three batches at a lock, works in another window
 * meanwhile, and then lets them finish. Both start work for several users before settling any of
 * them, as waiting after each would run them one by one. The helpers reach into the Qt widgets for
 * what has to be done or read while a batch is still running.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QProgressBar>
#include <array>

#include "platform/database/Database.h"
#include "qarn1/Qarn1.h"
#include "tests/driver/Desktop.h"
#include "tests/driver/Hands.h"
#include "tests/faults/BatchFixture.h"

namespace qarn1 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The first such widget of the user's top window, which no other window may share its title with.
template <class Widget>
Widget& widgetOf(const WindowDriver& user, const std::function<bool(Widget&)>& fits) {
  // Goes through the widgets of all users, so the title is what ties one to this user. Hidden
  // widgets are passed over, and finding none throws.
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* found = qobject_cast<Widget*>(widget);
    if (found && found->isVisible() && found->window()->windowTitle().toStdString() == user.title() && fits(*found)) {
      return *found;
    }
  }
  throw DriverError("no such widget in " + user.top());
}

void pressWithoutWaiting(const WindowDriver& user, std::string_view name) {
  // The button is found by its caption, not its name, so the caption must be unique among the
  // visible buttons of that window.
  const QString caption = QString::fromStdString(user.text(name));
  click(widgetOf<QAbstractButton>(user, [&](const auto& button) { return button.text() == caption; }));
}

class Threads : public BatchFixture {
 protected:
  // A slow machine must not pass for a database that stays locked.
  Threads() { useDatabase(database.address(), 100s); }
};
// Runs each test once for each database that testBackends() gives.
INSTANTIATE_TEST_SUITE_P(, Threads, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(Threads, SeveralOpenTheSameListsAndFormsAtOnce) {
  std::array<WindowDriver, 4> users;
  for (const WindowProcedure list : {BrwART, BrwLIV, BrwDES, BrwBDG, BrwTRA, BrwPOCO, BrwFUN, BrwLIP, BrwCAI}) {
    // All four start before any is settled, so that the openings overlap.
    for (WindowDriver& user : users) user.start([list] { call(list); });
    for (WindowDriver& user : users) EXPECT_EQ(user.settle().windows().size(), 1u) << user.message();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Sent straight to each window, again without waiting in between, so the four forms open
      // together. Each user must then have two windows: the list and its form.
      if (window->isVisible()) pressKey(*window, "Ins");
    }
    for (WindowDriver& user : users) EXPECT_EQ(user.settle().windows().size(), 2u) << user.message();
    for (WindowDriver& user : users) {
      while (!user.windows().empty()) user.close();
    }
  }
}

TEST_P(Threads, BatchesRunSideBySideWhileTheBarMovesAndOtherWindowsStayLive) {
  WindowDriver copier, pricer, mover;
  copier.set("GLO:COPIA", "ART").open("WinDupaBDG").type("?GLO:BODEGA_C", "02");
  pricer.open("WinChgRLP").choose("?GLO:VARIA", 1).choose("?GLO:TIPO_CANT", 1).type("?GLO:CANTIDAD", "5");
  pricer.type("?LOC:DESDE", "A").type("?LOC:HASTA", "D");
  mover.open("BrwARTLLIV").type("?GLO:ARTICULO", "A").press("?Change:3").type("?SAIL:EXIST", "3");
  const QProgressBar& bar = widgetOf<QProgressBar>(copier, [](const auto&) { return true; });
  // Starting from 0, a later value above it shows that the bar moved while the batch was held.
  ASSERT_EQ(bar.value(), 0);
  {
    Transaction obstacle;  // holds each batch at its first write
    // SQLite has no LOCK TABLE, so there the transaction alone is the obstacle. In PostgreSQL this
    // mode stops writers but still lets plain SELECTs through, so the batches can read up to their
    // first write.
    if (!isSqlite()) sql("LOCK TABLE ART, RLP, SAIL IN EXCLUSIVE MODE");
    // None of the three can finish before the obstacle goes at the end of this block.
    pressWithoutWaiting(copier, "?Button1");
    pressWithoutWaiting(pricer, "?Button3");
    pressWithoutWaiting(mover, "?OK");
    EXPECT_TRUE(Desktop::shared()->waitUntil([&] { return bar.value() > 0; }));

    // A fourth user reads a list to its end while the batches are held.
    EXPECT_THAT(driver.open("BrwDES").key("End").highlighted("?BROWSE:1"), testing::Contains("4"));
    // What another window puts into the globals must not redirect the batches.
    driver.close().set("GLO:BODEGA_C", "09").set("GLO:CANTIDAD", 77).set("GLO:ARTICULO", "B");
    EXPECT_EQ(copier.top(), "Qarn1:WinDupaBDG");
  }
  // The obstacle is gone, so the batches can end. The message must name bodega 02, typed before
  // the start, and not the 09 set meanwhile.
  EXPECT_THAT(copier.settle().message(), testing::StartsWith("Terminada la copia de la bodega 01 a la bodega 02:"));
  for (WindowDriver* user : {&pricer, &mover}) EXPECT_EQ(user->settle().message(), "");
  EXPECT_THAT(copier.answer().windows(), IsEmpty());
  EXPECT_THAT(copies("DESCRIP", "DES"), ElementsAre("1", "2", "3", "4"));
  EXPECT_THAT(prices(), ElementsAre("105", "105", "105", "105"));
  EXPECT_EQ(lotBalances(), (TextRows{{"X#1", "3"}, {"X#2", "12"}}));
}

}  // namespace
}  // namespace qarn1
