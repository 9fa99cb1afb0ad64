/*
 * Draws a page's items with a painter that is scaled so that one unit is one page unit, whatever
 * the device. Fonts are sized in the same units through pageFont, so text measured elsewhere with
 * that font keeps its width here. Pictures stay in images_ between calls, which is why one
 * PagePainter should serve all pages of a job.
 */
#include "platform/qt/PagePainter.h"

#include <QStyle>
#include <algorithm>

#include "platform/qt/Images.h"
#include "platform/qt/ListModel.h"

namespace qarn1 {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kRuleThickness = 5;
/// Below this share of their width, letters become hard to read.
constexpr double kMostCondensed = 0.6;
constexpr int kLargestImage = 1200;  // pixels: more would only swell the PDF

void paintText(QPainter& painter, const QRect& area, const PageItem& item) {
  const QFont font = pageFont(item.font);
  const QFontMetricsF metrics(font);
  const bool isNumber = item.kind == PageItem::Kind::Number;
  QString text = QString::fromStdString(item.text);
  // In an area 300 wide, text up to 500 is squeezed and longer text is first cut to 500 with an
  // ellipsis. Numbers are squeezed as far as needed but not cut, since a shortened number would
  // read as another one.
  if (!isNumber) text = metrics.elidedText(text, Qt::ElideRight, area.width() / kMostCondensed);
  const double width = metrics.horizontalAdvance(text);
  const double narrowing = width > area.width() ? area.width() / width : 1;

  painter.save();
  painter.setFont(font);
  painter.setPen(item.font.colour < 0 ? Qt::black : toColor(item.font.colour));
  // The origin becomes the baseline. With an area 40 high and capitals of 20 it lies at 30, which
  // centres the capitals. It must be set before the scaling, which would otherwise shift it too.
  painter.translate(area.x() + (isNumber ? area.width() - width * narrowing : 0),
                    area.y() + (area.height() + metrics.capHeight()) / 2);
  painter.scale(narrowing, 1);
  painter.drawText(0, 0, text);
  painter.restore();
}

}  // namespace

QFont pageFont(const Font& font) {
  QFont result(QString::fromStdString(font.typeface));
  result.setStyleStrategy(QFont::NoSubpixelAntialias);
  result.setHintingPreference(QFont::PreferNoHinting);
  // The lower bound matters because Qt accepts only pixel sizes above zero. Twelve points come to
  // a sixth of an inch.
  result.setPixelSize(std::clamp(font.points, 1, kPointsPerInch) * kUnitsPerInch / kPointsPerInch);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underlined);
  return result;
}

void PagePainter::paint(QPainter& painter, const Page& page, double pixelsPerInch) {
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(pixelsPerInch / kUnitsPerInch, pixelsPerInch / kUnitsPerInch);
  for (const PageItem& item : page.items) {
    const QRect area(item.area.x, item.area.y, item.area.width, item.area.height);
    if (item.kind == PageItem::Kind::Rule) {
      painter.fillRect(QRectF(area.x(), area.y(), area.width(), kRuleThickness), Qt::darkGray);
    } else if (item.kind == PageItem::Kind::Image) {
      paintImage(painter, area, item.text);
    } else if (!item.text.empty()) {
      paintText(painter, area, item);
    }
  }
  painter.restore();
}

void PagePainter::paintImage(QPainter& painter, const QRect& area, const std::string& file) {
  QImage& image = images_[file];
  if (image.isNull()) image = loadImage(file);
  if (image.isNull()) image = defaultImage();
  if (std::max(image.width(), image.height()) > kLargestImage) {
    image = image.scaled(kLargestImage, kLargestImage, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  const QSize fitted = image.size().scaled(area.size(), Qt::KeepAspectRatio);
  painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, area), image);
}

}  // namespace qarn1
