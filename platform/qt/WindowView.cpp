#include "platform/qt/WindowView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/qt/Bell.h"
#include "platform/qt/Displays.h"
#include "platform/qt/Placing.h"
#include "platform/qt/WindowBuilder.h"
#include "platform/window/Station.h"

namespace qarn1 {
namespace {

constexpr int kWindowMargin = 10;
constexpr int kNarrowestWindow = 400;
constexpr int kTitleButtons = 150;

/// Layouts otherwise catch up only with the next round of events, one level at a time.
void layOut(QWidget& window) {
  const QList<QLayout*> layouts = window.findChildren<QLayout*>();
  for (QLayout* layout : layouts | std::views::reverse) layout->activate();
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

int widestMessage(const Control& control, const QFontMetrics& metrics) {
  int widest = metrics.horizontalAdvance(QString::fromStdString(control.messageText));
  for (const Control& child : control.children) widest = std::max(widest, widestMessage(child, metrics));
  return widest;
}

}  // namespace

WindowView::WindowView(std::shared_ptr<const WindowState> state, const Link& link, QWidget* parent)
    : QWidget(parent, parent ? Qt::Dialog : Qt::Window),
      state_(std::move(state)),
      link_(link),
      area_(new QScrollArea),
      notice_(new ElidedLabel),
      status_(new QLabel),
      resizable_(stretches(*state_->body)) {
  QWidget* body = WindowBuilder(link_, views_).build(*state_->body);
  body->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin - 2);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setFocusPolicy(Qt::NoFocus);
  area_->setWidgetResizable(true);
  area_->setWidget(body);

  auto* rule = new QFrame;
  rule->setFrameStyle(QFrame::HLine | static_cast<int>(QFrame::Sunken));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(area_, 1);
  layout->addWidget(rule);
  layout->addLayout(makeStatusBar());

  showState();
  resize(0, 0);
  fitContents();
  place(*this, state_->remembered, resizable_);
  if (state_->maximized) setWindowState(Qt::WindowMaximized);
}

// The widgets refer to the description, which goes with the state.
WindowView::~WindowView() { delete area_; }

QLayout* WindowView::makeStatusBar() {
  notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  notice_->setFixedHeight(fontMetrics().height() + 2);
  status_->setTextFormat(Qt::PlainText);
  QPalette colours;
  colours.setColor(QPalette::WindowText, palette().color(QPalette::Highlight).darker(130));
  status_->setPalette(colours);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(kWindowMargin, 2, kWindowMargin, 3);
  bar->setSpacing(kWindowMargin);
  bar->addWidget(notice_, 1);
  bar->addWidget(status_);
  return bar;
}

void WindowView::apply(std::shared_ptr<const WindowState> state) {
  if (state == state_) return;
  state_ = std::move(state);
  showState();
  fitContents();
}

void WindowView::showState() {
  setWindowTitle(QString::fromStdString(state_->title));
  status_->setText(QString::fromStdString(state_->status));
  showControl(*state_->body, true);
  showFocus();
  // The clerk may not be looking: the refused text is selected for the correction to replace, and a beep tells.
  const bool isRefused = std::exchange(refusals_, state_->refusals) != state_->refusals;
  if (isRefused || state_->notice != refusal_) {
    refusal_ = isRefused ? state_->notice : std::string();
    isRefusalAnswered_ = false;
  }
  notice_->setText(noticeShown());
  if (isRefused) {
    refused_ = true;
    ringBell();
  }
  if (std::exchange(selectsText_, false) || isRefused) {
    if (ControlView* view = focusedView()) view->selectText();
  }
}

/// The prompt of a line's first child stands outside the line, so it has to be told when the line is hidden.
void WindowView::showControl(const Control& control, bool lineVisible) {
  const ControlState& state = state_->controls.at(control.id);
  for (const Control& child : control.children) {
    showControl(child, control.kind != ControlKind::Line || (lineVisible && state.visible));
  }
  if (const auto view = views_.find(control.id); view != views_.end()) view->second->apply(state);
  if (const auto view = views_.find(control.promptId); view != views_.end()) {
    ControlState prompt = state_->controls.at(control.promptId);
    prompt.visible = prompt.visible && lineVisible;
    view->second->apply(prompt);
  }
}

void WindowView::showFocus() {
  ControlView* view = focusedView();
  const bool moved = std::exchange(focus_, state_->focus) != state_->focus;
  if (moved) setAttribute(Qt::WA_KeyboardFocusChange);  // also after a click, which made Qt forget it
  if (view && !moved && (view->widget() == focusWidget() || view->widget()->isAncestorOf(focusWidget()))) return;

  if (auto* entry = qobject_cast<QLineEdit*>(focusWidget())) entry->setCursorPosition(0);
  if (!view) {
    setFocus();
    return;
  }
  view->takeFocus();
  if (isVisible()) area_->ensureWidgetVisible(view->widget(), 0, 0);
}

/// A window grows when it shows more than it has room for, and never shrinks by itself.
void WindowView::fitContents() {
  layOut(*this);
  const QWidget& body = *area_->widget();
  const QSize bar(0, layout()->sizeHint().height() - area_->sizeHint().height());
  const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + kTitleButtons;
  const int statusWidth =
      std::max(widestMessage(*state_->body, fontMetrics()), fontMetrics().horizontalAdvance(noticeText())) +
      status_->sizeHint().width() + 4 * kWindowMargin;
  const QSize largest = largestSize(*this);
  const QSize wanted =
      (body.sizeHint() + bar).expandedTo({std::max({kNarrowestWindow, titleWidth, statusWidth}), 0}).boundedTo(largest);
  if (!resizable_) {
    setFixedSize(wanted.expandedTo(size()));
    return;
  }
  setMinimumSize((body.minimumSizeHint() + bar).boundedTo(largest));
  if (!isVisible()) resize(wanted);
}

QPoint WindowView::menuPlace() const {
  if (ControlView* view = focusedView(); view && view->widget()->isVisible()) return view->menuPlace();
  return mapToGlobal(rect().center());
}

ControlView* WindowView::focusedView() const {
  const auto found = views_.find(state_->focus);
  return found == views_.end() ? nullptr : found->second;
}

/// Every control shows the focus as the style does after a move by keyboard, since the procedure moves it, and the
/// clerk works by keyboard. Qt forgets that whenever it shows the window, and would draw the focus on entries only.
bool WindowView::event(QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
    setAttribute(Qt::WA_KeyboardFocusChange);
  }
  return QWidget::event(event);
}

