/*
 * Shows what the user cannot edit: captions, values, progress and pictures. Each view copies the
 * scene's state in apply and sends nothing. Sizes come from the control's preferred size or its
 * picture and not from the current value, so a new value does not move the form; captions are the
 * exception and keep the label's own size.
 */
#include "platform/qt/Displays.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "platform/qt/Images.h"

namespace qarn1 {
namespace {

constexpr int kWidestDisplay = 45;  // characters
constexpr int kDisplayPadding = 4;

}  // namespace

PromptView::PromptView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setTextFormat(Qt::PlainText);
  setBuddy(this);  // only a label with a buddy underlines its Alt key
}

void PromptView::apply(const ControlState& state) {
  ControlView::apply(state);
  setText(QString::fromStdString(state.text));
}

ElidedLabel::ElidedLabel() { setTextFormat(Qt::PlainText); }

// A minimum width of 0 lets a layout make the label narrower than its text, which paintEvent then
// shortens.
QSize ElidedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

bool ElidedLabel::event(QEvent* event) {
  // The full text pops up only where it does not fit; otherwise the label handles the event as
  // usual.
  if (event->type() != QEvent::ToolTip || fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
    return QLabel::event(event);
  }
  // The tag makes Qt treat the tip as rich text, which wraps long lines, and the escaping keeps a
  // "<" or "&" in the value as it is.
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), "<qt>" + text().toHtmlEscaped(), this);
  return true;
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                        isEnabled(), shown, foregroundRole());
}

DisplayView::DisplayView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setAlignment(alignmentOf(control.picture));
  setContentsMargins(kDisplayPadding, 0, kDisplayPadding, 0);
  // The display may shrink down to its minimum, but never grows beyond its size hint.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  QPalette colours;
  colours.setColor(QPalette::Window, QColor(0xe2, 0xe8, 0xf0));
  colours.setColor(QPalette::WindowText, QColor(0x12, 0x3a, 0x6b));
  setPalette(colours);
  setAutoFillBackground(true);
}

void DisplayView::apply(const ControlState& state) {
  ControlView::apply(state);
  setText(QString::fromStdString(state.text));
}

QSize DisplayView::sizeHint() const {
  // A preferred width wins over the picture. Text room of 100 pixels gives a width of 110: 4 of
  // padding on either side and 2 more.
  const int room = control().preferredWidth > 0 ? textWidth(fontMetrics(), control().preferredWidth)
                                                : pictureWidth(fontMetrics(), control().picture, kWidestDisplay);
  return {room + 2 * kDisplayPadding + 2, fontMetrics().height() + 6};
}

QSize DisplayView::minimumSizeHint() const {
  return {std::min(sizeHint().width(), textWidth(fontMetrics(), 18)), sizeHint().height()};
}

ProgressView::ProgressView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setMinimumWidth(textWidth(fontMetrics(), control.preferredWidth > 0 ? control.preferredWidth : 30));
}

void ProgressView::apply(const ControlState& state) {
  ControlView::apply(state);
  // Qt ignores a value outside the bar's range, so 130 is shown as 100 and -5 as 0.
  setValue(std::clamp(state.value, 0, 100));
}

ImageView::ImageView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setFrameShape(QFrame::StyledPanel);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageView::apply(const ControlState& state) {
  ControlView::apply(state);
  // States come often, and the file is loaded only when its path changes.
  if (state.text == path_) return;
  path_ = state.text;
  image_ = loadImage(path_);
  // A new picture may fit to the same size as the old one, and paintEvent, which compares sizes
  // only, would go on drawing the old copy.
  scaled_ = {};
  update();
}

QSize ImageView::sizeHint() const {
  return {textWidth(fontMetrics(), control().preferredWidth > 0 ? control().preferredWidth : 26),
          fontMetrics().lineSpacing() * (control().preferredHeight > 0 ? control().preferredHeight : 11)};
}

void ImageView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (image_.isNull()) return;
  // A picture of 400 by 200 in a room of 100 by 100 is fitted to 100 by 50. On a screen with a
  // pixel ratio of 2 the copy has 200 by 100 pixels, and is drawn into the 100 by 50 rectangle to
  // stay sharp.
  const QSize fitted = image_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
  // The scaled copy is kept between paints, since smooth scaling is slow, and made again when the
  // room or the pixel ratio changes.
  if (scaled_.size() != fitted * devicePixelRatio()) {
    scaled_ = image_.scaled(fitted * devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QPainter(this).drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, contentsRect()), scaled_);
}

}  // namespace qarn1
