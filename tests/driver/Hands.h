#pragma once

#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

// Key and mouse events that enter Qt where those of a real display do. None of these waits for a procedure.

namespace qarn1 {

void pressKey(QWidget& window, std::string_view portableName);
void typeText(QWidget& window, std::string_view text);
/// Events go on meanwhile.
void letTimePass(std::chrono::milliseconds time);
/// Holds a key down for that long, as X repeats it, in whatever window is on top by then.
void holdKey(const std::function<QWidget&()>& window, std::string_view portableName, std::chrono::milliseconds time);

/// In the middle, unless a point is given.
void click(QWidget& widget, std::optional<QPoint> point = std::nullopt, Qt::MouseButton button = Qt::LeftButton);
void clickTwice(QWidget& widget, QPoint point);
void drag(QWidget& widget, QPoint from, QPoint to);
void turnWheel(QWidget& widget, int notches);

}  // namespace qarn1
