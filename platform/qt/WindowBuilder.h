#pragma once

#include <map>
#include <span>

#include "platform/qt/ControlView.h"

namespace qarn1 {

/// Whether a control is, or holds, something that takes spare room: a list, a text box or an image.
bool stretches(const Control& control);

/// Makes the widgets of a window's controls, and lays them out.
class WindowBuilder {
 public:
  /// The view of every control and prompt is entered in `views` under its id.
  WindowBuilder(Link link, std::map<int, ControlView*>& views) : link_(std::move(link)), views_(views) {}

  /// Without its prompt, which whatever holds the control places. The same goes for a line's first child.
  QWidget* build(const Control& control);

 private:
  using Children = std::span<const Control* const>;

  ControlView* makeView(const Control& control);
  ControlView* makeOption(const Control& control);
  ControlView* makeSheet(const Control& control);
  QWidget* makePrompt(const Control& control);
  void fillStack(QWidget& stack, Children children, int margin);
  void fillLine(QWidget& line, const Control& control);
  QWidget* enter(int id, ControlView* view);

  Link link_;
  std::map<int, ControlView*>& views_;
};

}  // namespace qarn1
