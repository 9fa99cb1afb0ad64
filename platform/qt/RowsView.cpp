/*
 * Draws a list or tree from the rows of a ListState and keeps scrolling, highlight and column
 * widths in step with it. apply hands changed rows to the model, opens or closes tree branches,
 * measures the cells for the header and only then restores or moves the highlight, because
 * replacing rows may disturb it. The size methods work from the same fixed row height that the
 * delegate gives Qt, so the reckoned page matches what is drawn. Painting adds the rows' own
 * colours and the lines of the tree.
 */
#include "platform/qt/RowsView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/qt/ControlView.h"
#include "platform/values/Text.h"

namespace qarn1 {
namespace {

constexpr int kWidestCell = 55;     // characters
// Measuring text is slow compared with counting its characters, so long lists rely on the estimate
// in measureCells.
constexpr int kRowsMeasured = 200;  // beyond them, only the cells that are longer than any before
/// In characters. The rows of a tree make up for just so many, to keep their figures in one column.
constexpr int kTreeIndentation = 5;
constexpr int kMarkWidth = 22;

/// Cells of one height, on one line, without a focus frame of their own.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(RowsView* view) : QStyledItemDelegate(view), view_(view) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The height must agree with rowHeight(), on which pageSize and sizeFor count.
    return {QStyledItemDelegate::sizeHint(option, index).width(), view_->rowHeight()};
  }
  QString displayText(const QVariant& value, const QLocale&) const override {
    // Keeps a cell on one line: "a\r\nb" shows as "a b".
    return value.toString().remove('\r').replace('\n', ' ');
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The highlight of the whole row shows where the user is, so single cells show neither focus
    // nor hover.
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    // A number must not run into the text of the next column.
    if (option->displayAlignment.testFlag(Qt::AlignRight)) option->text += "  ";
  }

 private:
  RowsView* view_;
};

}  // namespace

// list_ is a reference, so the control must outlive this view.
RowsView::RowsView(const Control& list) : list_(list), model_(new ListModel(list, this)) {
  if (isTree()) {
    // The fixed font keeps characters in line across rows, at the size of the usual font. It is
    // set before the header is made, as the header takes its metrics.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSizeF(font().pointSizeF());
    setFont(fixed);
    setIndentation(fontMetrics().horizontalAdvance(QString(kTreeIndentation, ' ')));
  }
  header_ = new ListHeader(list, fontMetrics());
  setHeader(header_);
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  // Also true for a list without columns, as all_of holds for an empty range.
  setHeaderHidden(std::ranges::all_of(list.columns, [](const Column& each) { return isBlank(each.heading); }));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setRootIsDecorated(isTree());
  setAlternatingRowColors(!isTree());
  setUniformRowHeights(true);
  // Otherwise Qt would scroll to the current row whenever it changes, and apply could not decide
  // where it is to be seen.
  setAutoScroll(false);
  setHorizontalScrollMode(ScrollPerPixel);
}

