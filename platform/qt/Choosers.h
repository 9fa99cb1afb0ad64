#pragma once

#include <QCalendarWidget>
#include <QComboBox>
#include <utility>
#include <vector>

#include "platform/qt/ControlView.h"

namespace qarn1 {

/// A drop list. It can show a text that is none of its entries.
class DropListView : public WidgetView<QComboBox> {
 public:
  DropListView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  bool takeKey(const Keystroke& key) override;
  std::vector<Keystroke> takeHandedBack() override { return std::exchange(handedBack_, {}); }
  void takeFocus() override;
  void showPopup() override;
  QString shownText() const { return currentIndex() < 0 ? unlisted_ : currentText(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  /// Rolling the wheel over a form must not change its values.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

 private:
  bool takeKeyWhileOpen(const Keystroke& key);
  bool takeText(const Keystroke& key);

  QString unlisted_;
  /// The text typed since the focus came, or since the last key that typed none, and the entry shown before it.
  std::vector<Keystroke> typed_;
  int shownBeforeTyping_ = -1;
  std::vector<Keystroke> handedBack_;
  bool readOnly_ = false;
};

/// A month's calendar.
class CalendarView : public WidgetView<QCalendarWidget> {
 public:
  CalendarView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  void takeFocus() override;
  bool takeKey(const Keystroke& key) override;
  int selectedDay() const;

 private:
  int day_ = 0;
};

}  // namespace qarn1
