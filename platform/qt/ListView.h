#pragma once

#include <QFrame>
#include <QScrollBar>

#include "platform/qt/ControlView.h"
#include "platform/qt/RowsView.h"

namespace qarn1 {

/// A list or tree. A paged one has a scroll bar of its own, which stands for the whole table.
class ListView : public WidgetView<QFrame> {
 public:
  ListView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  void takeFocus() override;
  bool takeKey(const Keystroke& key) override;
  std::optional<Input> takeReport() override;
  /// Below the highlighted row.
  QPoint menuPlace() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  RowsView& rowsView() const { return *rows_; }
  QScrollBar& pagingBar() const { return *bar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeClick(const QMouseEvent& click);
  bool takeWheel(const QWheelEvent& wheel);
  void takeBarAction(int action);
  bool takeTreeKey(const Keystroke& key);
  void fold(int row);
  void sendRow(Input::Kind kind, int row);

  RowsView* rows_;
  QScrollBar* bar_;
  bool paged_ = false;
  int reportedPageSize_ = 0;
  int usersRow_ = -1;            // where the user has sent the highlight, until it is there
  int wheelTurn_ = 0;            // what is left over from a wheel that turns smoothly
  std::optional<double> thumb_;  // where it was last dragged to, if the thread does not know yet
};

}  // namespace qarn1
