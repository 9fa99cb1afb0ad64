/*
 * Shows push buttons, check boxes and groups of radios. Clicks leave through send(), and apply()
 * brings the resulting text and state back to the widget. A radio sends nothing itself: its group
 * listens to it, sends its index and decides which one is checked.
 */
#include "platform/qt/Buttons.h"

#include <QBoxLayout>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/qt/Icons.h"

namespace qarn1 {
namespace {

constexpr std::size_t kLongestRowOfRadios = 56;  // characters

}  // namespace

ButtonView::ButtonView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setIcon(iconNamed(control.iconName));
  // Otherwise Qt would let a focused button in a dialog become the default one, and Enter would
  // press it instead.
  setAutoDefault(false);
  setDefault(control.isDefault);
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  connect(this, &QPushButton::clicked, this, [this] { send(Input::Kind::Press); });
}

void ButtonView::apply(const ControlState& state) {
  ControlView::apply(state);
  setText(QString::fromStdString(state.text));
}

QSize ButtonView::sizeHint() const {
  const QSize usual = QPushButton::sizeHint();
  const QString caption = text().remove('&');
  // A caption such as "&X" counts as one character once its mnemonic mark is gone, and gets the
  // narrow size.
  if (icon().isNull() && (caption.size() <= 1 || caption == "...")) {
    return {fontMetrics().horizontalAdvance('W') + 14, usual.height() - 1};
  }
  return {usual.width() + 8, fontMetrics().height() + 13};
}

/// Some styles draw the focus as they draw the default button, and the default one would then look the same with the
/// focus as without. The style's focus frame around the caption tells them apart, as on check boxes.
void ButtonView::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionButton button;
  initStyleOption(&button);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &button, this).adjusted(1, 1, -1, -1);
  QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

CheckView::CheckView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  // Qt emits clicked for the user's action but not for setChecked(), so apply() sends no input
  // back.
  connect(this, &QCheckBox::clicked, this, [this] { send(Input::Kind::Press); });
}

void CheckView::apply(const ControlState& state) {
  ControlView::apply(state);
  setText(QString::fromStdString(state.text));
  setChecked(state.value != 0);
}

RadioView::RadioView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  // With Qt's own exclusivity, unchecking the checked radio is ignored, and a value that matches
  // none could not clear the group.
  setAutoExclusive(false);
}

void RadioView::apply(const ControlState& state) {
  ControlView::apply(state);
  setText(QString::fromStdString(state.text));
}

OptionView::OptionView(const Control& control, Link link, std::vector<RadioView*> radios)
    : WidgetView(control, std::move(link)), radios_(std::move(radios)) {
  std::size_t characters = 0;
  // Each radio counts 4 beyond its text: three texts of length 14 make 54 and fit in a row, three
  // of length 15 make 57 and are stacked.
  for (const Control& radio : control.children) characters += radio.text.size() + 4;
  const bool inRow = characters <= kLongestRowOfRadios;

  auto* layout = new QBoxLayout(inRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  layout->setSpacing(inRow ? 12 : 2);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  if (control.text.empty()) {
    setStyleSheet("QGroupBox { border: none; margin: 0; padding: 0 }");
    // Replaces the margins set above, as there is no frame to keep clear of.
    layout->setContentsMargins(0, 0, 0, 0);
  }
  for (int index = 0; RadioView * radio : radios_) {
    layout->addWidget(radio);
    // The index is captured by value, so each radio keeps its own place while the counter moves
    // on.
    connect(radio, &QRadioButton::clicked, this, [this, index] { send(Input::Kind::Choose, index); });
    ++index;
  }
}

void OptionView::apply(const ControlState& state) {
  ControlView::apply(state);
  setTitle(QString::fromStdString(state.text));
  for (int index = 0; RadioView * radio : radios_) radio->setChecked(index++ == state.value);
  // When the focus is already inside the group, it follows the choice to the newly checked radio.
  if (isAncestorOf(window()->focusWidget())) takeFocus();
}

void OptionView::takeFocus() {
  auto radio = std::ranges::find_if(radios_, [](RadioView* each) { return each->isChecked() && each->isEnabled(); });
  // With nothing checked, or the checked radio disabled, the first enabled one gets the focus; if
  // all are disabled, it stays where it is.
  if (radio == radios_.end()) radio = std::ranges::find_if(radios_, &QWidget::isEnabled);
  if (radio != radios_.end()) (*radio)->setFocus();
}

}  // namespace qarn1
