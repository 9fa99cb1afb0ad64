#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "platform/qt/ControlView.h"

class QToolButton;

namespace qarn1 {

/// What an entry takes as the user types or pastes: one line, of so many characters at most as the user sees them, a
/// pair of UTF-16 halves being one. What does not fit is cut off where it was put in, as it would be with QLineEdit's
/// own limit, which counts halves.
class OneLine : public QValidator {
 public:
  void setLimit(qsizetype characters) { limit_ = characters; }
  qsizetype limit() const { return limit_; }
  State validate(QString& input, int& position) const override;

 private:
  qsizetype limit_ = 0;  // none
};

/// A one-line entry.
class EntryView : public WidgetView<QLineEdit> {
 public:
  EntryView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  void takeFocus() override;
  bool takeKey(const Keystroke& key) override;
  std::optional<std::string> takeEdit() override;
  bool isEdited() const override { return edited_; }
  void selectText() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void placeCaret();

  bool edited_ = false;
  bool typing_ = false;
  bool clicked_ = false;
  bool keepsCaret_ = false;  // this scene answers a click, which has placed the caret
  OneLine oneLine_;
};

/// An entry with two arrows.
class SpinView : public EntryView {
 public:
  SpinView(const Control& control, Link link);

  void apply(const ControlState& state) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* addArrow(Qt::ArrowType arrow, int step);

  QToolButton* up_;
  QToolButton* down_;
};

/// A text of several lines.
class TextBoxView : public WidgetView<QPlainTextEdit> {
 public:
  TextBoxView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  bool takeKey(const Keystroke& key) override;
  std::optional<std::string> takeEdit() override;
  bool isEdited() const override { return document()->isModified(); }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  /// The characters that still fit, counting the selection as gone.
  qsizetype room() const;

  std::string known_;  // as the thread has it; the document spells line ends in its own way
};

}  // namespace qarn1
