#pragma once

#include <QAbstractScrollArea>

#include "platform/qt/ControlView.h"
#include "platform/qt/PagePainter.h"

namespace qarn1 {

/// A page of a report. It scrolls by itself; the thread turns the pages and zooms.
class PaperView : public WidgetView<QAbstractScrollArea> {
 public:
  PaperView(const Control& control, Link link);

  void apply(const ControlState& state) override;
  bool takeKey(const Keystroke& key) override;
  QSize sizeHint() const override { return {880, 560}; }
  /// What the page says: a line for each row of texts, with a tab between them.
  std::string shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  double pixelsPerInch() const;
  QSize paperSize() const;
  void fitScrollBars();

  PaperState shown_;
  PagePainter painter_;
};

}  // namespace qarn1
