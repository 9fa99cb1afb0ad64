/*
 * Reads a picture from disk, or paints a grey landscape in a frame where the file named for "no
 * photograph" is missing. A file that exists but cannot be decoded gives a null image, whatever
 * its name.
 */
#include "platform/qt/Images.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace qarn1 {

QImage loadImage(const std::string& path) {
  const QString name = QString::fromStdString(path).trimmed();
  if (!QFileInfo(name).isFile()) {
    // Both kinds of slash count here, so "fotos\NOBREL.JPG" also gives the default; the file
    // itself was looked up under the name as it stands.
    const QString fileName = QString(name).replace('\\', '/').section('/', -1);
    return fileName.compare("nobrel.jpg", Qt::CaseInsensitive) == 0 ? defaultImage() : QImage();
  }
  QImageReader reader(name);
  // The content decides, so a PNG named ".jpg" still loads.
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  return reader.read();
}

QImage defaultImage() {
  QImage image(400, 320, QImage::Format_RGB32);
  image.fill(QColor(0xf4, 0xf6, 0xf9));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0xb8, 0xc2, 0xcf);
  painter.setPen(QPen(ink, 8));
  painter.drawRoundedRect(QRect(100, 80, 200, 160), 14, 14);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawEllipse(QPoint(250, 124), 16, 16);
  painter.drawPolygon(QPolygon({{118, 222}, {172, 140}, {212, 196}, {238, 170}, {282, 222}}));
  painter.end();
  return image;
}

}  // namespace qarn1
