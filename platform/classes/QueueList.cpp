/*
 * Keeps the rows of a list or tree as a shared, constant vector in the control's state. A change
 * is made in a copy, which show puts in place of the old vector, so whoever still holds the old
 * one sees it unchanged. TakeEvent finds the row that an input means, updates the highlight or a
 * flag, and then calls the owner's action.
 */
#include "platform/classes/QueueList.h"

#include <algorithm>

#include "platform/window/LiveControl.h"

namespace qarn1 {

std::vector<std::string> cellsOf(const Control& list) {
  std::vector<std::string> cells;
  cells.reserve(list.columns.size());
  for (const Column& column : list.columns) cells.push_back(Picture(column.picture).format(*column.field));
  return cells;
}

ListRow QueueList::rowFromFields() const {
  ListRow row;
  row.cells = cellsOf(control_.description());
  return row;
}

void QueueList::show(std::vector<ListRow> rows) {
  ListState& list = control_.list();
  // The lower bound comes first, so that an empty list ends at -1: place 5 becomes 2 with three
  // rows and -1 with none. It must also precede the move, which empties rows.
  list.current = std::min(std::max(list.current, 0), static_cast<int>(rows.size()) - 1);
  list.rows = std::make_shared<const std::vector<ListRow>>(std::move(rows));
}

const std::vector<ListRow>& QueueList::rows() const { return *control_.list().rows; }
int QueueList::current() const { return control_.list().current; }

void QueueList::highlight(int row) {
  if (row < 0 || row >= std::ssize(rows())) return;
  control_.list().current = row;

  // Walking up, each row of a lower level than the last one found is the next ancestor. With
  // levels 1, 2, 2, 3 and the last row wanted, row 2 is its parent, row 1 is passed over, and row
  // 0 comes next.
  std::vector<int> folded;
  int level = rows()[row].level;
  for (int above = row - 1; above >= 0; --above) {
    if (rows()[above].level >= level) continue;
    level = rows()[above].level;
    if (!rows()[above].expanded) folded.push_back(above);
  }
  if (folded.empty()) return;
  std::vector<ListRow> opened = rows();
  for (const int ancestor : folded) opened[ancestor].expanded = true;
  show(std::move(opened));
}

QueueList& QueueList::onNewSelection(std::function<void(int)> action) {
  newSelection_ = std::move(action);
  return *this;
}

QueueList& QueueList::onActivated(std::function<void(int)> action) {
  activated_ = std::move(action);
  return *this;
}

QueueList& QueueList::onMarked(std::function<void(int)> action) {
  marked_ = std::move(action);
  return *this;
}

bool QueueList::TakeEvent(const Input& input) {
  // A key carries no row of its own and means the highlighted one. In an empty list that is -1,
  // which the next check turns away.
  const int row = input.kind == Input::Kind::Key ? current() : input.index;
  if (row < 0 || row >= std::ssize(rows())) return false;

  const auto turnOver = [&](bool ListRow::*flag) {
    std::vector<ListRow> changed = rows();
    changed[row].*flag = !(changed[row].*flag);
    show(std::move(changed));
  };
  // Moves the highlight before the action runs, so the action finds its row current. Without an
  // action the answer is false, though the highlight has moved.
  const auto tell = [&](const std::function<void(int)>& action) {
    control_.list().current = row;
    if (action) action(row);
    return static_cast<bool>(action);
  };

  switch (input.kind) {
    case Input::Kind::Key:
      return input.key == "Enter" && tell(activated_);
    case Input::Kind::DoubleClick:
      return tell(activated_);
    case Input::Kind::Choose:
      return tell(newSelection_);
    case Input::Kind::Mark:
      // Turned over first, so that the action already reads the new mark from rows().
      turnOver(&ListRow::marked);
      return tell(marked_);
    case Input::Kind::Fold:
      turnOver(&ListRow::expanded);
      return true;
    default:
      return false;
  }
}

}  // namespace qarn1
