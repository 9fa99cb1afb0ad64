#include "platform/qt/Metafile.h"

#include <QBuffer>
#include <functional>
#include <numeric>
#include <vector>

namespace qarn1 {
namespace {

// A metafile is made of little-endian words of 16 bits, and its sizes count them.
using Words = std::vector<int>;

enum Function {
  EndOfFile = 0,
  SetMapMode = 0x0103,
  SetWindowOrigin = 0x020B,
  SetWindowExtent = 0x020C,
  StretchDib = 0x0F43
};

constexpr int kAnisotropic = 8;
constexpr int kSourceCopy = 0x00CC0020;
constexpr int kHeaderWords = 9;
constexpr int kBmpFileHeaderBytes = 14;

int low(qsizetype number) { return static_cast<int>(number & 0xFFFF); }
int high(qsizetype number) { return low(number >> 16); }

QByteArray bytesOf(const Words& words) {
  QByteArray bytes;
  for (const int word : words) bytes.append(static_cast<char>(word)).append(static_cast<char>(word >> 8));
  return bytes;
}

QByteArray record(Function function, const Words& parameters, const QByteArray& data = {}) {
  const qsizetype size = 3 + std::ssize(parameters) + data.size() / 2;
  return bytesOf({low(size), high(size), function}) + bytesOf(parameters) + data;
}

/// A device-independent bitmap is a BMP file without its first header.
QByteArray bitmapOf(const QImage& picture) {
  QBuffer file;
  picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(&file, "BMP");
  return file.data().mid(kBmpFileHeaderBytes);
}

}  // namespace

QByteArray metafileOf(const QImage& picture, int pixelsPerInch) {
  const int width = picture.width();
  const int height = picture.height();
  const QByteArray drawing =
      record(StretchDib, {low(kSourceCopy), high(kSourceCopy), 0, height, width, 0, 0, height, width, 0, 0},
             bitmapOf(picture));
  const QByteArray records = record(SetMapMode, {kAnisotropic}) + record(SetWindowOrigin, {0, 0}) +
                             record(SetWindowExtent, {height, width}) + drawing + record(EndOfFile, {});

  // The placeable header: its key, a handle, the bounds, their scale, a reserved double word and a checksum.
  Words placeable = {0xCDD7, 0x9AC6, 0, 0, 0, width, height, pixelsPerInch, 0, 0};
  placeable.push_back(std::reduce(placeable.begin(), placeable.end(), 0, std::bit_xor()));
  // The header: in memory, its own size, version 3, the whole size, no objects, the largest record, no members.
  const qsizetype size = kHeaderWords + records.size() / 2;
  const qsizetype largest = drawing.size() / 2;
  const Words header = {1, kHeaderWords, 0x0300, low(size), high(size), 0, low(largest), high(largest), 0};
  return bytesOf(placeable) + bytesOf(header) + records;
}

}  // namespace qarn1
