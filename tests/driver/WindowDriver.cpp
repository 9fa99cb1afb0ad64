/*
 * Works the suite's windows as a user would and reads back what they show. Actions find their
 * widget through the seat, send key or mouse events to it and mostly end in settle, which waits
 * until the procedure has ended or rests at a window and throws what it threw. The methods ending
 * in Ahead leave out that wait, so that input can reach a procedure that is still busy. Fields are
 * read and written by work that runs on the procedure thread, while the state of windows is read
 * straight from the widgets. Rows, choices and columns count from 1.
 */
#include "tests/driver/WindowDriver.h"

#include <fmt/core.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QStyleOptionSlider>
#include <QTabBar>

#include "platform/qt/Bell.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Choosers.h"
#include "platform/qt/Containers.h"
#include "platform/qt/Editors.h"
#include "platform/qt/ListView.h"
#include "platform/qt/Placing.h"
#include "platform/values/Calendar.h"
#include "platform/window/Station.h"
#include "qarn1/Procedures.h"
#include "qarn1/Qarn1.h"
#include "suite/dictionary/Dictionary.h"
#include "tests/driver/Hands.h"
#include "tests/driver/Reading.h"
#include "tests/driver/Seat.h"

namespace qarn1 {
namespace {

constexpr std::string_view kReport = "RptPOCI";

/// A procedure that opens a window by itself, from the library's table: never another name that the process knows.
WindowProcedure opener(std::string_view label) {
  // The report is refused before the open pointer is looked at, so that the error names the real
  // reason.
  const ProcedureEntry* const procedure = findProcedure(label);
  if (!procedure) throw DriverError(fmt::format("the library has no procedure {}", label));
  if (label == kReport) throw DriverError("the report needs its arguments");
  if (!procedure->open) throw DriverError(fmt::format("{} opens only from the window that calls it", label));
  return procedure->open;
}

Field& fieldNamed(std::string_view name) {
  Field* field = findField(name);
  if (!field) throw DriverError(fmt::format("there is no field {}", name));
  return *field;
}

// Callers subtract 1 from the index once it has passed here. With a count of 0 every index is
// refused.
void checkChoice(std::string_view name, int index, std::ptrdiff_t count) {
  if (index < 1 || index > count)
    throw DriverError(fmt::format("{} has {} to choose from, not {}", name, count, index));
}

/// Scrolls to a row, and answers where its first cell is.
QRect rowRect(RowsView& list, std::string_view name, int row) {
  const std::vector<QModelIndex> rows = unfoldedRows(list);
  checkChoice(name, row, std::ssize(rows));
  // Scrolling comes first, because visualRect depends on the scroll position. The cut with the
  // viewport keeps the centre on a visible part: a cell 400 wide in a viewport 200 wide is clicked
  // near 99 and not near 199.
  list.scrollTo(rows[row - 1]);
  return list.visualRect(rows[row - 1]) & list.viewport()->rect();
}

/// A check box or radio may be wider than what takes its clicks.
void clickButton(QAbstractButton& button) {
  // Six pixels from the left lies on the indicator; the centre of a wide check box may lie beyond
  // its text.
  click(button, button.isCheckable() ? QPoint(6, button.height() / 2) : button.rect().center());
}

}  // namespace

WindowDriver::WindowDriver() : seat_(std::make_unique<Seat>()) {}
WindowDriver::~WindowDriver() = default;

// Procedures

WindowDriver& WindowDriver::open(std::string_view label, Request request) {
  const WindowProcedure procedure = opener(label);
  // Without this test the seat would send the work into the procedure that still rests at its
  // window.
  if (seat_->isRunning()) throw DriverError(fmt::format("{} cannot open: a procedure is still running", label));
  // The request is set on the procedure thread, right before the procedure that is to read it.
  return run([procedure, request] {
    GlobalRequest = request;
    procedure();
  });
}

WindowDriver& WindowDriver::openReport(const std::string& item, int simulation, int detail, double factor) {
  if (seat_->isRunning()) throw DriverError("the report cannot open: a procedure is still running");
  // Everything is captured by copy, so the pointer from c_str stays good for as long as the work
  // exists. The two numbers pass unchanged from 0 to 255.
  return run([=] {
    GlobalRequest = Request::None;
    RptPOCI(item.c_str(), static_cast<std::uint8_t>(simulation), static_cast<std::uint8_t>(detail), factor);
  });
}

// The seat settles before it starts the work as well, so a failure left by an earlier action is
// thrown here and the new work is not begun.
WindowDriver& WindowDriver::run(std::function<void()> work) { return start(std::move(work)).settle(); }

WindowDriver& WindowDriver::start(std::function<void()> work) {
  seat_->start(std::move(work));
  return *this;
}

WindowDriver& WindowDriver::settle() {
  seat_->settle();
  return *this;
}

WindowDriver& WindowDriver::set(std::string_view field, const Value& value) {
  return run([&] {
    // The two globals are matched by name before the dictionary is searched for a field.
    if (equalsIgnoringCase(field, "GlobalRequest")) {
      GlobalRequest = static_cast<Request>(value.integer());
    } else if (equalsIgnoringCase(field, "GlobalResponse")) {
      GlobalResponse = static_cast<Response>(value.integer());
    } else {
      Field& target = fieldNamed(field);
      // A date field takes an ISO date as its day number. Text that gives no day above 0 is stored
      // as it came, and so is a value for a field of another type.
      const int day = target.type() == FieldType::Date ? fromIsoDate(value.textView()) : 0;
      target = day > 0 ? Value(day) : value;
    }
  });
}

std::string WindowDriver::get(std::string_view field) {
  std::string text;
  // run returns after the work has been done, so the text is filled by then.
  run([&] {
    text = equalsIgnoringCase(field, "GlobalRequest")    ? std::to_string(static_cast<int>(GlobalRequest))
           : equalsIgnoringCase(field, "GlobalResponse") ? std::to_string(static_cast<int>(GlobalResponse))
                                                         : fieldNamed(field).text();
  });
  return text;
}

// The keyboard

WindowDriver& WindowDriver::focusOn(std::string_view name) {
  QWidget& editor = seat_->usable(name);
  if (!dynamic_cast<EntryView*>(&editor) && !dynamic_cast<TextBoxView*>(&editor)) {
    throw DriverError(fmt::format("{} takes no text", name));
  }
  // Leaving the entry that had the focus can set off a procedure that opens another window or
  // moves the focus. The id tells whether the same window is still on top after the click.
  const int window = seat_->window()->state().id;
  click(editor, QPoint(4, editor.height() / 2));
  settle();
  // Without this check the keys that follow would go to whatever has the focus now.
  if (!seat_->window() || seat_->window()->state().id != window || !seat_->usable(name).isVisible() ||
      focus() != upper(name)) {
    throw DriverError(fmt::format("{} does not get the focus, which is on {} of {}", name, focus(), top()));
  }
  return *this;
}

WindowDriver& WindowDriver::type(std::string_view name, std::string_view text) {
  focusOn(name);
  // Selects the old text, so that what is typed next replaces it.
  pressKey(seat_->top(), "Ctrl+A");
  if (text.empty()) {
    // Deleting alone would not count as an edit of an entry that is blank already.
    typeText(seat_->top(), "0");
    pressKey(seat_->top(), "Backspace");
  }
  // The tab leaves the entry, as a user does when done with it. The top is asked for again before
  // each step, since the one before may have changed it.
  typeText(seat_->top(), std::string(text) + '\t');
  return settle();
}

WindowDriver& WindowDriver::paste(std::string_view name, std::string_view text) {
  focusOn(name);
  // Goes through the real clipboard, which keeps the text afterwards.
  QApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  pressKey(seat_->top(), "Ctrl+A");
  pressKey(seat_->top(), "Ctrl+V");
  typeText(seat_->top(), "\t");
  return settle();
}

WindowDriver& WindowDriver::key(std::string_view name) { return keyAhead(name).settle(); }

WindowDriver& WindowDriver::keys(std::string_view text) {
  typeText(seat_->top(), text);
  return settle();
}

WindowDriver& WindowDriver::keysAhead(std::string_view text) {
  // Returns without waiting, so the keys may still be on their way through the procedure.
  typeText(seat_->top(), text);
  return *this;
}

WindowDriver& WindowDriver::keyAhead(std::string_view name) {
  pressKey(seat_->top(), name);
  return *this;
}

WindowDriver& WindowDriver::hold(std::string_view name, std::chrono::milliseconds time) {
  // The window is passed as a function because another one may come to the top while the key is
  // down.
  holdKey([this]() -> QWidget& { return seat_->top(); }, name, time);
  return settle();
}

WindowDriver& WindowDriver::pause(std::chrono::milliseconds time) {
  // Does not settle, so the procedure may be in the middle of its work afterwards.
  letTimePass(time);
  return *this;
}

bool WindowDriver::waitUntil(const std::function<bool()>& condition) { return seat_->desktop().waitUntil(condition); }

// The mouse

WindowDriver& WindowDriver::press(std::string_view name) { return pressAhead(name).settle(); }

WindowDriver& WindowDriver::pressAhead(std::string_view name) {
  // Anything that is not a Qt button is refused, even if it could be clicked.
  auto* button = qobject_cast<QAbstractButton*>(&seat_->usable(name));
  if (!button) throw DriverError(fmt::format("{} is not a button", name));
  clickButton(*button);
  return *this;
}

WindowDriver& WindowDriver::choose(std::string_view name, int index) {
  QWidget* widget = &seat_->usable(name);
  if (auto* dropList = dynamic_cast<DropListView*>(widget)) {
    checkChoice(name, index, dropList->count());
    click(*dropList);
    // The click opened no popup, so there is nothing to choose from and the selection stays.
    if (!dropList->view()->isVisible()) return settle();  // it is read-only
    QWidget& popup = *dropList->view()->window();
    // Home gives a known start whatever was selected before; index 3 then takes two steps down.
    pressKey(popup, "Home");
    for (int step = 1; step < index; ++step) pressKey(popup, "Down");
    pressKey(popup, "Enter");
  } else if (auto* option = dynamic_cast<OptionView*>(widget)) {
    checkChoice(name, index, std::ssize(option->radios()));
    RadioView& radio = *option->radios()[index - 1];
    // A radio can be hidden or disabled by itself while its group is usable.
    if (!radio.isVisible() || !radio.isEnabled()) throw DriverError("that radio is hidden or disabled");
    clickButton(radio);
  } else if (auto* sheet = dynamic_cast<SheetView*>(widget)) {
    QTabBar& bar = sheet->bar();
    checkChoice(name, index, bar.count());
    if (!bar.isTabVisible(index - 1) || !bar.isTabEnabled(index - 1))
      throw DriverError("that tab is hidden or disabled");
    click(bar, bar.tabRect(index - 1).center());
  } else {
    // What is left must be a list: usableList throws for any other control.
    RowsView& list = seat_->usableList(name).rowsView();
    click(*list.viewport(), rowRect(list, name, index).center());
  }
  return settle();
}

WindowDriver& WindowDriver::doubleClick(std::string_view list, int row) {
  RowsView& view = seat_->usableList(list).rowsView();
  clickTwice(*view.viewport(), rowRect(view, list, row).center());
  return settle();
}

WindowDriver& WindowDriver::rightClick(std::string_view list, int row) {
  RowsView& view = seat_->usableList(list).rowsView();
  // Row 0 stands for the foot of the list, two pixels above the viewport's lower edge, which is
  // empty when the rows do not fill it.
  const QPoint lastLine(10, view.viewport()->height() - 2);
  click(*view.viewport(), row == 0 ? lastLine : rowRect(view, list, row).center(), Qt::RightButton);
  return settle();
}

WindowDriver& WindowDriver::fold(std::string_view tree, int row) {
  RowsView& view = seat_->usableList(tree).rowsView();
  const QRect cell = rowRect(view, tree, row);
  // The fold mark lies in the indentation before the cell: with the cell at 40 and an indentation
  // of 20, the click goes to 30.
  click(*view.viewport(), QPoint(cell.left() - view.indentation() / 2, cell.center().y()));
  return settle();
}

WindowDriver& WindowDriver::wheel(std::string_view list, int notches) {
  turnWheel(*seat_->usableList(list).rowsView().viewport(), notches);
  return settle();
}

WindowDriver& WindowDriver::dragThumb(std::string_view list, double position) {
  QScrollBar& bar = seat_->usableList(list).pagingBar();
  if (!bar.isVisible()) throw DriverError(fmt::format("{} is not a table's list", list));
  // Asks the style where the thumb would be at a given value, so the drag starts on the thumb and
  // ends where that value puts it.
  const auto thumbAt = [&](int value) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.maximum = bar.maximum();
    option.pageStep = bar.pageStep();
    option.sliderPosition = value;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar).center();
  };
  // The position is a share of the whole way: 0.5 with a maximum of 100 drags to where the thumb
  // stands at 50.
  drag(bar, thumbAt(bar.value()), thumbAt(static_cast<int>(position * bar.maximum())));
  return settle();
}

