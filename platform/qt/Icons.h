#pragma once

#include <QIcon>
#include <string>

namespace qarn1 {

/// Our drawing for an icon file's name, in any case; null for a name that has none.
QIcon iconNamed(const std::string& file);
QIcon applicationIcon();

}  // namespace qarn1
