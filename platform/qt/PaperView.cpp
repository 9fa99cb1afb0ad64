/*
 * Shows one report page on a grey ground and scrolls it within the viewport. apply stores the page
 * and zoom, from which pixelsPerInch and paperSize follow; the scroll bars and the painting both
 * build on these. A change of page, zoom or viewport size therefore has to go through
 * fitScrollBars.
 */
#include "platform/qt/PaperView.h"

#include <QScrollBar>
#include <algorithm>

namespace qarn1 {
namespace {

constexpr int kMargin = 12;
constexpr int kScrollStep = 40;

void fit(QScrollBar& bar, int paper, int room) {
  // Paper of 1000 in a room of 600 gives a range of 424. At its end edgeOf returns 12 - 424 =
  // -412, so the paper stops at 588 and the margin of 12 shows there too.
  bar.setRange(0, std::max(0, paper + 2 * kMargin - room));
  bar.setPageStep(room);
  bar.setSingleStep(kScrollStep);
}

/// The paper lies in the middle while it fits.
int edgeOf(const QScrollBar& bar, int paper, int room) { return std::max(kMargin, (room - paper) / 2) - bar.value(); }

}  // namespace

PaperView::PaperView(const Control& control, Link link) : WidgetView(control, std::move(link)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PaperView::apply(const ControlState& state) {
  ControlView::apply(state);
  if (state.paper.page == shown_.page && state.paper.zoom == shown_.zoom) return;
  // A new page starts at its top, while a mere zoom keeps the place. This has to come before
  // shown_ is overwritten.
  if (state.paper.page != shown_.page) verticalScrollBar()->setValue(0);
  shown_ = state.paper;
  fitScrollBars();
  viewport()->update();
}

bool PaperView::takeKey(const Keystroke& key) {
  const bool sideways = key.is(Qt::Key_Left) || key.is(Qt::Key_Right);
  if (!sideways && !key.is(Qt::Key_Up) && !key.is(Qt::Key_Down)) return false;
  const bool backwards = key.is(Qt::Key_Left) || key.is(Qt::Key_Up);
  (sideways ? horizontalScrollBar() : verticalScrollBar())
      ->triggerAction(backwards ? QScrollBar::SliderSingleStepSub : QScrollBar::SliderSingleStepAdd);
  return true;
}

std::string PaperView::shownText() const {
  std::string text;
  if (!shown_.page) return text;
  int row = 0;
  for (const PageItem& item : shown_.page->items) {
    if (item.text.empty()) continue;
    // Texts share a line only if they follow each other with the same y: y values of 100, 100 and
    // 140 give a tab, then a new line.
    if (!text.empty()) text += item.area.y == row ? '\t' : '\n';
    text += item.text;
    row = item.area.y;
  }
  return text;
}

double PaperView::pixelsPerInch() const {
  // Zoom is a percentage: 150 on a screen of 96 dots per inch gives 144.
  if (shown_.zoom > 0) return logicalDpiX() * shown_.zoom / 100.0;
  // Zoom 0 fits the whole page. The size is taken as if no scroll bars showed, so their coming and
  // going cannot change the scale. The caller must have checked that there is a page.
  const QSizeF room = maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
  return kUnitsPerInch * std::min(room.width() / shown_.page->width, room.height() / shown_.page->height);
}

QSize PaperView::paperSize() const {
  if (!shown_.page) return {0, 0};
  return (QSizeF(shown_.page->width, shown_.page->height) * pixelsPerInch() / kUnitsPerInch).toSize();
}

void PaperView::fitScrollBars() {
  fit(*horizontalScrollBar(), paperSize().width(), viewport()->width());
  fit(*verticalScrollBar(), paperSize().height(), viewport()->height());
}

void PaperView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), QColor(0x80, 0x87, 0x91));
  if (!shown_.page) return;
  const QSize paper = paperSize();
  painter.translate(edgeOf(*horizontalScrollBar(), paper.width(), viewport()->width()),
                    edgeOf(*verticalScrollBar(), paper.height(), viewport()->height()));
  painter.fillRect(QRect({}, paper), Qt::white);
  painter_.paint(painter, *shown_.page, pixelsPerInch());
}

void PaperView::resizeEvent(QResizeEvent*) { fitScrollBars(); }

void PaperView::mousePressEvent(QMouseEvent*) { send(Input::Kind::Focus); }

}  // namespace qarn1
