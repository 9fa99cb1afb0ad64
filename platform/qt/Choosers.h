#pragma once

#include <QCalendarWidget>
#include <QComboBox>

#include "platform/qt/ControlView.h"

namespace qarn1 {

/// A drop list. It can show a text that is none of its entries.
class DropListView : public WidgetView<QComboBox> {
 public:
  DropListView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  bool takeKey(const Keystroke& key) override;
  void showPopup() override;
  QString shownText() const { return currentIndex() < 0 ? unlisted_ : currentText(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  /// Rolling the wheel over a form must not change its values.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

 private:
  bool takeKeyWhileOpen(const Keystroke& key);

  QString unlisted_;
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
