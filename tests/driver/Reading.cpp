/*
 * Turns a live widget into a plain record of what the user sees: its text, choices, rows and
 * state, and what is cut off or out of sight. read finds out the kind of widget by casting, takes
 * lists, tabs and choosers apart separately and leaves the rest to textOf. Cut text is found by
 * measuring with the widget's own font and style, adding the margins that Qt adds when it draws.
 * unfoldedRows gives the one row order that the list functions here and the clicks of WindowDriver
 * share, so their row numbers agree.
 */
#include "tests/driver/Reading.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTabBar>

#include "platform/qt/Buttons.h"
#include "platform/qt/Choosers.h"
#include "platform/qt/Containers.h"
#include "platform/qt/Displays.h"
#include "platform/qt/Editors.h"
#include "platform/qt/ListView.h"
#include "platform/qt/PaperView.h"

namespace qarn1 {
namespace {

/// The room for text inside an entry, as QLineEdit lays it out.
int textRoom(const QLineEdit& edit) {
  // Asks the style with the same kind of option that QLineEdit fills in, so that the rectangle is
  // the one it draws into. A contents width of 100 without text margins leaves 96 for the text.
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  constexpr int kHorizontalMargin = 2;  // QLineEdit's own, on each side
  return contents.marginsRemoved(edit.textMargins()).width() - 2 * kHorizontalMargin;
}

/// Headings and cells that their column, or the list's visible width, cuts.
void readCutCells(const RowsView& list, ShownControl& shown) {
  // Goes by shown.headings, which readList must have filled before.
  const QHeaderView& header = *list.header();
  const int room = list.viewport()->width();
  // The item delegate keeps the focus frame's margin and one pixel more on either side of the
  // text.
  const int cellMargin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  const int headingMargin = 2 * list.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  for (int column = 0; column < std::ssize(shown.headings); ++column) {
    if (header.isSectionHidden(column)) continue;
    const int start = header.sectionViewportPosition(column);
    // What counts is the part inside the viewport: a column 80 wide that starts at 150 in a
    // viewport of 200 has 50 left. A column wholly beyond the right edge gets a negative width, so
    // its heading counts as cut.
    const int width = std::min(header.sectionSize(column), room - start);
    const QString heading = QString::fromStdString(shown.headings[column]);
    if (header.fontMetrics().horizontalAdvance(heading) + headingMargin > width)
      shown.cut.push_back(shown.headings[column]);
    for (const QModelIndex& row : unfoldedRows(list)) {
      const QModelIndex cell = row.siblingAtColumn(column);
      // As the list draws it: a number keeps two blanks from the next column.
      const bool isNumber = (cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight) != 0;
      const QString text = cell.data().toString() + (isNumber ? "  " : "");
      // Taken from the cell and not from the column, because a tree's indentation narrows its
      // first cell.
      const int cellWidth = std::min(list.visualRect(cell).width(), room - start);
      if (!text.trimmed().isEmpty() && list.fontMetrics().horizontalAdvance(text) + cellMargin > cellWidth) {
        shown.cut.push_back(text.trimmed().toStdString());
      }
    }
  }
}

/// Whether a label, display or entry cuts its text.
bool cutsText(QWidget* widget, const QString& text) {
  if (text.isEmpty() || !widget->isVisible()) return false;
  // The ampersand of a mnemonic is not drawn, so "&Save" is measured as "Save".
  const int needed = widget->fontMetrics().horizontalAdvance(QString(text).remove('&'));
  if (const auto* edit = qobject_cast<QLineEdit*>(widget)) return needed > textRoom(*edit);
  // A label that wraps its words is not measured, since one line's width says nothing about it.
  if (const auto* label = qobject_cast<QLabel*>(widget))
    return !label->wordWrap() && needed > label->contentsRect().width();
  return false;
}

/// Rows that lie, wholly or in part, outside the list's visible height.
void readUnseenRows(const RowsView& list, ShownControl& shown) {
  // QRect's bottom is its last pixel: in a viewport 100 high it is 99, so a row from 90 to 109 is
  // reported although half of it shows.
  const QRect room = list.viewport()->rect();
  for (const QModelIndex& row : unfoldedRows(list)) {
    const QRect place = list.visualRect(row);
    if (place.top() < room.top() || place.bottom() > room.bottom())
      shown.unseen.push_back(row.data().toString().toStdString());
  }
}

// rows, marks, levels and colours get one entry for each unfolded row, so the same place in each
// means the same row. Contents are read from a hidden list too.
void readList(const RowsView& list, ShownControl& shown) {
  const ListModel& model = list.rows();
  const int columns = model.columnCount({});
  const auto side = [](int alignment) { return (alignment & Qt::AlignRight) != 0 ? "right" : "left"; };
  for (int column = 0; column < columns; ++column) {
    shown.headings.push_back(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    // The cells' side comes first, then the heading's: "right/left" is a column of right-aligned
    // cells under a left-aligned heading.
    shown.alignments.push_back(std::string(side(static_cast<int>(model.cellAlignment(column)))) + "/" +
                               side(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt()));
  }
  for (const QModelIndex& row : unfoldedRows(list)) {
    Texts& cells = shown.rows.emplace_back();
    for (int column = 0; column < columns; ++column) {
      cells.push_back(row.siblingAtColumn(column).data().toString().toStdString());
    }
    shown.marks.push_back(row.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    shown.levels.push_back(model.depthOf(ListModel::numberOf(row)) + 1);
    // numberOf gives the row's place in the model, which differs from its place on screen once
    // rows above it are folded away.
    shown.colours.push_back(model.rows()[ListModel::numberOf(row)].colours);
    // Counted from 1, as the row has just been appended. If several rows are selected, the last
    // one stays.
    if (list.selectionModel()->isSelected(row)) shown.index = static_cast<int>(shown.rows.size());
  }
  // The measuring below needs a list that is laid out on screen.
  if (!list.isVisible()) return;
  readCutCells(list, shown);
  readUnseenRows(list, shown);
}

/// False for a widget that offers no choices.
bool readChoices(QWidget* widget, ShownControl& shown) {
  if (const auto* dropList = dynamic_cast<DropListView*>(widget)) {
    for (int each = 0; each < dropList->count(); ++each)
      shown.choices.push_back(dropList->itemText(each).toStdString());
    // Qt's -1 for no current item becomes 0, which the end of this method takes as no choice.
    shown.index = dropList->currentIndex() + 1;
    // Kept when no item is chosen; otherwise the chosen item's text replaces it below.
    shown.text = dropList->shownText().toStdString();
  } else if (const auto* option = dynamic_cast<OptionView*>(widget)) {
    for (const RadioView* radio : option->radios()) {
      shown.choices.push_back(radio->text().toStdString());
      if (radio->isChecked()) shown.index = static_cast<int>(shown.choices.size());
    }
  } else if (const auto* sheet = dynamic_cast<SheetView*>(widget)) {
    const QTabBar& bar = sheet->bar();
    for (int each = 0; each < bar.count(); ++each) shown.choices.push_back(bar.tabText(each).toStdString());
    shown.index = bar.currentIndex() + 1;
  } else {
    return false;
  }
  if (shown.index > 0) shown.text = shown.choices[shown.index - 1];
  return true;
}

QString textOf(QWidget* widget) {
  if (const auto* image = dynamic_cast<ImageView*>(widget)) return QString::fromStdString(image->shownFile());
  if (const auto* paper = dynamic_cast<PaperView*>(widget)) return QString::fromStdString(paper->shownText());
  if (const auto* calendar = qobject_cast<QCalendarWidget*>(widget)) {
    return calendar->selectedDate().toString(Qt::ISODate);
  }
  if (const auto* progress = qobject_cast<QProgressBar*>(widget)) return QString::number(progress->value());
  if (const auto* textBox = qobject_cast<QPlainTextEdit*>(widget)) return textBox->toPlainText();
  if (const auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  // Labels, buttons and line entries carry this property; a widget without it gives empty text.
  return widget->property("text").toString();
}

}  // namespace

std::string nameOf(int id, const ControlView& view) {
  // A view also stands for its control's prompt, under another id. The upper case lets names be
  // compared whatever case they are asked in.
  return upper(id == view.control().id ? view.control().name : view.control().promptName);
}

ShownControl read(int id, ControlView& view) {
  QWidget* widget = view.widget();
  ShownControl shown;
  shown.name = nameOf(id, view);
  shown.kind = id == view.control().id ? view.control().kind : ControlKind::Prompt;
  shown.visible = widget->isVisible();
  shown.enabled = widget->isEnabled();
  shown.readOnly = widget->property("readOnly").toBool();
  if (const auto* button = qobject_cast<QAbstractButton*>(widget)) shown.checked = button->isChecked();

  if (const auto* list = dynamic_cast<ListView*>(widget)) {
    readList(list->rowsView(), shown);
  } else if (const auto* tab = dynamic_cast<TabView*>(widget)) {
    shown.text = tab->bar().tabText(tab->index()).toStdString();
    // A page that is not in front is hidden while its tab can still be seen and clicked, so the
    // tab decides.
    shown.visible = tab->bar().isVisible() && tab->bar().isTabVisible(tab->index());
  } else if (!readChoices(widget, shown)) {
    const QString text = textOf(widget);
    shown.text = text.toStdString();
    if (cutsText(widget, text)) shown.cut.push_back(shown.text);
  }
  return shown;
}

std::vector<QModelIndex> unfoldedRows(const RowsView& list) {
  std::vector<QModelIndex> rows;
  // indexBelow steps over the children of folded rows but not over rows that are scrolled out of
  // view.
  for (QModelIndex row = list.rows().indexOf(0); row.isValid(); row = list.indexBelow(row)) rows.push_back(row);
  return rows;
}

}  // namespace qarn1
