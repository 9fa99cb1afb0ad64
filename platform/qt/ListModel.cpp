/*
 * Presents a flat vector of rows to Qt's views as a table or, by the rows' levels, as a tree.
 * setRows swaps in the shared vector and has link derive parents and children from the levels.
 * Each index carries its row's number as internal id, which leads parent and data back to the same
 * row. nodes_ runs parallel to rows_, so the two must change together.
 */
#include "platform/qt/ListModel.h"

#include <QBrush>
#include <algorithm>

#include "platform/qt/ControlView.h"

namespace qarn1 {
namespace {

QVariant brushOf(Colour colour) { return colour == kNoColour ? QVariant() : QVariant(QBrush(toColor(colour))); }

}  // namespace

// Red sits in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
QColor toColor(Colour colour) { return {colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff}; }

ListModel::ListModel(const Control& list, QObject* parent)
    : QAbstractItemModel(parent), list_(list), rows_(std::make_shared<std::vector<ListRow>>()) {
  for (const Column& each : list.columns) {
    alignments_.push_back(cellAlignmentOf(each));
    headingAlignments_.push_back(headingAlignmentOf(each));
  }
}

void ListModel::setRows(Rows rows) {
  if (!rows) rows = std::make_shared<std::vector<ListRow>>();
  // The comparison covers the count too, so nodes_ still fits the new rows. No signal goes out on
  // this path: the views keep their indexes, and the model does not tell them that cells have
  // changed.
  if (std::ranges::equal(*rows, *rows_, {}, &ListRow::level, &ListRow::level)) {
    rows_ = std::move(rows);
    return;
  }
  beginResetModel();
  rows_ = std::move(rows);
  link();
  endResetModel();
}

void ListModel::link() {
  nodes_.assign(rows_->size(), {});
  roots_.clear();
  for (int number = 0; number < std::ssize(nodes_); ++number) {
    // Climbs from the row before until a lower level turns up. With levels 0, 1, 2, 1 the last row
    // tries row 2, then row 1, and ends below row 0. Outside a tree the search starts at -1, so
    // every row is a root.
    int above = list_.listStyle == ListStyle::Tree ? number - 1 : -1;
    while (above >= 0 && rows()[above].level >= rows()[number].level) above = nodes_[above].parent;
    std::vector<int>& siblings = above < 0 ? roots_ : nodes_[above].children;
    nodes_[number] = {above, static_cast<int>(siblings.size()), above < 0 ? 0 : nodes_[above].depth + 1, {}};
    siblings.push_back(number);
  }
}

QModelIndex ListModel::indexOf(int number) const {
  if (number < 0 || number >= std::ssize(nodes_)) return {};
  return createIndex(nodes_[number].place, 0, static_cast<quintptr>(number));
}

const std::vector<int>& ListModel::childrenOf(const QModelIndex& parent) const {
  return parent.isValid() ? nodes_[numberOf(parent)].children : roots_;
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
  // hasIndex checks against rowCount and columnCount, which keeps the lookup below in range.
  if (!hasIndex(row, column, parent)) return {};
  return createIndex(row, column, static_cast<quintptr>(childrenOf(parent)[row]));
}

QModelIndex ListModel::parent(const QModelIndex& child) const {
  return child.isValid() ? indexOf(nodes_[numberOf(child)].parent) : QModelIndex();
}

int ListModel::rowCount(const QModelIndex& parent) const {
  return parent.column() > 0 ? 0 : static_cast<int>(childrenOf(parent).size());
}

int ListModel::columnCount(const QModelIndex&) const { return static_cast<int>(list_.columns.size()); }

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const ListRow& row = rows()[numberOf(index)];
  switch (role) {
    case Qt::DisplayRole:
      return index.column() < std::ssize(row.cells) ? QString::fromStdString(row.cells[index.column()]) : QString();
    case Qt::TextAlignmentRole:
      return static_cast<int>(alignments_[index.column()]);
    case Qt::CheckStateRole:
      if (list_.listStyle != ListStyle::Marks || index.column() != 0) return {};
      return row.marked ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole:
      return brushOf(row.colours.text);
    case Qt::BackgroundRole:
      return brushOf(row.colours.background);
    default:
      return {};
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation, int role) const {
  if (role == Qt::DisplayRole) return QString::fromStdString(list_.columns[section].heading);
  if (role == Qt::TextAlignmentRole) return static_cast<int>(headingAlignments_[section]);
  return {};
}

}  // namespace qarn1
