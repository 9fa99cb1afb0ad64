#pragma once

#include <QGroupBox>

#include "platform/qt/ControlView.h"

class QStackedWidget;
class QTabBar;

namespace qarn1 {

/// A stack or a line: nothing of its own shows.
using PanelView = WidgetView<QWidget>;

/// A titled frame.
class BoxView : public WidgetView<QGroupBox> {
 public:
  using WidgetView::WidgetView;

  void apply(const ControlState& state) override;
};

/// One page of a sheet. Its state is that of its tab in the sheet's bar.
class TabView : public WidgetView<QWidget> {
 public:
  TabView(const Control& control, Link link, QTabBar& bar);

  void apply(const ControlState& state) override;
  const QTabBar& bar() const { return bar_; }
  int index() const { return index_; }

 private:
  QTabBar& bar_;
  int index_;
};

/// A bar of tabs over a frame, which holds the current page and below it what all the tabs share.
class SheetView : public WidgetView<QWidget> {
 public:
  SheetView(const Control& control, Link link);

  /// Adds a tab, and answers its empty page.
  TabView* addTab(const Control& tab);
  QStackedWidget& pages() const { return *pages_; }
  void addShared(QWidget* shared);
  QTabBar& bar() const { return *bar_; }

  void apply(const ControlState& state) override;
  void takeFocus() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QTabBar* bar_;
  QStackedWidget* pages_;
  QLayout* inside_;
};

}  // namespace qarn1
