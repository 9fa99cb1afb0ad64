#pragma once

#include <functional>
#include <vector>

#include "platform/classes/ListController.h"

namespace qarn1 {

/// A list or tree over rows that its owner holds in memory.
class QueueList : public ListController {
 public:
  explicit QueueList(LiveControl& control) : control_(control) {}

  /// A row of what the fields of the list's columns hold now.
  ListRow rowFromFields() const;
  /// Replaces the rows. The highlight keeps its place, as far as there is one.
  void show(std::vector<ListRow> rows);
  const std::vector<ListRow>& rows() const;
  /// The highlighted row, from 0; -1 when the list is empty.
  int current() const;
  /// Moves the highlight, opening a tree's rows above it.
  void highlight(int row);

  // What the user did, each with the row's number.
  QueueList& onNewSelection(std::function<void(int)> action);
  /// Enter or a double click.
  QueueList& onActivated(std::function<void(int)> action);
  /// The row's mark has just been turned over.
  QueueList& onMarked(std::function<void(int)> action);

  LiveControl& control() override { return control_; }
  void open() override {}
  void Reset() override {}
  void UpdateBuffer() override {}
  bool TakeEvent(const Input& input) override;

 private:
  LiveControl& control_;
  std::function<void(int)> newSelection_;
  std::function<void(int)> activated_;
  std::function<void(int)> marked_;
};

/// The texts of a list's columns for what their fields hold now.
std::vector<std::string> cellsOf(const Control& list);

}  // namespace qarn1
