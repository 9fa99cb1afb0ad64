#include "tests/driver/Reading.h"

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

void readList(const RowsView& list, ShownControl& shown) {
  const ListModel& model = list.rows();
  const int columns = model.columnCount({});
  for (int column = 0; column < columns; ++column) {
    shown.headings.push_back(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
  }
  for (const QModelIndex& row : unfoldedRows(list)) {
    Texts& cells = shown.rows.emplace_back();
    for (int column = 0; column < columns; ++column) {
      cells.push_back(row.siblingAtColumn(column).data().toString().toStdString());
    }
    shown.marks.push_back(row.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    shown.levels.push_back(model.depthOf(ListModel::numberOf(row)) + 1);
    shown.colours.push_back(model.rows()[ListModel::numberOf(row)].colours);
    if (list.selectionModel()->isSelected(row)) shown.index = static_cast<int>(shown.rows.size());
  }
}

/// False for a widget that offers no choices.
bool readChoices(QWidget* widget, ShownControl& shown) {
  if (const auto* dropList = dynamic_cast<DropListView*>(widget)) {
    for (int each = 0; each < dropList->count(); ++each)
      shown.choices.push_back(dropList->itemText(each).toStdString());
    shown.index = dropList->currentIndex() + 1;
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
  return widget->property("text").toString();
}

}  // namespace

std::string nameOf(int id, const ControlView& view) {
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
    shown.visible = tab->bar().isVisible() && tab->bar().isTabVisible(tab->index());
  } else if (!readChoices(widget, shown)) {
    shown.text = textOf(widget).toStdString();
  }
  return shown;
}

std::vector<QModelIndex> unfoldedRows(const RowsView& list) {
  std::vector<QModelIndex> rows;
  for (QModelIndex row = list.rows().indexOf(0); row.isValid(); row = list.indexBelow(row)) rows.push_back(row);
  return rows;
}

}  // namespace qarn1