QString WindowView::statusText() const { return status_->text(); }
QString WindowView::noticeText() const { return notice_->text(); }

void WindowView::tellWait(const std::string& wait) {
  notice_->setText(wait.empty() ? noticeShown() : QString::fromStdString(wait));
}

/// The thread's notice, but for the text of a refusal that no longer holds: the clerk has typed again in the refused
/// field, and the field's own message shows, as the thread would show it.
QString WindowView::noticeShown() const {
  if (!isRefusalAnswered_) return QString::fromStdString(state_->notice);
  const ControlView* focused = focusedView();
  return focused ? QString::fromStdString(focused->control().messageText) : QString();
}

std::vector<Keystroke> WindowView::takeKey(const Keystroke& key) {
  // A drop list that was opened with the mouse does not have the focus yet.
  const QWidget* popup = QApplication::activePopupWidget();
  auto* opened = popup ? dynamic_cast<ControlView*>(popup->parentWidget()) : nullptr;
  if (ControlView* view = opened ? opened : focusedView(); view && view->takeKey(key)) {
    if (!refusal_.empty() && !isRefusalAnswered_ && view == focusedView() && view->isEdited()) {
      isRefusalAnswered_ = true;
      notice_->setText(noticeShown());
    }
    return view->takeHandedBack();
  }
  Input input;
  input.key = key.name();
  if (key.types()) input.text = key.text.toStdString();
  link_.send(std::move(input));
  return {};
}

std::optional<Input> WindowView::takeReport() {
  for (const auto& [id, view] : views_) {
    if (auto report = view->takeReport()) return report;
  }
  return std::nullopt;
}

bool WindowView::holdsChanges() const {
  const ControlView* focused = focusedView();
  return state_->holdsChanges || (state_->guardsChanges && focused && focused->isEdited());
}

void WindowView::tellPlacement(Station& station) const {
  if (!isMaximized() && !isMinimized()) station.place(state_->id, placementOf(*this));
}

void WindowView::complete(Input& input) {
  input.target = state_->id;
  if (!isMaximized() && !isMinimized()) input.placement = placementOf(*this);
  if (ControlView* view = focusedView()) {
    if (auto text = view->takeEdit()) input.edit = Input::Edit{state_->focus, std::move(*text)};
  }
}

}  // namespace qarn1
