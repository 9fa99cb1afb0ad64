#pragma once

#include <QImage>
#include <string>

namespace qarn1 {

/// The picture in a file; null when it cannot be read. Where there is no file "nobrel.jpg", which stands for "no
/// photograph", that name gives `defaultImage`.
QImage loadImage(const std::string& path);
QImage defaultImage();

}  // namespace qarn1
