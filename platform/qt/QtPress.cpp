/*
 * Wraps report text and sends pages to PDF, metafile or printer, all drawn by PagePainter. wrap
 * measures with the same pageFont that later paints, so its lines fit the width they were broken
 * for. PDF and print share paintAll and differ in the device; the metafile goes through a picture
 * in memory. printing_ keeps the printer query and print jobs from overlapping.
 */
#include "platform/qt/QtPress.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <algorithm>

#include "platform/qt/Metafile.h"
#include "platform/qt/PagePainter.h"

namespace qarn1 {
namespace {

constexpr int kMetafileDpi = 150;

/// Draws the pages, from edge to edge, on a PDF or a printer.
bool paintAll(QPagedPaintDevice& device, std::span<const Page> pages, int copies) {
  // Qt describes paper upright and takes the orientation apart from it: a page of 1100 by 850
  // becomes 850 by 1100 in landscape. There must be at least one page.
  const auto [shortSide, longSide] = std::minmax(pages.front().width, pages.front().height);
  QPageLayout layout(QPageSize(QSizeF(shortSide, longSide) / kUnitsPerInch, QPageSize::Inch),
                     pages.front().width == shortSide ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF());
  layout.setMode(QPageLayout::FullPageMode);
  device.setPageLayout(layout);

  QPainter painter;
  if (!painter.begin(&device)) return false;
  PagePainter pagePainter;
  // Copies come out collated: three pages in two copies run 0, 1, 2, 0, 1, 2. Beginning to paint
  // opens the first sheet, so newPage is called only from the second on.
  for (std::size_t sheet = 0; sheet < pages.size() * copies; ++sheet) {
    if (sheet > 0 && !device.newPage()) return false;
    pagePainter.paint(painter, pages[sheet % pages.size()], device.logicalDpiX());
  }
  return painter.end();
}

}  // namespace

std::vector<std::string> QtPress::wrap(const std::string& text, const Font& font, int width, int characters) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);

  // Each paragraph is laid out by itself, and an empty one still yields a line, so blank lines
  // survive.
  for (const QString& paragraph : QString::fromStdString(text).remove('\r').replace('\t', ' ').split('\n')) {
    QTextLayout layout(paragraph, pageFont(font));
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      int room = width;
      // Qt breaks by width only, so the line is narrowed until it also keeps to the number of
      // characters. A width of 500 is tried as 500, 494, 488 and so on; the added 1 makes widths
      // below 100 shrink too.
      do {
        line.setLineWidth(room);
        room -= width / 100 + 1;
      } while (line.textLength() > characters && room > 0);
      lines.push_back(paragraph.mid(line.textStart(), line.textLength()).toStdString());
    }
    layout.endLayout();
  }
  return lines;
}

std::string QtPress::pdf(std::span<const Page> pages, const std::string& title) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QPdfWriter writer(&bytes);
  writer.setTitle(QString::fromStdString(title));
  paintAll(writer, pages, 1);  // into memory, which refuses nothing
  return bytes.data().toStdString();
}

std::string QtPress::metafile(const Page& page) {
  QImage picture(QSize(page.width, page.height) * kMetafileDpi / kUnitsPerInch, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PagePainter().paint(painter, page, kMetafileDpi);
  // The painter must let go of the picture before it is converted.
  painter.end();
  return metafileOf(picture, kMetafileDpi).toStdString();
}

std::vector<std::string> QtPress::printers() {
  const std::lock_guard lock(printing_);
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  const std::string usual = QPrinterInfo::defaultPrinterName().toStdString();
  // The default printer moves to the front and the others keep their order. Without a default
  // nothing moves.
  std::ranges::stable_partition(names, [&](const std::string& name) { return name == usual; });
  return names;
}

bool QtPress::print(std::span<const Page> pages, const std::string& title, const std::string& printer, int copies) {
  const std::lock_guard lock(printing_);
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
  if (info.isNull()) return false;
  QPrinter device(info, QPrinter::HighResolution);
  device.setDocName(QString::fromStdString(title));
  device.setFullPage(true);
  device.setCollateCopies(true);
  device.setCopyCount(copies);
  // Either the printer multiplies the pages or paintAll repeats them. Doing both would turn 3
  // copies into 9.
  return paintAll(device, pages, device.supportsMultipleCopies() ? 1 : copies) &&
         device.printerState() != QPrinter::Error;
}

}  // namespace qarn1