WindowDriver& WindowDriver::resize(int width, int height) {
  seat_->top().resize(width, height);
  return settle();
}

WindowDriver& WindowDriver::move(int x, int y) {
  seat_->top().move(x, y);
  return settle();
}

WindowDriver& WindowDriver::close() {
  seat_->top().close();
  return settle();
}

WindowDriver& WindowDriver::closeEverything() {
  seat_->desktop().screen().closeAll();
  // Waits for the procedure to end, not just to rest at a window as settle does.
  const bool ended = seat_->desktop().waitUntil([this] { return !seat_->isRunning(); });
  // Comes before the throw, so that the closing is called off even when a window stayed open.
  Station::closeAll(false);
  if (!ended) throw DriverError(top() + " does not close");
  return *this;
}

// Questions

WindowDriver& WindowDriver::answer(Answer choice) {
  const auto* box = seat_->question<MessageView>();
  if (!box) throw DriverError("no message waits");
  // A choice that the message does not offer is an error, and the message goes on waiting.
  if (!box->buttonFor(choice)) throw DriverError("the message has no such button: " + message());
  click(*box->buttonFor(choice));
  return settle();
}

WindowDriver& WindowDriver::chooseMenuItem(std::string_view text) {
  const Texts items = menuItems();
  // Both sides are compared without mnemonics, so "Save" finds "&Save". With no menu open the list
  // is empty and the error below covers that too.
  const auto item = std::ranges::find(items, withoutMnemonic(text));
  if (item == items.end()) throw DriverError(fmt::format("no menu offers {}", text));
  auto& menu = *seat_->question<MenuView>();
  // menuItems gives one text for each action, so a place in the one is a place in the other.
  click(menu, menu.actionGeometry(menu.actions()[item - items.begin()]).center());
  return settle();
}

