#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/Keyboard.h"
#include "platform/window/Scene.h"

namespace qarn1 {

/// A widget's way back to the procedure's thread.
struct Link {
  std::function<void(Input)> send;
  /// Asks for `ControlView::takeReport` to be called once the thread rests.
  std::function<void()> requestReport;
};

/// The widget of one control. It shows the control's state and tells what the user does; only an editor changes
/// anything by itself.
class ControlView {
 public:
  ControlView(const Control& control, Link link) : control_(control), link_(std::move(link)) {}
  virtual ~ControlView() = default;

  const Control& control() const { return control_; }
  virtual QWidget* widget() = 0;

  virtual void apply(const ControlState& state);
  /// The focus has come to it. Its state was applied just before.
  virtual void takeFocus() { widget()->setFocus(); }
  /// False leaves the key to the thread.
  virtual bool takeKey(const Keystroke&) { return false; }
  /// Its text, if the user has changed it since this was last asked.
  virtual std::optional<std::string> takeEdit() { return std::nullopt; }
  /// Whether `takeEdit` would give a text.
  virtual bool isEdited() const { return false; }
  /// Keys that it took and hands back, to be delivered again, in order, before those still held: they were meant for
  /// another control.
  virtual std::vector<Keystroke> takeHandedBack() { return {}; }
  /// Selects all of its text, so that what is typed next replaces it.
  virtual void selectText() {}
  /// What the thread should know before it takes another key.
  virtual std::optional<Input> takeReport() { return std::nullopt; }
  /// Where a pop-up menu that the keyboard asks for opens, on the screen: below the control.
  virtual QPoint menuPlace() { return widget()->mapToGlobal(QPoint(0, widget()->height())); }

 protected:
  Input input(Input::Kind kind, int index = 0) const;
  void send(Input::Kind kind, int index = 0) const { link_.send(input(kind, index)); }
  const Link& link() const { return link_; }

 private:
  const Control& control_;
  Link link_;
};

/// A control's view that is a Qt widget. Its Qt parent owns it.
template <class Widget>
class WidgetView : public Widget, public ControlView {
 public:
  WidgetView(const Control& control, Link link) : ControlView(control, std::move(link)) {
    Widget::setFocusPolicy(Qt::NoFocus);  // the thread moves the focus, never Qt
  }

  QWidget* widget() override { return this; }
};

/// The pixels that so many characters of ordinary text take. Few characters get room to be wide ones.
int textWidth(const QFontMetrics& metrics, int characters);
/// The pixels that the values of a picture take, counting no more than `limit` characters.
int pictureWidth(const QFontMetrics& metrics, const std::string& picture, int limit);
/// Numbers go to the right.
Qt::Alignment alignmentOf(const std::string& picture);
/// A column's cells, and its heading.
Qt::Alignment cellAlignmentOf(const Column& column);
Qt::Alignment headingAlignmentOf(const Column& column);

}  // namespace qarn1
