#include "platform/qt/Placing.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

namespace qarn1 {
namespace {

constexpr QSize kSmallestScreen(1366, 768);
constexpr QSize kFrame(12, 40);  // a guess: the window manager tells only once the window shows

QScreen* screenFor(const QWidget& window) {
  const QWidget* neighbour = window.parentWidget() ? window.parentWidget() : QApplication::activeWindow();
  return neighbour ? neighbour->screen() : window.screen();
}

void moveWithin(QWidget& window, QPoint corner, const QRect& area) {
  const QSize outer = window.size() + kFrame;
  window.move(std::max(area.left(), std::min(corner.x(), area.left() + area.width() - outer.width())),
              std::max(area.top(), std::min(corner.y(), area.top() + area.height() - outer.height())));
}

}  // namespace

QSize largestSize(const QWidget& window) {
  return screenFor(window)->availableSize().boundedTo(kSmallestScreen) - kFrame;
}

void place(QWidget& window, const std::optional<Placement>& remembered, bool resizable) {
  if (remembered) {
    const QPoint corner(remembered->x, remembered->y);
    if (const QScreen* screen = QApplication::screenAt(corner)) {
      // Never smaller than the window needs to show what it holds this time: the same window may hold more rows
      // than when its size was kept.
      const QSize size = QSize(remembered->width, remembered->height).expandedTo(window.size());
      if (resizable && !size.isEmpty()) window.resize(size.boundedTo(screen->availableSize() - kFrame));
      moveWithin(window, corner, screen->availableGeometry());
      return;
    }
  }
  const QRect area = screenFor(window)->availableGeometry();
  const QPoint centre = window.parentWidget() ? window.parentWidget()->frameGeometry().center() : area.center();
  moveWithin(window, centre - QRect({}, window.size() + kFrame).center(), area);
}

Placement placementOf(const QWidget& window) { return {window.x(), window.y(), window.width(), window.height()}; }

}  // namespace qarn1
