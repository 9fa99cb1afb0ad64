#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <map>
#include <string>

#include "platform/window/Page.h"

namespace qarn1 {

/// The font at a page's own scale, so that a text measures the same on every device.
QFont pageFont(const Font& font);

/// Draws the pages of a report. It reads each picture file once.
class PagePainter {
 public:
  /// The page's corner goes to the painter's origin.
  void paint(QPainter& painter, const Page& page, double pixelsPerInch);

 private:
  void paintImage(QPainter& painter, const QRect& area, const std::string& file);

  std::map<std::string, QImage> images_;
};

}  // namespace qarn1
