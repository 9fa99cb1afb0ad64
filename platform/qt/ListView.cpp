/*
 * Shows a list or tree and turns the user's keys, clicks and wheel into inputs, without moving the
 * highlight or folding rows itself. What was sent takes effect when a later state comes in through
 * apply. Page size and thumb position go another way: they are kept here, requestReport announces
 * them, and takeReport hands them over one at a time. usersRow_ links the two directions, as it
 * tells apply whether a new highlight is the one that the user asked for.
 */
#include "platform/qt/ListView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

namespace qarn1 {
namespace {

constexpr int kBarRange = 1000;
constexpr int kUsualRows = 12;
constexpr int kUsualTreeRows = 18;
constexpr int kFewestRows = 3;
constexpr int kNarrowest = 36;  // characters
constexpr int kWidest = 150;

}  // namespace

ListView::ListView(const Control& control, Link link)
    : WidgetView(control, std::move(link)), rows_(new RowsView(control)), bar_(new QScrollBar(Qt::Vertical)) {
  setFrameShape(QFrame::StyledPanel);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(rows_);
  layout->addWidget(bar_);
  // The rows' own size hint must not count in the layout, since sizeHint works out the size of the
  // whole list.
  rows_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // Qt delivers a scroll area's mouse events to its viewport, so the filter has to sit there and
  // not on rows_.
  rows_->viewport()->installEventFilter(this);
  bar_->setPageStep(kBarRange / 8);
  bar_->setContextMenuPolicy(Qt::PreventContextMenu);
  bar_->installEventFilter(this);
  connect(bar_, &QScrollBar::actionTriggered, this, &ListView::takeBarAction);
}

void ListView::apply(const ControlState& state) {
  ControlView::apply(state);
  const ListState& list = state.list;
  paged_ = list.paged;
  bar_->setHidden(!paged_);
  // A row that the procedure finds in a tree goes to the top, so that what hangs from it is in sight too.
  const bool found = control().listStyle == ListStyle::Tree && list.current != usersRow_;
  rows_->apply(list, found ? RowsView::PositionAtTop : RowsView::EnsureVisible);
  if (list.current == usersRow_) usersRow_ = -1;
  // While the user holds the thumb, a state that comes in must not pull it away.
  if (!paged_ || bar_->isSliderDown()) return;
  bar_->setMaximum(list.atTop && list.atEnd ? 0 : kBarRange);
  // The two ends are kept for atTop and atEnd. A position of 0.0004 would round down to 0, but
  // becomes 1, so the bar still shows that there is something above.
  const int between = std::clamp(static_cast<int>(list.position * kBarRange), 1, kBarRange - 1);
  bar_->setValue(list.atTop ? 0 : list.atEnd ? kBarRange : between);
}

void ListView::takeFocus() { rows_->setFocus(); }

QPoint ListView::menuPlace() {
  // Without a highlighted row the rectangle is invalid and the base class chooses the place. A row
  // that is scrolled sideways may start at -200, which the clamp turns into 0.
  const QRect row = rows_->visualRect(rows_->currentIndex());
  if (!row.isValid()) return ControlView::menuPlace();
  const QRect shown = rows_->viewport()->rect();
  return rows_->viewport()->mapToGlobal(QPoint(std::clamp(row.left(), 0, shown.width() / 2), row.bottom() + 1));
}

/// The frame shows the focus as an entry's does, since a list may have no highlight, or rows of their own colours.
void ListView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!rows_->hasFocus()) return;
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.state |= QStyle::State_HasFocus;
  frame.lineWidth = frameWidth();
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
}

QSize ListView::sizeHint() const {
  const bool tree = control().listStyle == ListStyle::Tree;
  const int usualRows = tree ? kUsualTreeRows : kUsualRows;
  // Preferred sizes count rows and characters, not pixels, and 0 leaves the choice to this method.
  // A tree is then between 72 and 150 characters wide, any other list between 36 and 150.
  const QSize rows = rows_->sizeFor(control().preferredHeight > 0 ? control().preferredHeight : usualRows);
  const int narrowest = textWidth(fontMetrics(), tree ? 2 * kNarrowest : kNarrowest);
  const int room = control().preferredWidth > 0
                       ? textWidth(fontMetrics(), control().preferredWidth)
                       : std::clamp(rows.width(), narrowest, textWidth(fontMetrics(), kWidest));
  return {room + bar_->sizeHint().width() + 2 * frameWidth(), rows.height() + 2 * frameWidth()};
}

QSize ListView::minimumSizeHint() const {
  // A list that prefers fewer than three rows would otherwise get a minimum above its own size
  // hint.
  return sizeHint().boundedTo(
      {textWidth(fontMetrics(), kNarrowest / 2), rows_->sizeFor(kFewestRows).height() + 2 * frameWidth()});
}

std::optional<Input> ListView::takeReport() {
  if (!paged_ || !isVisible()) return std::nullopt;
  // The new size is stored in the same step, so each change is reported once. It goes before the
  // thumb, which stays in thumb_ for the next call.
  if (const int size = rows_->pageSize(); std::exchange(reportedPageSize_, size) != size) {
    return input(Input::Kind::PageSize, size);
  }
  if (!thumb_) return std::nullopt;
  Input drag = input(Input::Kind::ScrollTo);
  drag.position = *std::exchange(thumb_, std::nullopt);
  return drag;
}

