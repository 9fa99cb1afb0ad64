/*
 * Holds what the views of all kinds of control share: applying visibility and enabling, building
 * inputs that carry the control's id, and working out widths and alignments from pictures and
 * columns.
 */
#include "platform/qt/ControlView.h"

#include <algorithm>

#include "platform/values/Picture.h"

namespace qarn1 {

void ControlView::apply(const ControlState& state) {
  // Showing a widget that nobody hid would lay its window out again for nothing.
  const bool hidden = widget()->isHidden() && widget()->testAttribute(Qt::WA_WState_ExplicitShowHide);
  // The two being equal means that the widget is in the wrong state: hidden but wanted, or not
  // hidden and unwanted.
  if (hidden == state.visible) widget()->setVisible(state.visible);
  widget()->setEnabled(state.enabled);
}

Input ControlView::input(Input::Kind kind, int index) const {
  Input result;
  result.kind = kind;
  result.control = control_.id;
  result.index = index;
  return result;
}

// Three places are as wide as "W", the next thirteen as "0" and the rest as "e": 20 characters
// take 3, 13 and 4 of them.
int textWidth(const QFontMetrics& metrics, int characters) {
  const int wide = std::min(characters, 3);
  const int capitals = std::min(characters - wide, 13);
  const int others = characters - wide - capitals;
  return wide * metrics.horizontalAdvance('W') + capitals * metrics.horizontalAdvance('0') +
         others * metrics.horizontalAdvance('e');
}

int pictureWidth(const QFontMetrics& metrics, const std::string& picture, int limit) {
  const Picture parsed(picture);
  const int characters = std::min(parsed.width(), limit);
  // Values that are not text get the width of "0" for each character, without the extra room for
  // wide letters.
  return parsed.isText() ? textWidth(metrics, characters) : characters * metrics.horizontalAdvance('0');
}

Qt::Alignment alignmentOf(const std::string& picture) {
  return (Picture(picture).isNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

Qt::Alignment cellAlignmentOf(const Column& column) {
  if (column.cells == Alignment::ByPicture) return alignmentOf(column.picture);
  return (column.cells == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A heading without an alignment of its own follows its cells, and these in turn may follow the
// picture.
Qt::Alignment headingAlignmentOf(const Column& column) {
  if (column.headingAlignment == Alignment::ByPicture) return cellAlignmentOf(column);
  return (column.headingAlignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace qarn1
