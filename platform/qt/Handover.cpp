#include "platform/qt/Handover.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>

namespace qarn1 {
namespace {

using namespace std::chrono_literals;

/// After this, the window manager is taken to have refused.
constexpr auto kPatience = 3s;
constexpr auto kNudgeInterval = 400ms;
constexpr auto kWithdrawalInterval = 10ms;
/// How long a hidden window still takes the keys that were on their way to it.
constexpr auto kAfterlife = 2s;

constexpr const char* kRetired = "retired";

/// Whether the display sends the keys to the window. Qt takes the keyboard to have come as soon as it has asked the
/// window manager for it, which may give it much later: the display knows.
bool hasKeyboard(const QWidget& window) {
  if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return reply && reply->focus == window.internalWinId();
  }
  return QApplication::activeWindow() == &window;
}

void hideAndDelete(QWidget& window) {
  window.hide();
  QTimer::singleShot(QApplication::platformName() == "offscreen" ? 0s : kAfterlife, &window, &QObject::deleteLater);
}

/// The window that a widget belongs to, or that its pop-up menu or drop list belongs to.
const QWidget* ownerWindow(const QWidget& widget) {
  const QWidget* window = widget.window();
  while (window->windowType() == Qt::Popup && window->parentWidget()) window = window->parentWidget()->window();
  return window;
}

/// The keys for the window that the user comes back to when the last window of a thread closes: those that its
/// windows still held, and those that reach them, or it, until it has the keyboard. They wait until it has, since Alt
/// and a letter open its menu only then, and then go one at a time, each to whatever has the keyboard once the one
/// before has been dealt with: a menu that an earlier one opened, or a window. Those that come are read on with the
/// thread's keyboard, as finished keystrokes, so that an accent typed there joins its letter typed here.
class KeysHandedOn : public QObject {
 public:
  KeysHandedOn(std::vector<Keystroke> keys, const Keyboard& keyboard, QWidget& heir)
      : QObject(&heir), keys_(keys.begin(), keys.end()), keyboard_(keyboard), heir_(heir), due_(kPatience) {
    qApp->installEventFilter(this);
    turn_.callOnTimeout(this, &KeysHandedOn::deliver);
    turn_.start(0);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if (delivering_ || !(press || event->type() == QEvent::ShortcutOverride) || !watched->isWidgetType()) return false;
    const QWidget* window = ownerWindow(*static_cast<QWidget*>(watched));
    if (window != &heir_ && !window->property(kRetired).toBool()) return false;
    // Else a shortcut would take the key out of turn, or a closed window's own, such as its button's Alt+letter.
    if (!press) {
      event->accept();
      return true;
    }
    for (Keystroke& key : keyboard_.read(static_cast<const QKeyEvent&>(*event))) keys_.push_back(std::move(key));
    return true;
  }

 private:
  void deliver() {
    // Only the first waits: a key passed on may open a window that takes the keyboard from the heir.
    reached_ = reached_ || QApplication::activeWindow() == &heir_ || due_.hasExpired();
    if (!reached_) return turn_.start(kWithdrawalInterval);
    if (keys_.empty()) {
      // A dead key typed last is still to meet its letter, which is on its way.
      if (keyboard_.holdsDeadKey() && !due_.hasExpired()) return turn_.start(kWithdrawalInterval);
      // Done: the keys that come from now on are the window's own, also those that come before this is deleted.
      qApp->removeEventFilter(this);
      return deleteLater();
    }
    const Keystroke key = keys_.front();
    keys_.pop_front();
    QWidget* receiver = QApplication::activePopupWidget();
    if (!receiver) receiver = QApplication::focusWidget();
    // A window that has closed takes no more keys, though it may still have the keyboard.
    if (!receiver || ownerWindow(*receiver)->property(kRetired).toBool()) {
      receiver = heir_.focusWidget() ? heir_.focusWidget() : &heir_;
    }
    // Sent, not typed, it is first offered as a shortcut, as a typed key is.
    QKeyEvent press = key.event();
    {
      const QScopedValueRollback guard(delivering_, true);
      QApplication::sendEvent(receiver, &press);
    }
    turn_.start(0);
  }

