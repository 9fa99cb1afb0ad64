/*
 * Lets the user edit text in a one-line entry, an entry with step arrows, or a box of several
 * lines. Here the widgets change their text themselves: takeKey feeds them keys, and takeEdit
 * hands over the new text once. The scene's text comes back through apply, which leaves the
 * widget's text and caret alone when nothing differs. Lengths are counted in whole characters,
 * while Qt counts UTF-16 halves, so the limits are kept here and not left to Qt.
 */
#include "platform/qt/Editors.h"

#include <QApplication>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace qarn1 {
namespace {

constexpr int kWidestEntry = 60;  // characters
constexpr int kEntryPadding = 12;
constexpr int kArrowWidth = 16;

// An editable widget gets a fresh palette, which takes away the shade of an earlier read-only
// state.
void shadeIfReadOnly(QWidget& editor, bool readOnly) {
  QPalette palette;
  if (readOnly) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  editor.setPalette(palette);
}

// Unlike hasFocus, this also holds while the window itself is not the active one.
bool holdsFocus(const QWidget& widget) { return widget.window()->focusWidget() == &widget; }

bool isLineBreak(QChar character) {
  return character == '\n' || character == '\r' || character == QChar::LineSeparator ||
         character == QChar::ParagraphSeparator;
}

bool isPair(const QString& text, qsizetype first) {
  return first + 1 < text.size() && text[first].isHighSurrogate() && text[first + 1].isLowSurrogate();
}

/// The characters that the user sees, not the UTF-16 halves.
qsizetype characterCount(const QString& text) {
  // An "a", an emoji of two halves and a "b" are 4 halves but 3 characters.
  qsizetype count = 0;
  for (qsizetype at = 0; at < text.size(); at += isPair(text, at) ? 2 : 1) ++count;
  return count;
}

/// The halves of the first characters, never one of a pair.
qsizetype halvesOf(const QString& text, qsizetype characters) {
  // In that same text the first 2 characters take 3 halves. Asking for more characters than there
  // are gives the whole size.
  qsizetype at = 0;
  for (; at < text.size() && characters > 0; --characters) at += isPair(text, at) ? 2 : 1;
  return at;
}

}  // namespace

// Repairs the input instead of refusing it, and so answers Acceptable each time. The cursor is
// moved along with the text that goes.
QValidator::State OneLine::validate(QString& input, int& position) const {
  // Line breaks at either end go, and each run of them inside becomes one blank.
  QString line;
  line.reserve(input.size());
  qsizetype cursor = position;
  for (qsizetype at = 0; at < input.size(); ++at) {
    if (!isLineBreak(input[at])) {
      line += input[at];
    } else if (at + 1 < input.size() && !isLineBreak(input[at + 1]) && !line.isEmpty()) {
      // Only the last break of a run gets here, and its blank takes its place, so the cursor
      // stays. For "ab", CR, LF, "cd" with the cursor at 6, CR is dropped and LF becomes the
      // blank: "ab cd" with the cursor at 5.
      line += ' ';
    } else if (at < position) {
      --cursor;
    }
  }
  // What was put in last stands right before the cursor.
  while (limit_ > 0 && characterCount(line) > limit_) {
    // Nothing stands before the cursor that could go, so the end is cut instead.
    if (cursor == 0) {
      line.truncate(halvesOf(line, limit_));
      break;
    }
    // With a limit of 5, an "X" typed into "abcde" after the "c" gives "abcXde" with the cursor at
    // 4; the "X" goes again and the cursor returns to 3. A pair goes as a whole, for one half
    // alone is no character.
    const qsizetype width = cursor >= 2 && isPair(line, cursor - 2) ? 2 : 1;
    line.remove(cursor - width, width);
    cursor -= width;
  }
  input = line;
  position = static_cast<int>(std::min(cursor, line.size()));
  return Acceptable;
}

EntryView::EntryView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setValidator(&oneLine_);
  setAlignment(alignmentOf(control.picture));
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  setAcceptDrops(false);
  // Qt emits textEdited for the user's changes only, so the setText in apply does not count as an
  // edit.
  connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