WindowDriver& WindowDriver::chooseFile(std::string_view path) {
  if (!isChoosingFile()) throw DriverError("no file chooser is open");
  // An empty path leaves the chooser without a file.
  if (path.empty()) return close();
  // Selects the name that the chooser proposes, so that the path replaces it; the line break
  // confirms.
  pressKey(seat_->top(), "Ctrl+A");
  return keys(std::string(path) + '\n');
}

Placement WindowDriver::menuPlacement() const {
  const auto* menu = seat_->question<MenuView>();
  if (!menu) throw DriverError("no menu is open");
  return placementOf(*menu);
}

int WindowDriver::menuHighlight() const {
  const auto* menu = seat_->question<MenuView>();
  if (!menu) throw DriverError("no menu is open");
  // With no active action indexOf gives -1, so the answer is 0.
  return static_cast<int>(menu->actions().indexOf(menu->activeAction()) + 1);
}

// Empty when no message waits, which a message with empty text would look like too; messageBox
// tells them apart.
std::string WindowDriver::message() const { return messageBox().value_or(ShownMessage()).text; }

std::optional<ShownMessage> WindowDriver::messageBox() const {
  const auto* box = seat_->question<MessageView>();
  if (!box) return std::nullopt;
  ShownMessage shown{box->text().toStdString(), box->windowTitle().toStdString(), {}};
  // The buttons are listed in this fixed order, whatever their order on screen.
  for (const Answer each : {Answer::Ok, Answer::Yes, Answer::No, Answer::Cancel}) {
    if (box->buttonFor(each)) shown.buttons.push_back(each);
  }
  return shown;
}

