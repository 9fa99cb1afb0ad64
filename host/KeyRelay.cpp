#include "host/KeyRelay.h"

#include <QApplication>
#include <utility>

#include "platform/qt/QtScreen.h"
#include "platform/qt/StationView.h"

namespace qarn1::host {

KeyRelay::KeyRelay(const QtScreen& screen, QWidget& mainWindow) : screen_(screen), mainWindow_(mainWindow) {
  qApp->installEventFilter(this);
}

void KeyRelay::relayTo(std::weak_ptr<Station> station) {
  station_ = std::move(station);
  held_.clear();
  keyboardLeft_ = false;
}

/// Its menus count too: keys that were on their way to one still reach it after it has closed.
bool KeyRelay::isInMainWindow(const QObject* object) const {
  while (object && object != &mainWindow_) object = object->parent();
  return object != nullptr;
}

bool KeyRelay::eventFilter(QObject* watched, QEvent* event) {
  // Once its windows have come and gone, the keys that reach the main window are the main window's, also while its
  // thread is still ending: those typed as its last window closed are handed back here.
  if (const auto station = station_.lock(); station && keyboardLeft_ && !screen_.viewOf(*station)) station_.reset();
  if (station_.expired() || !watched->isWidgetType()) return false;
  if (!isInMainWindow(watched)) {
    if (event->type() == QEvent::WindowActivate && isTheStations(*static_cast<QWidget*>(watched))) {
      keyboardLeft_ = true;
    }
    if (event->type() == QEvent::Show && !held_.empty()) {
      QMetaObject::invokeMethod(this, &KeyRelay::deliver, Qt::QueuedConnection);
    }
    return false;
  }

  switch (event->type()) {
    case QEvent::ShortcutOverride:
      event->accept();
      return true;
    case QEvent::KeyPress:
      held_.emplace_back(static_cast<QKeyEvent*>(event)->clone());
      deliver();
      return true;
    case QEvent::WindowActivate:
      if (keyboardLeft_) station_.reset();
      return false;
    case QEvent::MouseButtonPress:
      station_.reset();
      return false;
    default:
      return false;
  }
}

/// Whether the window is one of the thread's. Another that takes the keyboard for a moment, such as a window of a
/// thread that is closing, has not taken it on the way to the thread's.
bool KeyRelay::isTheStations(const QWidget& widget) const {
  const std::shared_ptr<Station> station = station_.lock();
  const StationView* view = station ? screen_.viewOf(*station) : nullptr;
  return view && view->owns(widget.window());
}

void KeyRelay::deliver() {
  const std::shared_ptr<Station> station = station_.lock();
  const StationView* view = station ? screen_.viewOf(*station) : nullptr;
  QWidget* window = view ? view->top() : nullptr;
  if (!window) return;
  for (const auto& key : std::exchange(held_, {})) QApplication::sendEvent(window, key.get());
}

}  // namespace qarn1::host
