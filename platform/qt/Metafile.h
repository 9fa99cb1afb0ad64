#pragma once

#include <QByteArray>
#include <QImage>

namespace qarn1 {

/// A placeable metafile (.wmf) whose only drawing is the picture, in at most 256 colours.
QByteArray metafileOf(const QImage& picture, int pixelsPerInch);

}  // namespace qarn1