Texts WindowDriver::menuItems() const {
  Texts items;
  if (const auto* menu = seat_->question<MenuView>()) {
    for (const QAction* action : menu->actions()) items.push_back(withoutMnemonic(action->text().toStdString()));
  }
  return items;
}

bool WindowDriver::isChoosingFile() const { return seat_->question<FileChooserView>(); }

// The top window

Texts WindowDriver::windows() const {
  Texts labels;
  if (const StationView* station = seat_->station()) {
    // The last label is that of the top window, the one that Seat::window picks.
    for (const WindowView* window : station->windows()) labels.push_back(window->state().label);
  }
  return labels;
}

std::string WindowDriver::top() const { return seat_->window() ? seat_->window()->state().label : ""; }
std::string WindowDriver::title() const { return seat_->window() ? seat_->window()->windowTitle().toStdString() : ""; }
std::string WindowDriver::status() const { return seat_->window() ? seat_->window()->statusText().toStdString() : ""; }
std::string WindowDriver::notice() const { return seat_->window() ? seat_->window()->noticeText().toStdString() : ""; }
long WindowDriver::beeps() const { return bellsRung(); }

std::string WindowDriver::focus() const {
  if (!seat_->window()) return {};
  // The focus may sit on an inner widget, so the search climbs to the control around it. Radios
  // are passed over, so that their group is named instead.
  for (QWidget* widget = seat_->window()->focusWidget(); widget; widget = widget->parentWidget()) {
    const auto* view = dynamic_cast<ControlView*>(widget);
    if (view && view->control().kind != ControlKind::Radio) return upper(view->control().name);
  }
  return {};
}

