/*
 * Draws the program's icons from coordinates held in the code, without reading a picture file.
 * `iconNamed` looks a name up in a table of drawing functions and runs the one that matches; that
 * function builds a path, mostly with `strokes`, and `drawn` paints it into a `QIcon`. Nothing is
 * kept between calls, so each call paints afresh. Pixmaps need the GUI application object, which
 * must exist before either public function is called.
 */
#include "platform/qt/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <string_view>

#include "platform/values/Text.h"

namespace qarn1 {
namespace {

constexpr QRgb kGreen = 0x2e8b47;
constexpr QRgb kRed = 0xc23b32;
constexpr QRgb kBlue = 0x2a6fb8;
constexpr QRgb kAmber = 0xc77d0a;
constexpr QRgb kSlate = 0x55616e;

using Stroke = std::initializer_list<QPointF>;

QPainterPath strokes(std::initializer_list<Stroke> lines) {
  QPainterPath path;
  // Each polygon starts a subpath of its own, so separate lines are not joined. A shape closes
  // only where its last point repeats its first, as the pencil's (1.5, 14) does.
  for (const Stroke& points : lines) path.addPolygon(QPolygonF(QList<QPointF>(points)));
  return path;
}

/// Every icon is a line drawing on a grid of 16 by 16.
QIcon drawn(const QPainterPath& path, QRgb colour, qreal thickness) {
  QIcon icon;
  for (const int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    painter.strokePath(path, QPen(QColor(colour), thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon plus() { return drawn(strokes({{{7, 3}, {7, 13}}, {{2, 8}, {12, 8}}}), kGreen, 2.2); }
QIcon tick() { return drawn(strokes({{{1.5, 8.5}, {5, 12}, {12.5, 4}}}), kGreen, 2.2); }
QIcon cross() { return drawn(strokes({{{3, 4}, {11, 12}}, {{11, 4}, {3, 12}}}), kRed, 2.2); }

QIcon bin() {
  return drawn(strokes({{{1.5, 4.5}, {12.5, 4.5}},
                        {{5, 4}, {5, 2}, {9, 2}, {9, 4}},
                        {{3, 5}, {3.7, 14}, {10.3, 14}, {11, 5}},
                        {{7, 7}, {7, 11.5}}}),
               kRed, 1.4);
}

QIcon pencil() {
  return drawn(
      strokes({{{1.5, 14}, {2.3, 10.4}, {10.2, 2.5}, {13, 5.3}, {5.1, 13.2}, {1.5, 14}}, {{8.5, 4.5}, {11, 7}}}),
      kAmber, 1.5);
}

QIcon door() {
  return drawn(
      strokes({{{7, 2.5}, {1.5, 2.5}, {1.5, 13.5}, {7, 13.5}}, {{5.5, 8}, {13, 8}}, {{10, 5}, {13, 8}, {10, 11}}}),
      kSlate, 1.6);
}

QIcon pointer() {
  return drawn(strokes({{{3, 2}, {3, 12.5}, {5.8, 10}, {7.8, 14.3}, {9.6, 13.4}, {7.7, 9.3}, {11.3, 9}, {3, 2}}}),
               kBlue, 1.4);
}

QIcon questionMark() {
  QPainterPath path({4, 5.2});
  path.cubicTo({4, 1.3}, {10.2, 1.3}, {10.2, 5.2});
  path.cubicTo({10.2, 7.5}, {7, 7.3}, {7, 10});
  // The round pen makes the dot: 0.4 across by itself, it is 2.4 across with a pen of 2.
  path.addEllipse(QPointF(7, 13.4), 0.2, 0.2);
  return drawn(path, kBlue, 2);
}

QIcon magnifier() {
  QPainterPath path = strokes({{{9.3, 10}, {13, 13.7}}});
  path.addEllipse(QPointF(6, 6.7), 4.2, 4.2);
  return drawn(path, kBlue, 1.7);
}

QIcon roundArrow() {
  QPainterPath path = strokes({{{12, 2}, {12, 5.5}, {8.5, 5.5}}});
  const QRectF circle(2, 3, 10, 10);
  // Without this move, `arcTo` would draw a line from the arrowhead to the start of the arc.
  // Angles run anticlockwise from three o'clock, so the arc leaves a gap of 60 degrees on the
  // right.
  path.arcMoveTo(circle, 35);
  path.arcTo(circle, 35, 300);
  return drawn(path, kBlue, 1.7);
}

}  // namespace

QIcon iconNamed(const std::string& file) {
  static constexpr std::pair<std::string_view, QIcon (*)()> kIcons[] = {
      {"a.ico", plus},         {"b.ico", bin},          {"c.ico", pencil},           {"aceptar.ico", tick},
      {"cancelar.ico", cross}, {"exits.ico", door},     {"ayuda.ico", questionMark}, {"consultar.ico", magnifier},
      {"select.ico", pointer}, {"papr.ico", roundArrow}};
  for (const auto& [name, draw] : kIcons) {
    // The whole name is compared, so one with a folder in front of it finds nothing.
    if (equalsIgnoringCase(name, file)) return draw();
  }
  return {};
}

QIcon applicationIcon() {
  return drawn(strokes({{{8, 1.5}, {14, 4.5}, {14, 11.5}, {8, 14.5}, {2, 11.5}, {2, 4.5}, {8, 1.5}},
                        {{2, 4.5}, {8, 7.5}, {14, 4.5}},
                        {{8, 7.5}, {8, 14.5}}}),
               kBlue, 1.4);
}

}  // namespace qarn1
