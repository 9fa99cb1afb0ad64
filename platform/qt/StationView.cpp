#include "platform/qt/StationView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScopedValueRollback>
#include <algorithm>
#include <chrono>

#include "platform/qt/Bell.h"
#include "platform/qt/Handover.h"
#include "platform/window/Station.h"

namespace qarn1 {
namespace {

constexpr const char* kOfAStation = "ofAStation";

/// How long a clerk who types without looking takes to notice a refusal or a message.
constexpr auto kNoticing = std::chrono::milliseconds(250);
/// Both clocks count whole milliseconds, so a key typed just as the clerk has had time to notice may seem earlier.
constexpr int kClockGrain = 2;

/// On a clock that wraps around, as the display's does.
bool isEarlier(quint32 moment, quint32 other) { return static_cast<qint32>(moment - other) < 0; }

/// An open drop list is a window of its own, but its keys wait in line with those of the window that it belongs to.
QWidget& keyWindowOf(QWidget& widget) {
  const auto* dropList = qobject_cast<QComboBox*>(widget.window()->parentWidget());
  return dropList ? *dropList->window() : *widget.window();
}

bool isOutside(const QWidget& window) {
  return !window.property(kOfAStation).toBool() && window.windowType() != Qt::Popup &&
         window.windowType() != Qt::ToolTip;
}

/// The program's own window that no station shows, such as the host's main window, if it shows one.
QWidget* outsideWindow() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto found = std::ranges::find_if(windows, [](const QWidget* window) {
    return window->isVisible() && isOutside(*window) && window->windowType() == Qt::Window;
  });
  return found == windows.end() ? nullptr : *found;
}

/// The physical key, where the display tells it.
quint32 keyIdOf(const QKeyEvent& event) {
  return event.nativeScanCode() != 0 ? event.nativeScanCode() : static_cast<quint32>(event.key());
}

}  // namespace

StationView::StationView(std::shared_ptr<Station> station) : station_(std::move(station)) {
  resumption_.setSingleShot(true);
  connect(&resumption_, &QTimer::timeout, this, &StationView::resume);
  unheard_.setSingleShot(true);
  unheard_.setInterval(kNoticing);
  unheard_.setTimerType(Qt::PreciseTimer);  // a coarse one may end early, while keys typed before its end still come
  clock_.start();
  afterBulkRun_.setSingleShot(true);
  afterBulkRun_.setInterval(kNoticing);
  qApp->installEventFilter(this);
}

StationView::~StationView() {
  qApp->removeEventFilter(this);
  std::vector<Keystroke> leftover(typedInWait_.begin(), typedInWait_.end());
  leftover.insert(leftover.end(), held_.begin(), held_.end());
  QWidget* heir = cameFrom_ && cameFrom_->isVisible() ? cameFrom_.data() : outsideWindow();
  // Its windows stay until the keyboard has left them.
  if (heir && !dropsTyping_) {
    Handover::handOn(std::move(leftover), *heir, keyboard_);
  } else if (heir) {
    Handover::activate(*heir);
  }
  if (question_) Handover::retire(*question_->widget());
  for (WindowView* window : windows_) Handover::retire(*window);
}

void StationView::apply(const Scene& scene) {
  waiting_ = scene.waiting;
  waitingLong_ = !scene.longWait.empty();
  polling_ = scene.polling;
  inputsTaken_ = scene.inputsTaken;
  if (scene.dropsTyping && !dropsTyping_) heldThroughBulkRun_ = lastDelivered_;
  dropsTyping_ = scene.dropsTyping;
  // What was typed before the run's first scene came was typed after the key that started it.
  if (dropsTyping_ && !question_ && !held_.empty()) {
    held_.clear();
    dropForBulkRun();
  }
  if (question_ && (!scene.question || scene.question->id != question_->id())) {
    Handover::retire(*std::exchange(question_, nullptr)->widget());
  }
  std::size_t kept = 0;
  while (kept < windows_.size() && kept < scene.windows.size() &&
         windows_[kept]->state().id == scene.windows[kept]->id) {
    windows_[kept]->apply(scene.windows[kept]);
    ++kept;
  }
  while (windows_.size() > kept) {
    Handover::retire(*windows_.back());
    windows_.pop_back();
  }
  while (windows_.size() < scene.windows.size()) openWindow(scene.windows[windows_.size()]);
  // What was typed behind a key that the window refused was meant for the controls after it, not for the correction.
  if (std::ranges::count_if(windows_, [](WindowView* window) { return window->takeRefusal(); }) > 0) {
    dropTypedAhead();
    typedInWait_.clear();
  }
  if (!windows_.empty()) windows_.back()->tellWait(scene.longWait);
  if (scene.question && !question_) openQuestion(*scene.question);
  resume();
}

