/*
 * Lets the user pick a value from a drop list or from a month's calendar. What the user picks goes
 * out as an input through send, and the scene's answer comes back through apply, which sets the
 * entry or day shown. Keys arrive through takeKey, which hands them to Qt's own widgets, works on
 * them itself, or answers false to leave them to the thread. Text typed on a closed list is
 * gathered over several calls, so that state outlives a single key.
 */
#include "platform/qt/Choosers.h"

#include <QApplication>
#include <QSpinBox>
#include <QStylePainter>
#include <QTableView>

#include "platform/values/Calendar.h"

namespace qarn1 {

DropListView::DropListView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  for (const Choice& choice : control.choices) addItem(QString::fromStdString(choice.text));
  setMaxVisibleItems(16);
  setMinimumContentsLength(control.preferredWidth);
  setSizeAdjustPolicy(AdjustToContents);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Qt emits activated for the user's choice only, so the setCurrentIndex in apply sends nothing
  // back.
  connect(this, &QComboBox::activated, this, [this](int index) { send(Input::Kind::Choose, index); });
}

void DropListView::apply(const ControlState& state) {
  ControlView::apply(state);
  readOnly_ = state.readOnly;
  unlisted_ = QString::fromStdString(state.text);
  // A negative value selects no entry, and shownText then gives the unlisted text.
  setCurrentIndex(state.value);
  // With an unchanged index Qt sees no reason to repaint, though the unlisted text or the
  // read-only look may have changed.
  update();
}

// Enter, Space and Tab choose the highlighted entry; another command key closes the list without a
// choice. All other keys go to the popup's list, which moves its highlight.
bool DropListView::takeKeyWhileOpen(const Keystroke& key) {
  const bool chooses = key.is(Qt::Key_Enter) || key.is(Qt::Key_Space) || key.key == Qt::Key_Tab;
  if (!chooses && !key.isCommand()) {
    QKeyEvent event = key.event();
    QApplication::sendEvent(view(), &event);
    return true;
  }
  const int highlighted = view()->currentIndex().row();
  hidePopup();
  if (chooses && highlighted >= 0) send(Input::Kind::Choose, highlighted);
  // Tab chooses and is still left to the thread.
  return key.key != Qt::Key_Tab;
}

// The open popup comes first, since it takes keys by other rules. On a closed list a Space counts
// as text only after other text, as inside "New York"; as the first key it goes to the combo box.
bool DropListView::takeKey(const Keystroke& key) {
  if (view()->isVisible()) return takeKeyWhileOpen(key);
  if (key.is(Qt::Key_F4) && !readOnly_) {
    showPopup();
    return true;
  }
  if (readOnly_) return false;
  if (key.types() && (!typed_.empty() || !key.is(Qt::Key_Space))) return takeText(key);
  typed_.clear();
  if (key.isCommand() || key.is(Qt::Key_Insert)) return false;
  QKeyEvent event = key.event();
  keyPressEvent(&event);
  return true;
}

void DropListView::takeFocus() {
  typed_.clear();
  WidgetView::takeFocus();
}

/// Text typed on a closed drop list picks the one entry that begins with it, and changes nothing while several do.
/// Text that begins none was meant for the next control, as by a fast typist who did not wait for the Tab before it:
/// the entry shown before it comes back, and the text goes on after a Tab.
bool DropListView::takeText(const Keystroke& key) {
  // The first key of a text notes the entry to return to, before any match can change it.
  if (typed_.empty()) shownBeforeTyping_ = currentIndex();
  typed_.push_back(key);
  QString text;
  for (const Keystroke& each : typed_) text += each.text;
  std::vector<int> matches;
  // With the entries "Net", "New" and "Old", "N" matches two and sends nothing, while "O" sends
  // Choose 2 at once. A following "x" makes "Ox", which matches none, so the earlier entry is sent
  // and Tab, "O", "x" are handed back.
  for (int index = 0; index < count(); ++index) {
    if (itemText(index).startsWith(text, Qt::CaseInsensitive)) matches.push_back(index);
  }
  if (matches.size() == 1 && matches.front() != currentIndex()) send(Input::Kind::Choose, matches.front());
  if (!matches.empty()) return true;

  if (currentIndex() != shownBeforeTyping_ && shownBeforeTyping_ >= 0) send(Input::Kind::Choose, shownBeforeTyping_);
  handedBack_.push_back(Keystroke{Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")});
  handedBack_.insert(handedBack_.end(), typed_.begin(), typed_.end());
  typed_.clear();
  return true;
}

void DropListView::showPopup() {
  // Qt also calls this for a mouse click, so the check in takeKey alone would not keep a read-only
  // list closed.
  if (readOnly_) return;
  QComboBox::showPopup();
  // On a value that is none of its entries the keys start from the first entry, and Enter takes it: show it so.
  if (currentIndex() < 0 && count() > 0) {
    const QModelIndex first = model()->index(0, modelColumn(), rootModelIndex());
    view()->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
  }
}

void DropListView::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText = shownText();
  QStyleOptionComboBox frame = option;
  // Only the frame is drawn as disabled; the label keeps its normal colour, so a read-only value
  // stays easy to read.
  if (readOnly_) frame.state &= ~QStyle::State_Enabled;
  painter.drawComplexControl(QStyle::CC_ComboBox, frame);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

CalendarView::CalendarView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setVerticalHeaderFormat(NoVerticalHeader);
  // Otherwise Qt would open its own date editor when digits are typed.
  setDateEditEnabled(false);
  setDateRange(QDate(1801, 1, 1), QDate(9999, 12, 31));
  connect(this, &QCalendarWidget::selectionChanged, this, [this] { send(Input::Kind::Choose, selectedDay()); });
  connect(this, &QCalendarWidget::activated, this, [this] { send(Input::Kind::DoubleClick, selectedDay()); });
}

int CalendarView::selectedDay() const {
  const QDate date = selectedDate();
  return dayNumber(date.year(), date.month(), date.day());
}

void CalendarView::apply(const ControlState& state) {
  ControlView::apply(state);
  // A value of zero or less stands for no day, and the calendar then shows today.
  const int day = state.value > 0 ? state.value : today();
  // Both days must agree to skip the rest. If the state stays at day 100 while the user has
  // clicked day 101, the selection still goes back to 100.
  if (std::exchange(day_, day) == day && day == selectedDay()) return;
  // setSelectedDate emits selectionChanged, which would send the scene's own day back as a choice
  // of the user.
  const QSignalBlocker quiet(this);
  setSelectedDate(QDate(yearOf(day), monthOf(day), dayOf(day)));
}

void CalendarView::takeFocus() { findChild<QTableView*>()->setFocus(); }

bool CalendarView::takeKey(const Keystroke& key) {
  QWidget* receiver = findChild<QSpinBox*>();  // the year, while it is being edited
  // While the year is edited, its field gets Enter and the keys that are no commands. Otherwise
  // those that are no commands go to the table of days. Remaining commands are left to the thread.
  if (!receiver->isVisible() || (key.isCommand() && !key.is(Qt::Key_Enter))) {
    if (key.isCommand()) return false;
    receiver = findChild<QTableView*>();
  }
  QKeyEvent event = key.event();
  QApplication::sendEvent(receiver, &event);
  return true;
}

}  // namespace qarn1
