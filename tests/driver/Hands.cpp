#include "tests/driver/Hands.h"

#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <functional>

#include "tests/driver/WindowDriver.h"

namespace qarn1 {
namespace {

/// A key that goes down and comes up.
void strike(const QPointer<QWindow>& window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const bool press : {true, false}) {
    // The key before may have closed the window, and then the keyboard has moved on.
    QWindow* target = window && window->isVisible() ? window.data() : QGuiApplication::focusWindow();
    if (target) qt_handleKeyEvent(target, press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
  }
}

struct NamedKey {
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

NamedKey keyNamed(std::string_view portableName) {
  const QKeySequence sequence(QString::fromUtf8(portableName), QKeySequence::PortableText);
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
    throw DriverError("no such key: " + std::string(portableName));
  }
  NamedKey named{sequence[0].key(), sequence[0].keyboardModifiers(), {}};
  if (named.key < Qt::Key_Escape && !(named.modifiers & ~Qt::ShiftModifier)) {
    named.text = portableName.size() == 1 ? QString::fromUtf8(portableName) : QString(QChar(named.key));
  }
  return named;
}

/// The point in the coordinates of the widget's window, which scrolls to it if it is too large for the screen.
QPoint reach(QWidget& widget, QPoint point) {
  for (QWidget* around = &widget; !around->isWindow(); around = around->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(around)) {
      const QPoint inside = widget.mapTo(area->widget(), point);
      area->ensureVisible(inside.x(), inside.y(), 2, 2);
    }
  }
  const QPoint reached = widget.mapTo(widget.window(), point);
  if (!widget.window()->rect().contains(reached)) throw DriverError("the place to click lies outside the window");
  return reached;
}

}  // namespace

void pressKey(QWidget& window, std::string_view portableName) {
  const NamedKey named = keyNamed(portableName);
  strike(window.windowHandle(), named.key, named.modifiers, named.text);
}

void letTimePass(std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); }

void holdKey(const std::function<QWidget&()>& window, std::string_view portableName, std::chrono::milliseconds time) {
  // X's own: the first repeat after 660 ms, and then 25 a second, each as the key coming up and going down again at
  // the same moment. Qt marks them as repeats only when both have reached it at once, and a busy program reads them
  // apart: these are left unmarked, as it then delivers them.
  constexpr int kRepeatDelay = 660;
  constexpr int kRepeatInterval = 40;
  const NamedKey named = keyNamed(portableName);
  const auto start = std::chrono::steady_clock::now();
  const auto strikeAt = [&](std::initializer_list<bool> presses) {
    const auto moment = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    for (const bool press : presses) {
      QWindow* target = window().windowHandle();
      if (target == nullptr || !target->isVisible()) target = QGuiApplication::focusWindow();
      if (target == nullptr) continue;
      QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, named.key, named.modifiers, named.text);
      event.setTimestamp(static_cast<quint64>(moment.count()) + 1);  // none is 0, which tells of no time at all
      QCoreApplication::sendEvent(target, &event);
    }
  };
  strikeAt({true});
  for (QTest::qWait(kRepeatDelay); std::chrono::steady_clock::now() < start + time; QTest::qWait(kRepeatInterval)) {
    strikeAt({false, true});
  }
  strikeAt({false});
}

void typeText(QWidget& window, std::string_view text) {
  const QPointer<QWindow> handle = window.windowHandle();
  for (const char32_t character : QString::fromUtf8(text).remove('\r').toUcs4()) {
    const int key = character == '\t'   ? Qt::Key_Tab
                    : character == '\n' ? Qt::Key_Return
                                        : static_cast<int>(QChar::toUpper(character));
    strike(handle, key, Qt::NoModifier, QString::fromUcs4(&character, 1));
  }
}

void pressDeadKey(QWidget& window, int accent) { strike(window.windowHandle(), accent, Qt::NoModifier, {}); }

void click(QWidget& widget, std::optional<QPoint> point, Qt::MouseButton button) {
  QTest::mouseClick(widget.window()->windowHandle(), button, {}, reach(widget, point.value_or(widget.rect().center())));
}

void clickTwice(QWidget& widget, QPoint point) {
  QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, reach(widget, point));
}

void drag(QWidget& widget, QPoint from, QPoint to) {
  QWindow* window = widget.window()->windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, reach(widget, from));
  QTest::mouseMove(window, widget.mapTo(widget.window(), to));
  QTest::mouseRelease(window, Qt::LeftButton, {}, widget.mapTo(widget.window(), to));
}

void turnWheel(QWidget& widget, int notches) {
  const QPoint point = reach(widget, widget.rect().center());
  const QPoint turn(0, (notches > 0 ? -1 : 1) * QWheelEvent::DefaultDeltasPerStep);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    QWheelEvent event(point, widget.window()->mapToGlobal(point), {}, turn, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget.window()->windowHandle(), &event);
  }
}

}  // namespace qarn1