void StationView::openWindow(std::shared_ptr<const WindowState> state) {
  // A closed window may outlive this object.
  const QPointer<StationView> self(this);
  const Link link{
      [self, id = state->id](Input input) {
        if (self && !self->windows_.empty() && self->windows_.back()->state().id == id && !self->question_) {
          self->send(std::move(input));
        }
      },
      [self] {
        if (self) self->resumption_.start();
      }};
  if (isEmpty()) {
    QWidget* active = QApplication::activeWindow();
    cameFrom_ = active && isOutside(*active) ? active : outsideWindow();
  }
  windows_.push_back(new WindowView(std::move(state), link, top()));
  present(*windows_.back());
}

void StationView::openQuestion(const Question& question) {
  QWidget* parent = top();
  questionTellsFailure_ = question.kind == Question::Kind::Message && question.icon == MessageIcon::Error;
  const auto reply = [station = station_](Input input) { station->send(std::move(input)); };
  if (question.kind == Question::Kind::Menu) {
    auto* menu = new MenuView(question, reply, parent);
    question_ = menu;
    owned_.emplace_back(menu);
    // Opened by the keyboard, it stands at what the keys work on, on its first entry, so that Enter takes that.
    const QPoint place = windows_.empty() ? QCursor::pos() : windows_.back()->menuPlace();
    menu->popup(rightClick_.value_or(place));
    if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().front());
    return;
  }
  if (question.kind == Question::Kind::File) {
    question_ = new FileChooserView(question, reply, parent);
  } else {
    // What was typed before a message that only tells showed was meant for the window, and must not take it away
    // unread. A question that offers a choice may be answered ahead, as the clerk knows it comes.
    if (question.buttons.size() <= 1) {
      dropTypedAhead();
      if (!windows_.empty()) windows_.back()->selectAfterMessage();
    }
    question_ = new MessageView(question, reply, parent);
  }
  present(*question_->widget());
}

void StationView::present(QWidget& window) {
  std::erase(owned_, nullptr);
  owned_.emplace_back(&window);
  window.setAttribute(Qt::WA_QuitOnClose, false);
  window.setProperty(kOfAStation, true);
  Handover::show(window);
}

QWidget* StationView::top() const {
  if (question_) return question_->widget();
  return windows_.empty() ? nullptr : windows_.back();
}

void StationView::raiseTop() const {
  if (QWidget* window = top(); window && window->windowType() != Qt::Popup) Handover::activate(*window);
}

bool StationView::isAtRest() const {
  // A question that has hidden itself is about to be answered.
  return waiting_ && inputsTaken_ == station_->inputsSent() && top() && top()->isVisible();
}

void StationView::send(Input input) {
  if (!windows_.empty() && !question_) windows_.back()->complete(input);
  station_->send(std::move(input));
}

void StationView::resume() {
  if (delivering_) return;
  resumption_.stop();
  while (takesInput()) {
    if (hasKeysForTheWindow()) {
      held_.insert(held_.begin(), typedInWait_.begin(), typedInWait_.end());
      typedInWait_.clear();
    }
    if (auto report = question_ ? std::nullopt : windows_.back()->takeReport()) {
      send(std::move(*report));
    } else if (held_.empty()) {
      return;
    } else {
      const Keystroke key = held_.front();
      held_.pop_front();
      deliver(key);
    }
  }
}

void StationView::deliver(const Keystroke& key) {
  const QScopedValueRollback guard(delivering_, true);
  rightClick_.reset();
  lastDelivered_ = key.key;
  if (question_) {
    question_->takeKey(key);
  } else {
    const std::vector<Keystroke> handedBack = windows_.back()->takeKey(key);
    held_.insert(held_.begin(), handedBack.begin(), handedBack.end());
  }
}

/// Those that wait, and those still on their way, which the clerk typed before the screen showed why.
void StationView::dropTypedAhead() {
  held_.clear();
  unheard_.start();
  if (lag_) unheardUntil_ = static_cast<quint32>(clock_.elapsed() + kNoticing.count() - kClockGrain) - *lag_;
}

/// Typed before the clerk could notice what the screen shows, whenever it comes. A key that comes late on a busy
/// machine is told by the time at which it was typed; one that comes without, such as a key passed on, by when it
/// comes.
bool StationView::isUnheard(const QKeyEvent& event) {
  if (event.timestamp() == 0) return unheard_.isActive();
  const auto typed = static_cast<quint32>(event.timestamp());
  const quint32 lag = static_cast<quint32>(clock_.elapsed()) - typed;
  if (!lag_ || isEarlier(lag, *lag_)) lag_ = lag;
  if (unheardUntil_ && !isEarlier(typed, *unheardUntil_)) unheardUntil_.reset();  // the keys after it come later still
  return unheard_.isActive() || unheardUntil_.has_value();
}

bool StationView::isRepeat(const QKeyEvent& event) const {
  return event.isAutoRepeat() ||
         (event.timestamp() != 0 && lastReleased_ == std::pair(keyIdOf(event), event.timestamp()));
}