  std::deque<Keystroke> keys_;
  Keyboard keyboard_;
  QWidget& heir_;
  QDeadlineTimer due_;
  QTimer turn_;
  bool delivering_ = false;
  bool reached_ = false;  // the heir has had the keyboard
};

}  // namespace

Handover::Handover(QWidget& window) : QObject(&window), window_(window), keyboardDue_(kPatience) {
  window.installEventFilter(this);
  nudging_.callOnTimeout(this, &Handover::nudge);
  withdrawal_.callOnTimeout(this, &Handover::withdraw);
  nudging_.start(kNudgeInterval);
}

Handover* Handover::of(const QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* handover = dynamic_cast<Handover*>(child)) return handover;
  }
  return nullptr;
}

bool Handover::isAnyAwaitingKeyboard() {
  return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
    // One that has closed waits for the keyboard only to pass it on.
    const Handover* handover = of(*window);
    return handover && !handover->retired_ && handover->awaitsKeyboard();
  });
}

void Handover::show(QWidget& window) {
  const bool managed = QApplication::platformName() == "xcb";
  if (managed) new Handover(window);
  window.show();
  if (!managed) window.activateWindow();
}

void Handover::activate(QWidget& window) {
  // One move at a time: a second one could overtake the first, and leave the keyboard where nobody expects it.
  if (QApplication::activeWindow() == &window || isAnyAwaitingKeyboard()) return;
  if (Handover* handover = of(window)) handover->keyboardDue_.setRemainingTime(kPatience);
  window.raise();
  window.activateWindow();
}

void Handover::deleteRetired() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  // Guarded, since a window takes those above it along.
  for (const QPointer<QWidget>& window : QList<QPointer<QWidget>>(windows.begin(), windows.end())) {
    if (window && window->property(kRetired).toBool()) delete window;
  }
}

void Handover::handOn(std::vector<Keystroke> keys, QWidget& heir, const Keyboard& keyboard) {
  activate(heir);
  new KeysHandedOn(std::move(keys), keyboard, heir);
}

void Handover::retire(QWidget& window) {
  window.setProperty(kRetired, true);
  Handover* handover = of(window);
  if (!handover) {
    QWidget* parent = window.parentWidget();
    if (parent && parent->isVisible() && QApplication::activeWindow() == &window) parent->activateWindow();
    return hideAndDelete(window);
  }
  handover->retired_ = true;
  handover->nudging_.stop();
  handover->leaveBy_.setRemainingTime(2 * kPatience);
  handover->withdrawal_.start(kWithdrawalInterval);
}

bool Handover::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    keyboardDue_ = {};
    nudging_.stop();
  }
  return false;
}

/// Most window managers give a new window the keyboard unasked. Asking as well would bring it a second time, perhaps
/// when the window is already leaving.
void Handover::nudge() {
  if (!std::exchange(wasExposed_, window_.windowHandle() && window_.windowHandle()->isExposed())) return;
  nudging_.stop();
  window_.activateWindow();
}

QWidget* Handover::heir() const {
  for (QWidget* parent = window_.parentWidget(); parent; parent = parent->parentWidget()) {
    const Handover* handover = of(*parent);
    if (handover && !handover->retired_) return parent;
  }
  return nullptr;
}

void Handover::withdraw() {
  if (window_.isVisible() && !leaveBy_.hasExpired()) {
    if (awaitsKeyboard()) return;
    // Hidden, it would lose the keys that still come to it: the display sends them nowhere until the keyboard has
    // gone on, to the window beneath, or to where its thread goes on or ends.
    if (hasKeyboard(window_)) {
      if (QWidget* next = heir()) activate(*next);
      return;
    }
  }
  keyboardDue_ = {};
  withdrawal_.stop();
  hideAndDelete(window_);
}

}  // namespace qarn1