void EntryView::apply(const ControlState& state) {
  ControlView::apply(state);
  typing_ = state.typing;
  // The mark of a click serves for one apply, and tells the takeFocus after it to leave the caret
  // where the mouse put it.
  keepsCaret_ = std::exchange(clicked_, false);
  if (state.readOnly != isReadOnly()) {
    setReadOnly(state.readOnly);
    shadeIfReadOnly(*this, state.readOnly);
  }
  const QString shown = QString::fromStdString(state.text);
  const bool changed = shown != text();
  // A value that is longer than the entry takes is still shown whole. Qt's own limit counts UTF-16 halves, and so
  // leaves room for a character of two of them in each place.
  const qsizetype limit = std::max<qsizetype>(control().maxLength, characterCount(shown));
  // With a maxLength of 10 a value of 14 characters sets the limit to 14, and Qt's to 28. While
  // the user edits the value down to 12, the limit stays at 14 and does not tighten under the
  // typing.
  if (control().maxLength > 0 && limit != oneLine_.limit() && (changed || !holdsFocus(*this))) {
    // The limits come before setText, as Qt would cut a longer value to the old length.
    oneLine_.setLimit(limit);
    setMaxLength(static_cast<int>(2 * limit));
  }
  // Setting the same text again would lose the caret and the selection.
  if (!changed) return;

  setText(shown);
  // The text is now the scene's, so an edit not yet taken no longer counts.
  edited_ = false;
  if (holdsFocus(*this)) {
    placeCaret();
  } else {
    // An entry without the focus shows the start of a long value.
    setCursorPosition(0);
  }
}

void EntryView::takeFocus() {
  setFocus();
  if (!keepsCaret_) placeCaret();
}

void EntryView::placeCaret() {
  // While typing goes on, the next character must follow the text; otherwise all is selected, so
  // that it replaces the value.
  if (typing_) {
    end(false);
  } else {
    selectText();
  }
}

void EntryView::selectText() {
  setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));  // the start stays in sight
}

// Keys that move through lists or give commands go to the thread, even when the entry is
// read-only. The rest go straight to the line edit, which is why the caret works here without Qt
// moving the focus.
bool EntryView::takeKey(const Keystroke& key) {
  if (key.isCommand() || key.is(Qt::Key_Insert) || key.is(Qt::Key_Menu) || key.key == Qt::Key_Up ||
      key.key == Qt::Key_Down || key.key == Qt::Key_PageUp || key.key == Qt::Key_PageDown ||
      (control().isLocator && key.is(Qt::Key_Delete))) {
    return false;  // a locator's Del deletes a row of its list, and the menu key offers the list's menu
  }
  QKeyEvent event = key.event();
  keyPressEvent(&event);
  return true;
}

std::optional<std::string> EntryView::takeEdit() {
  // Asking clears the mark, so each edit is given once.
  if (!std::exchange(edited_, false)) return std::nullopt;
  return text().toStdString();
}

QSize EntryView::sizeHint() const {
  const int room = control().preferredWidth > 0 ? textWidth(fontMetrics(), control().preferredWidth)
                                                : pictureWidth(fontMetrics(), control().picture, kWidestEntry);
  // The right margin is counted in, so the arrows of a spin entry take no room from its text.
  return {room + kEntryPadding + textMargins().right(), QLineEdit::sizeHint().height()};
}

QSize EntryView::minimumSizeHint() const {
  return {std::min(sizeHint().width(), textWidth(fontMetrics(), 20)), sizeHint().height()};
}

void EntryView::mousePressEvent(QMouseEvent* event) {
  if (!holdsFocus(*this)) {
    // The mark is set before the input is sent, so that the apply that follows finds it.
    clicked_ = true;
    send(Input::Kind::Focus);
  }
  QLineEdit::mousePressEvent(event);
}

SpinView::SpinView(const Control& control, Link link)
    : EntryView(control, std::move(link)), up_(addArrow(Qt::UpArrow, 1)), down_(addArrow(Qt::DownArrow, -1)) {
  // Keeps the text clear of the arrows, which lie on top of the entry.
  setTextMargins(0, 0, kArrowWidth, 0);
}

QToolButton* SpinView::addArrow(Qt::ArrowType arrow, int step) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  // The arrow changes no text itself: it sends 1 or -1, and the new value comes with apply.
  connect(button, &QToolButton::clicked, this, [this, step] { send(Input::Kind::Step, step); });
  return button;
}

