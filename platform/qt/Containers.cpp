/*
 * Shows the controls that hold others: a titled frame, and a sheet whose tab bar stands over a
 * stack of pages. A page steers its own tab in the bar, while the sheet decides which page is
 * current. A click on a tab only sends a choice; the bar and the stack move together when apply
 * brings the new index.
 */
#include "platform/qt/Containers.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabBar>

namespace qarn1 {

void BoxView::apply(const ControlState& state) {
  ControlView::apply(state);
  setTitle(QString::fromStdString(state.text));
}

// The index is fixed here for good, and fits the page's place in the stack because addTab adds to
// both in the same order.
TabView::TabView(const Control& control, Link link, QTabBar& bar)
    : WidgetView(control, std::move(link)), bar_(bar), index_(bar.addTab({})) {}

// The base apply is not called: it would show or hide the page itself, which is the stack's task.
// The setters run only on a difference, to spare the bar needless layouts.
void TabView::apply(const ControlState& state) {
  const QString title = QString::fromStdString(state.text);
  if (bar_.tabText(index_) != title) bar_.setTabText(index_, title);
  if (bar_.isTabVisible(index_) != state.visible) bar_.setTabVisible(index_, state.visible);
  if (bar_.isTabEnabled(index_) != state.enabled) bar_.setTabEnabled(index_, state.enabled);
  setEnabled(state.enabled);
}

SheetView::SheetView(const Control& control, Link link)
    : WidgetView(control, std::move(link)), bar_(new QTabBar), pages_(new QStackedWidget) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setFocusPolicy(Qt::NoFocus);
  bar_->installEventFilter(this);

  auto* inside = new QVBoxLayout;
  inside->setContentsMargins(9, 8, 9, 9);
  inside->setSpacing(6);
  inside->addWidget(pages_);
  inside_ = inside;

  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->setSpacing(0);
  whole->addWidget(bar_);
  whole->addLayout(inside);
}

TabView* SheetView::addTab(const Control& tab) {
  auto* page = new TabView(tab, link(), *bar_);
  pages_->addWidget(page);
  return page;
}

// The layout already holds the pages, so what is added now comes below them.
void SheetView::addShared(QWidget* shared) { inside_->addWidget(shared); }

void SheetView::apply(const ControlState& state) {
  ControlView::apply(state);
  // A single tab without a title gives nothing to choose, so its bar is hidden.
  bar_->setHidden(bar_->count() == 1 && bar_->tabText(0).isEmpty());
  bar_->setCurrentIndex(state.value);
  pages_->setCurrentIndex(state.value);
}

void SheetView::takeFocus() { bar_->setFocus(); }

// Presses are kept from the bar, which would otherwise switch tabs before the scene has agreed,
// and so is the wheel. Beside the tabs tabAt gives -1, which counts as not enabled, so nothing is
// sent.
bool SheetView::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const auto& click = static_cast<QMouseEvent&>(*event);
    const int tab = bar_->tabAt(click.position().toPoint());
    if (click.button() == Qt::LeftButton && bar_->isTabEnabled(tab)) send(Input::Kind::Choose, tab);
    return true;
  }
  return event->type() == QEvent::Wheel;
}

void SheetView::paintEvent(QPaintEvent*) {
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  // The frame starts slightly under the bar, so that the tabs join it: a bar 30 high with an
  // overlap of 2 puts its top at 28.
  if (!bar_->isHidden()) frame.rect.setTop(bar_->height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap));
  QStylePainter(this).drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

}  // namespace qarn1
