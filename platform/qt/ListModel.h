#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <memory>
#include <vector>

#include "platform/window/Scene.h"

namespace qarn1 {

QColor toColor(Colour colour);

/// A list's rows as Qt's views want them. A row's number is its place in the flat vector, also in a tree.
class ListModel : public QAbstractItemModel {
 public:
  using Rows = std::shared_ptr<const std::vector<ListRow>>;

  ListModel(const Control& list, QObject* parent);

  /// Rows of the same shape as the last ones leave the views' scrolling and folding as they are.
  void setRows(Rows rows);
  const std::vector<ListRow>& rows() const { return *rows_; }
  QModelIndex indexOf(int number) const;
  /// -1 for an index that is no row.
  static int numberOf(const QModelIndex& index) { return index.isValid() ? static_cast<int>(index.internalId()) : -1; }
  int depthOf(int number) const { return nodes_[number].depth; }

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  Qt::Alignment cellAlignment(int column) const { return alignments_[column]; }
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Node {
    int parent = -1;
    int place = 0;  // among its parent's children
    int depth = 0;
    std::vector<int> children;
  };

  const std::vector<int>& childrenOf(const QModelIndex& parent) const;
  void link();

  const Control& list_;
  std::vector<Qt::Alignment> alignments_;
  std::vector<Qt::Alignment> headingAlignments_;
  Rows rows_;
  std::vector<Node> nodes_;
  std::vector<int> roots_;
};

}  // namespace qarn1