void SpinView::apply(const ControlState& state) {
  EntryView::apply(state);
  up_->setEnabled(!state.readOnly);
  down_->setEnabled(!state.readOnly);
}

void SpinView::resizeEvent(QResizeEvent* event) {
  EntryView::resizeEvent(event);
  const int half = height() / 2;
  // The arrows share one row of pixels, so no gap shows between them: at a height of 21 the upper
  // covers rows 0 to 10 and the lower rows 10 to 20.
  up_->setGeometry(width() - kArrowWidth, 0, kArrowWidth, half + 1);
  down_->setGeometry(width() - kArrowWidth, half, kArrowWidth, height() - half);
}

TextBoxView::TextBoxView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setAcceptDrops(false);
}

void TextBoxView::apply(const ControlState& state) {
  ControlView::apply(state);
  if (state.readOnly != isReadOnly()) {
    setReadOnly(state.readOnly);
    shadeIfReadOnly(*this, state.readOnly);
  }
  // Comparing with the last known text spares setPlainText, which would reset the caret and the
  // undo history. A box with an edit not yet taken is set again even if the scene's text is the
  // same.
  if (state.text == known_ && !document()->isModified()) return;
  known_ = state.text;
  setPlainText(QString::fromStdString(known_));
  document()->setModified(false);
  if (state.typing) moveCursor(QTextCursor::End);
}

// Selected text counts as free, because what comes in replaces it: with a maxLength of 100, 95
// characters present and 10 of them selected, there is room for 15.
qsizetype TextBoxView::room() const {
  if (control().maxLength <= 0) return std::numeric_limits<int>::max();
  return std::max<qsizetype>(
      0, control().maxLength - characterCount(toPlainText()) + characterCount(textCursor().selectedText()));
}

bool TextBoxView::takeKey(const Keystroke& key) {
  // Enter makes a new line in an editable box; in a read-only one it is left to the thread like
  // other commands.
  const bool newLine = key.is(Qt::Key_Enter) && !isReadOnly();
  if (key.isCommand() && !newLine) return false;
  // A full box still takes the key and drops it, so that it does not act elsewhere.
  if ((newLine || key.types()) && room() == 0) return true;
  QKeyEvent event = key.event();
  keyPressEvent(&event);
  return true;
}

std::optional<std::string> TextBoxView::takeEdit() {
  if (!document()->isModified()) return std::nullopt;
  document()->setModified(false);
  // The text given out becomes the known one, so a scene that answers with the same text leaves
  // the caret in place.
  known_ = toPlainText().toStdString();
  return known_;
}

QSize TextBoxView::sizeHint() const {
  const int characters = control().preferredWidth > 0 ? control().preferredWidth : 50;
  const int lines = control().preferredHeight > 0 ? control().preferredHeight : 4;
  return {textWidth(fontMetrics(), characters) + kEntryPadding, lines * fontMetrics().lineSpacing() + kEntryPadding};
}

QSize TextBoxView::minimumSizeHint() const {
  return sizeHint().boundedTo({textWidth(fontMetrics(), 20), 2 * fontMetrics().lineSpacing() + kEntryPadding});
}

/// Its frame shows the focus as an entry's does: a text that cannot be edited has no caret to show it.
bool TextBoxView::event(QEvent* event) {
  // The base class paints first, as its own frame would otherwise cover this one.
  const bool taken = QPlainTextEdit::event(event);
  if (event->type() == QEvent::Paint && hasFocus()) {
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = frameWidth();
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
  }
  return taken;
}

void TextBoxView::mousePressEvent(QMouseEvent* event) {
  // No mark is needed as in an entry: taking the focus does not move the caret here.
  if (!holdsFocus(*this)) send(Input::Kind::Focus);
  QPlainTextEdit::mousePressEvent(event);
}

void TextBoxView::insertFromMimeData(const QMimeData* source) {
  const QString text = source->text();
  // Pasted text goes in plain and only as far as there is room: with room for 3, an emoji and
  // "abc" give the emoji and "ab", which is 4 halves.
  insertPlainText(text.left(halvesOf(text, room())));
}

}  // namespace qarn1
