#pragma once

#include <QWidget>
#include <optional>

#include "platform/window/Scene.h"

namespace qarn1 {

/// The most that a window may open with: with its frame it fits both its screen and 1366 by 768.
QSize largestSize(const QWidget& window);

/// Moves a window, which has its size, to where it was if that lies on a screen, and else over the middle of its
/// parent. A resizable one gets its old size too, where that is no smaller than its own.
void place(QWidget& window, const std::optional<Placement>& remembered = std::nullopt, bool resizable = false);

Placement placementOf(const QWidget& window);

}  // namespace qarn1
