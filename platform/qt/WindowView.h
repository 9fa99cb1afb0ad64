#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/ControlView.h"

class QLabel;
class QScrollArea;

namespace qarn1 {

class Station;

/// One procedure's window: its controls, above a status bar.
class WindowView : public QWidget {
 public:
  /// It is ready to be shown. `parent` is the window that it stays above, if there is one.
  WindowView(std::shared_ptr<const WindowState> state, const Link& link, QWidget* parent);
  ~WindowView() override;

  void apply(std::shared_ptr<const WindowState> state);
  /// Answers the keys that a control took and hands back, to be delivered again first.
  std::vector<Keystroke> takeKey(const Keystroke& key);
  std::optional<Input> takeReport();
  /// Addresses an input to this window, and adds the pending edit and the placement.
  void complete(Input& input);
  /// It is a form that holds changes, some of them perhaps typed and not yet sent.
  bool holdsChanges() const;
  /// Tells the thread where the window is, for it to keep should it be closed without another input.
  void tellPlacement(Station& station) const;

  const WindowState& state() const { return *state_; }
  /// By the id of the control or prompt.
  const std::map<int, ControlView*>& views() const { return views_; }
  ControlView* focusedView() const;
  /// Where a pop-up menu that the keyboard asks for opens: at the control that has the focus.
  QPoint menuPlace() const;
  QString statusText() const;
  QString noticeText() const;
  /// Shows what the thread waits for in place of the notice, until it is told an empty text.
  void tellWait(const std::string& wait);
  /// Whether the thread has refused what was typed since this was last asked.
  bool takeRefusal() { return std::exchange(refused_, false); }
  /// A message has come between the clerk and the window: once it is gone, the focused text is selected, so that a
  /// correction replaces it.
  void selectAfterMessage() { selectsText_ = true; }

 protected:
  bool event(QEvent* event) override;

 private:
  QLayout* makeStatusBar();
  void showState();
  void showControl(const Control& control, bool lineVisible);
  void showFocus();
  void fitContents();
  QString noticeShown() const;

  std::shared_ptr<const WindowState> state_;
  Link link_;
  std::map<int, ControlView*> views_;
  QScrollArea* area_;  // scrolls only on a screen that is too small
  QLabel* notice_;
  QLabel* status_;
  bool resizable_;
  int focus_ = -1;
  long refusals_ = 0;
  bool refused_ = false;
  std::string refusal_;  // the notice of the refusal that stands
  bool isRefusalAnswered_ = false;
  bool selectsText_ = false;
};

}  // namespace qarn1