bool ListView::takeKey(const Keystroke& key) {
  if (key.isCommand()) return false;
  if (control().listStyle == ListStyle::Tree && takeTreeKey(key)) return true;
  if (key.is(Qt::Key_Left) || key.is(Qt::Key_Right)) {
    QScrollBar* sideways = rows_->horizontalScrollBar();
    sideways->setValue(sideways->value() + (key.is(Qt::Key_Left) ? -1 : 1) * sideways->pageStep() / 4);
    return true;
  }
  // From here on keys act on single rows, which a paged list leaves to the caller.
  if (paged_) return false;
  if (key.is(Qt::Key_Space) && control().listStyle == ListStyle::Marks) {
    if (rows_->currentRow() >= 0) send(Input::Kind::Mark, rows_->currentRow());
    return true;
  }
  const int row = rows_->rowAfterKey(key.key);
  // A key that leads to the current row sends nothing, yet counts as taken.
  if (row >= 0 && row != rows_->currentRow()) sendRow(Input::Kind::Choose, row);
  return row >= 0;
}

bool ListView::takeTreeKey(const Keystroke& key) {
  const bool opens = key.is(Qt::Key_Right) || key.text == "+";
  const bool closes = key.is(Qt::Key_Left) || key.text == "-";
  const QModelIndex current = rows_->currentIndex();
  if (!current.isValid() || (!opens && !closes)) return false;

  const bool hasChildren = rows_->rows().hasChildren(current);
  // Holds for an open row with a closing key and for a closed row with an opening key, so one Fold
  // input serves both ways.
  if (hasChildren && rows_->isExpanded(current) == closes) {
    fold(rows_->currentRow());
  } else if (key.is(Qt::Key_Right) && hasChildren) {
    // In the flat order a row's first child comes directly after it.
    sendRow(Input::Kind::Choose, rows_->currentRow() + 1);
  } else if (key.is(Qt::Key_Left) && current.parent().isValid()) {
    sendRow(Input::Kind::Choose, ListModel::numberOf(current.parent()));
  } else {
    return key.types();
  }
  return true;
}

void ListView::fold(int row) {
  // The highlight must not vanish inside a row that closes.
  for (QModelIndex above = rows_->currentIndex().parent(); above.isValid(); above = above.parent()) {
    // If the highlight is on row 7 inside row 4 and row 4 is folded, Choose 4 goes out before Fold
    // 4. The other way round the highlight would be in a closed row for a moment.
    if (ListModel::numberOf(above) == row) sendRow(Input::Kind::Choose, row);
  }
  send(Input::Kind::Fold, row);
}

void ListView::sendRow(Input::Kind kind, int row) {
  usersRow_ = row;
  send(kind, row);
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
  if (!isEnabled()) return false;
  if (event->type() == QEvent::Wheel) return takeWheel(static_cast<QWheelEvent&>(*event));
  if (watched == bar_) return false;
  switch (event->type()) {
    case QEvent::Resize:
      link().requestReport();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      takeClick(static_cast<QMouseEvent&>(*event));
      // Taken from the view, which would otherwise move its highlight before the answer arrives.
      // Moves and releases are kept from it for the same reason.
      return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      return true;
    default:
      return false;
  }
}

void ListView::takeClick(const QMouseEvent& click) {
  const QPoint point = click.position().toPoint();
  const int row = ListModel::numberOf(rows_->indexAt(point));
  if (click.button() == Qt::RightButton) {
    send(Input::Kind::Popup, row);
  } else if (click.button() != Qt::LeftButton || row < 0) {
    // Other buttons, and clicks beside the rows, only bring the focus here.
    send(Input::Kind::Focus);
  } else if (rows_->isOnFoldingBox(point)) {
    fold(row);
  } else if (click.type() == QEvent::MouseButtonDblClick) {
    // Qt sends a plain press before the double click, so Choose or Mark for this row has already
    // gone out.
    sendRow(Input::Kind::DoubleClick, row);
  } else {
    sendRow(control().listStyle == ListStyle::Marks ? Input::Kind::Mark : Input::Kind::Choose, row);
  }
}

bool ListView::takeWheel(const QWheelEvent& wheel) {
  if (!paged_ || std::abs(wheel.angleDelta().x()) > std::abs(wheel.angleDelta().y())) return false;
  // A usual step is 120 units. At three lines a step, a smooth turn of -30 adds 90, which is no
  // row yet; the next one makes 180, which sends one row and keeps 60. The remainder keeps its
  // sign, so turning back works alike.
  wheelTurn_ -= wheel.angleDelta().y() * QApplication::wheelScrollLines();
  const int rows = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
  wheelTurn_ %= QWheelEvent::DefaultDeltasPerStep;
  if (rows != 0) send(Input::Kind::Scroll, rows);
  return true;
}

void ListView::takeBarAction(int action) {
  const bool forwards = action == QScrollBar::SliderSingleStepAdd || action == QScrollBar::SliderPageStepAdd;
  const bool byPage = action == QScrollBar::SliderPageStepAdd || action == QScrollBar::SliderPageStepSub;
  // Steps are relative and go out at once, with a page of 20 rows back as -20. Drags and jumps to
  // an end fall through and are reported as a share of the table, such as 0.25 for 250.
  if (forwards || byPage || action == QScrollBar::SliderSingleStepSub) {
    bar_->setSliderPosition(bar_->value());  // the next scene moves the thumb
    send(Input::Kind::Scroll, (forwards ? 1 : -1) * (byPage ? rows_->pageSize() : 1));
    return;
  }
  // Of the places that the thumb passes while the thread is busy, only the last one matters.
  thumb_ = 1.0 * bar_->sliderPosition() / kBarRange;
  link().requestReport();
}

}  // namespace qarn1
