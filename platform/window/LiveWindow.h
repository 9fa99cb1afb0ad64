#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window/LiveControl.h"

namespace qarn1 {

/// A window's controls while it is open, in window order, with the focus.
class LiveWindow {
 public:
  LiveWindow(std::string label, Window structure);
  ~LiveWindow();
  LiveWindow(const LiveWindow&) = delete;
  LiveWindow& operator=(const LiveWindow&) = delete;

  /// Names compare without regard to case.
  LiveControl* find(std::string_view name) const;
  LiveControl* byId(int id) const;
  /// The control that takes `field` from the user, or else the one that displays it.
  LiveControl* controlOf(const Field& field) const;
  const std::vector<LiveControl*>& inOrder() const { return order_; }
  /// The entries and buttons that control security covers, as it spells them.
  std::vector<std::string> securedNames() const;

  LiveControl* focus() const { return focus_; }
  /// Brings the control's tab to the front. A control that cannot take the focus passes it on to the next.
  void setFocus(LiveControl& control);
  /// The tab stop after `from` (the first when null), or before it.
  LiveControl* nextStop(const LiveControl* from, bool backwards = false) const;
  /// The "..." or calendar button on the control's line, which helps to fill it; null when it has none.
  LiveControl* assistantOf(const LiveControl& control) const;
  /// What Alt with that letter means, in window order from the focus on.
  std::vector<LiveControl*> withMnemonic(std::string_view letter) const;

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  void setStatus(std::string status) { status_ = std::move(status); }
  /// Shown in the status bar until the next input.
  void setNotice(std::string notice) {
    notice_ = std::move(notice);
    outcome_.clear();
  }
  /// What a run did: shown in the status bar until a value in the window changes, a notice takes its place or
  /// another outcome is told. Keys typed ahead that only move the cursor leave it in sight.
  void setOutcome(std::string outcome) {
    outcome_ = std::move(outcome);
    outcomeValues_.clear();
  }
  /// What was typed has been refused: the keys typed after it go, and the focused control's text is selected.
  void tellRefusal() { ++refusals_; }
  /// For a form that writes: whether it holds changes that closing it would lose.
  void setChanges(bool guards, bool holds) {
    guardsChanges_ = guards;
    holdsChanges_ = holds;
  }
  const std::optional<Placement>& placement() const { return placement_; }
  void remember(Placement placement) { remembered_ = placement; }

  /// Shows the fields as they are now, without waiting.
  void display();
  /// Shows the fields as they are now, and waits for the user. What was typed is then in its control.
  Input wait();
  /// The next input that is there already, for a window without entries.
  std::optional<Input> poll();
  /// Takes the window off the screen.
  void close();

 private:
  LiveControl& add(Control& control, LiveControl* parent);
  bool isStop(const LiveControl& control) const;
  LiveControl* stopFor(LiveControl& control) const;
  void arrange();
  void update();

  int id_;
  std::string label_;
  std::string title_;
  std::string status_;
  std::string notice_;
  std::string outcome_;
  std::vector<std::pair<std::string, int>> outcomeValues_;  // the controls' texts and values when it was first shown
  std::shared_ptr<Control> body_;
  std::vector<std::string> givenOrder_;
  std::vector<std::string> securedList_;
  bool maximized_;
  std::vector<std::unique_ptr<LiveControl>> controls_;
  std::vector<LiveControl*> order_;
  LiveControl* focus_ = nullptr;
  std::optional<Placement> remembered_;
  std::optional<Placement> placement_;
  bool shown_ = false;
  bool guardsChanges_ = false;
  bool holdsChanges_ = false;
  long refusals_ = 0;
};

}  // namespace qarn1