void RowsView::apply(const ListState& state, ScrollHint hint) {
  // Both are read before showRows, which may lose them with the old rows.
  const int before = currentRow();
  const int scrolled = verticalScrollBar()->value();
  setVerticalScrollBarPolicy(state.paged ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  if (state.rows != shown_) {
    shown_ = state.rows;
    showRows();
  }
  // When the highlight is already right, the view stays where the user has scrolled it.
  if (state.current == currentRow()) return;

  const QModelIndex current = model_->indexOf(state.current);
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (state.paged) return;
  // The scroll bar's range and the row positions are those of the old layout until the pending one
  // is carried out.
  executeDelayedItemsLayout();
  // The same row number as before means that only the rows were renewed: the old position comes
  // back, and the row is scrolled to only if it would be out of sight.
  if (state.current == before) verticalScrollBar()->setValue(scrolled);
  // scrollTo may also move sideways, which a change of row should not do.
  const int sideways = horizontalScrollBar()->value();
  scrollTo(current, state.current == before ? EnsureVisible : hint);
  horizontalScrollBar()->setValue(sideways);
}

void RowsView::showRows() {
  model_->setRows(shown_);
  if (isTree()) {
    scheduleDelayedItemsLayout();  // so that the tree is laid out once, and not for every row that opens
    for (int number = 0; const ListRow& row : model_->rows()) {
      const QModelIndex index = model_->indexOf(number++);
      // Only branches whose state differs are touched.
      if (model_->hasChildren(index) && isExpanded(index) != row.expanded) setExpanded(index, row.expanded);
    }
  }
  measureCells();
  // Fitting comes after measuring, since it shares out the width by the needs just reported.
  header_->fit(viewport()->width());
  viewport()->update();
}

void RowsView::measureCells() {
  const QFontMetrics metrics = fontMetrics();
  const int limit = isTree() ? QWIDGETSIZE_MAX : textWidth(metrics, kWidestCell);
  const int characterWidth = metrics.averageCharWidth();
  for (int column = 0; column < std::ssize(list_.columns); ++column) {
    std::ptrdiff_t longest = 0;
    for (int number = 0; number < std::ssize(model_->rows()); ++number) {
      const std::vector<std::string>& cells = model_->rows()[number].cells;
      if (column >= std::ssize(cells)) continue;
      int indent = 0;
      // A tree indents even its top rows by one step: at depth 2 with steps of 35 pixels, the text
      // starts at 105.
      if (column == 0 && isTree()) indent = (model_->depthOf(number) + 1) * indentation();
      if (column == 0 && list_.listStyle == ListStyle::Marks) indent = kMarkWidth;
      const std::ptrdiff_t estimate = indent + std::ssize(cells[column]) * characterWidth;
      // With characters of 7 pixels and a longest estimate of 70, a nine-character cell beyond the
      // first 200 rows (63) is skipped, while one of twelve (84) is measured.
      if (number >= kRowsMeasured && estimate <= longest) continue;
      longest = std::max(longest, estimate);
      // The limit cuts the text's width but not the indent. For trees it is so large that cells
      // count in full.
      header_->need(column, indent + std::min(limit, metrics.horizontalAdvance(QString::fromStdString(cells[column]))));
    }
  }
}

int RowsView::rowHeight() const { return fontMetrics().height() + (isTree() ? 4 : 6); }

int RowsView::headerHeight() const { return isHeaderHidden() ? 0 : header_->sizeHint().height(); }

int RowsView::pageSize() const {
  // Reckoned, because the scroll bar itself comes and goes only after the next round of events.
  const int bar = header_->length() > width() ? horizontalScrollBar()->sizeHint().height() : 0;
  // Part of a row does not count: with a height of 200, a header of 24, no bar and rows of 20, 176
  // / 20 gives 8. The result is at least 1, even when there is no room.
  return std::max(1, (height() - headerHeight() - bar) / rowHeight());
}

QSize RowsView::sizeFor(int rowCount) const {
  return {header_->preferredLength(), headerHeight() + rowCount * rowHeight()};
}

int RowsView::rowAfterKey(int key) {
  static constexpr std::pair<int, CursorAction> kMoves[] = {
      {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},         {Qt::Key_Home, MoveHome},
      {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown}, {Qt::Key_End, MoveEnd}};
  for (const auto& [moveKey, move] : kMoves) {
    // moveCursor only works out the target; the highlight itself stays until a scene moves it.
    if (key == moveKey) return ListModel::numberOf(moveCursor(move, Qt::NoModifier));
  }
  return -1;
}

bool RowsView::isOnFoldingBox(const QPoint& point) const {
  const QModelIndex index = indexAt(point);
  if (!index.isValid() || !model_->hasChildren(index)) return false;
  const int textStart = visualRect(index).left();
  // The box lies in the last step before the text: with the text at 70 and steps of 35, x from 35
  // to 69 counts. Further left are only the lines of the rows above it in the tree.
  return point.x() < textStart && point.x() >= textStart - indentation();
}

void RowsView::resizeEvent(QResizeEvent* event) {
  header_->fit(viewport()->width());
  QTreeView::resizeEvent(event);
}

// Qt would highlight the first row of a list that has no highlight; only a scene does that.
void RowsView::focusInEvent(QFocusEvent*) {
  viewport()->update();
  parentWidget()->update();  // whose frame shows the focus
}

void RowsView::focusOutEvent(QFocusEvent*) {
  viewport()->update();
  parentWidget()->update();
}

void RowsView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem row = option;
  // Asks for the focus within this window, so the strong highlight stays when another window
  // becomes active.
  if (window()->focusWidget() != this) {
    row.palette.setColor(QPalette::Highlight, QColor(0xb9, 0xd3, 0xee));
    row.palette.setColor(QPalette::HighlightedText, Qt::black);
  }
  const RowColours& colours = model_->rows()[ListModel::numberOf(index)].colours;
  // A row's own colours come after the paler highlight and override it, with or without the focus.
  if (colours.selectedBackground != kNoColour) {
    row.palette.setColor(QPalette::Highlight, toColor(colours.selectedBackground));
    row.palette.setColor(QPalette::HighlightedText, palette().color(QPalette::HighlightedText));
  }
  if (colours.selectedText != kNoColour) row.palette.setColor(QPalette::HighlightedText, toColor(colours.selectedText));
  QTreeView::drawRow(painter, row, index);
}

void RowsView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  if (!isTree()) return;
  const auto hasNext = [](const QModelIndex& row) { return row.siblingAtRow(row.row() + 1).isValid(); };
  // The joint is the middle of the last indentation step, where this row's lines and its folding
  // box meet.
  const QPoint joint(rect.right() - indentation() / 2, rect.center().y());
  painter->save();
  // Covers whatever row background lies behind the lines, so the highlight begins at the text.
  painter->fillRect(rect, palette().base());
  painter->setPen(palette().color(QPalette::Mid));
  painter->drawLine(joint, QPoint(rect.right(), joint.y()));
  // The line starts at the joint for the very first row, which has nothing above it, and ends
  // there for a row without a next sibling.
  painter->drawLine(joint.x(), ListModel::numberOf(index) == 0 ? joint.y() : rect.top(), joint.x(),
                    hasNext(index) ? rect.bottom() : joint.y());
  int x = joint.x();
  // Each ancestor is one step further left. Its line runs through this row only if a later sibling
  // of that ancestor is still to come below.
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
    x -= indentation();
    if (hasNext(above)) painter->drawLine(x, rect.top(), x, rect.bottom());
  }
  if (model_->hasChildren(index)) {
    painter->setBrush(palette().base());
    painter->drawRect(joint.x() - 4, joint.y() - 4, 8, 8);
    painter->setPen(palette().color(QPalette::Text));
    painter->drawLine(joint - QPoint(2, 0), joint + QPoint(2, 0));
    // The second stroke turns the minus of an open row into the plus of a closed one.
    if (!isExpanded(index)) painter->drawLine(joint - QPoint(0, 2), joint + QPoint(0, 2));
  }
  painter->restore();
}

}  // namespace qarn1