/// While a bulk run is under way, or its window closes after it; at the message that ends it, until it can be read;
/// and for as long after as keys go on coming.
bool StationView::dropsForBulkRun() const {
  return afterBulkRun_.isActive() || (dropsTyping_ && (!question_ || unheard_.isActive()));
}

void StationView::dropForBulkRun() {
  if (!afterBulkRun_.isActive()) ringBell();
  afterBulkRun_.start();
}

bool StationView::holdsChanges() const {
  return std::ranges::any_of(windows_, [](const WindowView* window) { return window->holdsChanges(); });
}

void StationView::tellPlacements() const {
  for (const WindowView* window : windows_) window->tellPlacement(*station_);
}

bool StationView::owns(const QWidget* window) const { return std::ranges::find(owned_, window) != owned_.end(); }

bool StationView::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  QWidget& widget = *static_cast<QWidget*>(watched);
  QWidget& window = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride ? keyWindowOf(widget)
                                                                                                   : *widget.window();
  // The file chooser is Qt's own, with Qt's shortcuts and input methods.
  const auto isOurs = [&] { return owns(&window) && !qobject_cast<QFileDialog*>(&window); };

  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (!isOurs()) return false;
      event->accept();
      return true;
    case QEvent::InputMethodQuery:
      if (!isOurs()) return false;
      static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, false);  // see Keyboard
      return true;
    case QEvent::KeyRelease:
      lastReleased_.emplace(keyIdOf(static_cast<QKeyEvent&>(*event)), static_cast<QKeyEvent&>(*event).timestamp());
      return false;
    case QEvent::KeyPress:
      return !delivering_ && owns(&window) && takeKey(window, static_cast<QKeyEvent&>(*event));
    case QEvent::ContextMenu:
      // The menu key reaches the window as a key, which offers the list's menu: the desktop's own event for it would
      // open an entry's menu of Qt's instead.
      if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) return owns(&window);
      return owns(&window) && refusesMouse(widget, *event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return owns(&window) && refusesMouse(widget, *event);
    case QEvent::Close:
      if (&widget != &window || !isOurs() || window.windowType() == Qt::Popup) return false;
      event->ignore();
      takeClose(window);
      return true;
    default:
      return false;
  }
}

bool StationView::takeKey(QWidget& window, const QKeyEvent& event) {
  if (&window == top() && qobject_cast<QFileDialog*>(&window) && held_.empty()) return false;
  if (&window != top()) raiseTop();
  std::vector<Keystroke> keys = keyboard_.read(event);
  // No key may start a bulk run again, or answer what it asks, or go on to the window behind it once it is over.
  const int key = keys.empty() ? 0 : keys.back().key;  // Return as Enter
  const bool repeats = isRepeat(event);
  if (!repeats && key != 0) heldThroughBulkRun_ = 0;
  const bool dropsForBulk = dropsForBulkRun() || (repeats && key != 0 && key == heldThroughBulkRun_);
  if (isUnheard(event) && !dropsForBulk) return true;
  for (Keystroke& each : keys) {
    if (waitingLong_ && each.name() == "Esc" && !question_) {
      station_->giveUp();
    } else if (dropsForBulk) {
      dropForBulkRun();
      heldThroughBulkRun_ = key;
    } else if (waitingLong_) {
      typedInWait_.push_back(std::move(each));
    } else {
      held_.push_back(std::move(each));
    }
  }
  resume();
  return true;
}

bool StationView::isCancelButton(const QWidget& widget) const {
  if (question_ || windows_.empty()) return false;
  return std::ranges::any_of(windows_.back()->views(), [&](const auto& each) {
    ControlView& view = *each.second;
    return view.control().isCancel && view.control().kind == ControlKind::Button &&
           (view.widget() == &widget || view.widget()->isAncestorOf(&widget));
  });
}

bool StationView::refusesMouse(QWidget& widget, const QEvent& event) {
  const bool press = event.type() == QEvent::MouseButtonPress;
  if (widget.window() != top()) {
    if (press) raiseTop();
    return true;
  }
  if (takesInput()) {
    if (press) rightClick_ = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
    return false;
  }
  if (press && waitingLong_ && isCancelButton(widget)) station_->giveUp();
  // The first click of a double click has itself made the thread busy, as each turn of the wheel does.
  if (event.type() == QEvent::MouseButtonDblClick) return !qobject_cast<QAbstractItemView*>(widget.parentWidget());
  return event.type() != QEvent::Wheel;
}

void StationView::takeClose(const QWidget& window) {
  if (&window != top()) {
    raiseTop();
  } else if (question_) {
    question_->dismiss();
  } else if (waitingLong_) {
    station_->giveUp();
  } else if (takesInput()) {
    Input input;
    input.kind = Input::Kind::Close;
    send(std::move(input));
  }
}

}  // namespace qarn1
