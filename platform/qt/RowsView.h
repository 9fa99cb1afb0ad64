#pragma once

#include <QTreeView>

#include "platform/qt/ListHeader.h"
#include "platform/qt/ListModel.h"

namespace qarn1 {

/// Draws the rows of a list or tree under their headings. It takes no input but for scrolling: ListView does.
class RowsView : public QTreeView {
 public:
  explicit RowsView(const Control& list);

  /// `hint` says where a highlight that has moved is to be seen.
  void apply(const ListState& state, ScrollHint hint);
  const ListModel& rows() const { return *model_; }
  int currentRow() const { return ListModel::numberOf(currentIndex()); }

  int rowHeight() const;
  /// The whole rows that it has room for.
  int pageSize() const;
  QSize sizeFor(int rowCount) const;
  /// Where a cursor key leads from the highlighted row; -1 for any other key.
  int rowAfterKey(int key);
  /// Whether the point lies on the little box that opens or closes a row of a tree.
  bool isOnFoldingBox(const QPoint& point) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

 private:
  void showRows();
  void measureCells();
  int headerHeight() const;
  bool isTree() const { return list_.listStyle == ListStyle::Tree; }

  const Control& list_;
  ListModel* model_;
  ListHeader* header_;
  ListModel::Rows shown_;
};

}  // namespace qarn1
