/*
 * Reckons column widths and paints headings, with a shared one above grouped columns. The
 * constructor measures headings and pictures, `need` raises a width as cells are seen, and only
 * `fit` applies the widths to the sections, so it has to follow `need`. Once the user has dragged
 * a column, `fit` does nothing more. `widths_` runs parallel to `columns_`, which refers to the
 * control's own columns: the control must outlive the header and keep their number.
 */
#include "platform/qt/ListHeader.h"

#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/qt/ControlView.h"
#include "platform/values/Picture.h"

namespace qarn1 {
namespace {

constexpr int kPadding = 16;
constexpr int kWidestByPicture = 34;  // characters
constexpr int kShortestDescription = 25;

}  // namespace

ListHeader::ListHeader(const Control& list, const QFontMetrics& cellMetrics)
    : QHeaderView(Qt::Horizontal), columns_(list.columns) {
  // Qt's own minimum depends on style and font, and could hold a narrow column wider than is
  // reckoned here.
  setMinimumSectionSize(kPadding);
  const auto widthOf = [this](const std::string& heading) {
    return fontMetrics().size(0, QString::fromStdString(heading)).width() + kPadding;
  };
  for (int index = 0; const Column& each : columns_) {
    const auto [first, last] = groupOf(index++);
    const bool isRight = headingAlignmentOf(each).testFlag(Qt::AlignRight);
    // The blanks are those that `initStyleOptionForIndex` adds. A group's heading is split among
    // its columns, the 1 making up for the division: 100 pixels over three columns ask 34 of each.
    const int needed =
        std::max(widthOf(each.heading + (isRight ? "  " : "")), widthOf(each.group) / (last - first + 1) + 1);
    const int wanted = pictureWidth(cellMetrics, each.picture, kWidestByPicture) + kPadding;
    widths_.push_back({needed, std::max(needed, wanted), std::max(needed, wanted), Picture(each.picture).isText()});
  }
  connect(this, &QHeaderView::sectionResized, this, [this] {
    // `fitting_` tells the header's own resizing from a drag, and the mouse checks rule out
    // changes that come without one.
    if (!fitting_ && underMouse() && QApplication::mouseButtons() != Qt::NoButton) resizedByUser_ = true;
    // A group's heading spans several columns, so resizing one of them changes more than its own
    // section.
    viewport()->update();
  });
}

std::pair<int, int> ListHeader::groupOf(int column) const {
  const std::string& group = columns_[column].group;
  int first = column;
  int last = column;
  while (first > 0 && columns_[first - 1].group == group) --first;
  while (last + 1 < std::ssize(columns_) && columns_[last + 1].group == group) ++last;
  return {first, last};
}

// `width` comes without padding. `reckoned` stays as it was, since `fit` may cut a long text back
// to it.
void ListHeader::need(int column, int width) {
  Width& known = widths_[column];
  known.needed = std::max(known.needed, width + kPadding);
  known.wanted = std::max(known.wanted, known.needed);
}

int ListHeader::preferredLength() const {
  int total = 0;
  for (const Width& each : widths_) total += each.wanted;
  return total;
}

void ListHeader::fit(int room) {
  if (resizedByUser_ || widths_.empty()) return;
  int needed = 0;
  for (const Width& each : widths_) needed += each.needed;
  const int wanted = preferredLength();
  // Between the two totals, each column goes the same part of the way. With 200 needed, 300 wanted
  // and room for 250, the share is 0.5, and a column needing 40 and wanting 60 gets 50. Equal
  // totals would divide by zero.
  const double share = wanted > needed ? std::clamp(1.0 * (room - needed) / (wanted - needed), 0.0, 1.0) : 0;

  std::vector<int> sizes;
  for (const Width& each : widths_) {
    sizes.push_back(each.needed + static_cast<int>(share * (each.wanted - each.needed)));
    room -= sizes.back();
  }
  // A text longer than its picture was reckoned at would push the columns after it out of sight: the widest texts
  // give that room back, down to what their picture holds, and show the rest of such a text cut.
  while (room < 0) {
    int widest = -1;
    for (int column = 0; column < std::ssize(sizes); ++column) {
      if (!widths_[column].isText || sizes[column] <= widths_[column].reckoned) continue;
      if (widest < 0 || sizes[column] > sizes[widest]) widest = column;
    }
    if (widest < 0) break;
    // Each round either covers the shortfall or brings one column down to its floor, where it is
    // passed over from then on, so the loop ends. If 30 are missing and the widest is 120 with a
    // floor of 100, it gives 20 and the next round seeks 10.
    const int given = std::min(-room, sizes[widest] - widths_[widest].reckoned);
    sizes[widest] -= given;
    room += given;
  }
  // Spare room goes to a description, if there is one; otherwise every column gets its part.
  const auto widest =
      std::ranges::max_element(widths_, {}, [](const Width& each) { return std::pair(each.isText, each.wanted); });
  // Text columns rank before others, so `widest` is not text only when no column is.
  if (room > 0 && (!widest->isText || widest->wanted < textWidth(fontMetrics(), kShortestDescription))) {
    const int spare = room;
    for (int& each : sizes) {
      const int part = spare * each / wanted;
      each += part;
      room -= part;
    }
  }
  // Takes the whole spare room, or what rounding left: 100 shared over sizes 100 and 200 gives 33
  // and 66, and the last pixel lands here.
  sizes[widest - widths_.begin()] += std::max(room, 0);

  const QScopedValueRollback guard(fitting_, true);
  for (int column = 0; column < std::ssize(sizes); ++column) resizeSection(column, sizes[column]);
}

QSize ListHeader::sizeHint() const {
  const bool grouped = std::ranges::any_of(columns_, [](const Column& each) { return !each.group.empty(); });
  const QSize single = QHeaderView::sizeHint();
  // One grouped column is enough to double the height for the whole header.
  return {single.width(), single.height() * (grouped ? 2 : 1)};
}

/// A heading on the right ends where the numbers under it do, which keep two blanks from the next column.
void ListHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int column) const {
  QHeaderView::initStyleOptionForIndex(option, column);
  if (option->textAlignment.testFlag(Qt::AlignRight)) option->text += "  ";
}

void ListHeader::paintSection(QPainter* painter, const QRect& rect, int column) const {
  if (columns_[column].group.empty()) {
    QHeaderView::paintSection(painter, rect, column);
    return;
  }
  const int half = rect.height() / 2;
  painter->save();
  QHeaderView::paintSection(painter, rect.adjusted(0, half, 0, 0), column);
  painter->restore();

  const auto [first, last] = groupOf(column);
  // Each column of a group paints the entire group heading, so it stays centred over the group
  // whichever of them is painted. The position is negative when the first column is scrolled out
  // on the left.
  const int left = sectionViewportPosition(first);
  QStyleOptionHeader group;
  initStyleOption(&group);
  group.rect = QRect(left, rect.top(), sectionViewportPosition(last) + sectionSize(last) - left, half);
  group.text = QString::fromStdString(columns_[column].group);
  group.textAlignment = Qt::AlignCenter;
  group.position = QStyleOptionHeader::Middle;
  style()->drawControl(QStyle::CE_Header, &group, painter, this);
}

}  // namespace qarn1
