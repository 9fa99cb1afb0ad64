#pragma once

#include <QHeaderView>
#include <utility>
#include <vector>

#include "platform/window/Control.h"

namespace qarn1 {

/// A list's headings, on two levels where columns are grouped. It also decides how wide the columns are, until the
/// user resizes one.
class ListHeader : public QHeaderView {
 public:
  ListHeader(const Control& list, const QFontMetrics& cellMetrics);

  /// Makes room for a cell. Columns never narrow again, so that paging does not make them dance.
  void need(int column, int width);
  /// Shares out the list's width.
  void fit(int room);
  int preferredLength() const;
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int column) const override;
  void initStyleOptionForIndex(QStyleOptionHeader* option, int column) const override;

 private:
  struct Width {
    int needed;    // by its heading and the cells seen so far
    int wanted;    // by its picture too
    int reckoned;  // by its heading and its picture alone
    bool isText;
  };

  /// The first and last of the neighbours that share the column's group.
  std::pair<int, int> groupOf(int column) const;

  const std::vector<Column>& columns_;
  std::vector<Width> widths_;
  bool fitting_ = false;
  bool resizedByUser_ = false;
};

}  // namespace qarn1