bool WindowDriver::holdsChanges() const { return seat_->desktop().screen().holdsChanges(); }

std::optional<Response> WindowDriver::response() const {
  // While a procedure runs, the seat still holds the response of the one before it.
  if (seat_->isRunning()) return std::nullopt;
  return seat_->response();
}

Placement WindowDriver::placement() const { return placementOf(seat_->top()); }

WindowDriver& WindowDriver::shot(const std::string& path) {
  // Takes the question if one is open, as Seat::top does, and otherwise the top window.
  if (!seat_->top().grab().save(QString::fromStdString(path))) throw DriverError("cannot write " + path);
  return *this;
}

namespace {

std::string pictureOf(QWidget& widget) {
  QByteArray bytes;
  QBuffer file(&bytes);
  file.open(QIODevice::WriteOnly);
  widget.grab().save(&file, "PNG");
  return bytes.toStdString();
}

}  // namespace

std::string WindowDriver::picture() const { return pictureOf(seat_->top()); }

std::string WindowDriver::picture(std::string_view control) const {
  // Uses find and not usable, so a hidden or disabled control can be pictured, also while a
  // message waits.
  const auto [id, view] = seat_->find(control);
  if (!view) throw seat_->unknown(control);
  return pictureOf(*view->widget());
}

std::vector<ShownControl> WindowDriver::controls() const {
  std::vector<ShownControl> shown;
  if (!seat_->window()) return shown;
  for (const auto& [id, view] : seat_->window()->views()) {
    // A blank name marks pure layout, which is left out.
    if (!nameOf(id, *view).empty()) shown.push_back(read(id, *view));
  }
  return shown;
}

ShownControl WindowDriver::control(std::string_view name) const {
  // Looks the control up without asking whether it is usable, so its state can be read while it is
  // hidden or disabled.
  const auto [id, view] = seat_->find(name);
  if (!view) throw seat_->unknown(name);
  return read(id, *view);
}

bool WindowDriver::has(std::string_view name) const { return seat_->find(name).second; }

Texts WindowDriver::column(std::string_view list, int number) const {
  const ShownControl shown = control(list);
  checkChoice(list, number, std::ssize(shown.headings));
  Texts cells;
  // readList gives each row as many cells as there are headings, so the check against the headings
  // covers the rows too.
  for (const Texts& each : shown.rows) cells.push_back(each[number - 1]);
  return cells;
}

Texts WindowDriver::highlighted(std::string_view list) const {
  const ShownControl shown = control(list);
  // An index of 0 means that no row is selected, and the answer is then empty.
  return shown.index > 0 ? shown.rows[shown.index - 1] : Texts();
}

// The desktop

std::string WindowDriver::clipboard() const { return QApplication::clipboard()->text().toStdString(); }
Texts WindowDriver::openedDocuments() const { return seat_->desktop().screen().documents(); }

}  // namespace qarn1
