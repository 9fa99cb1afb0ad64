#pragma once

#include <string_view>

namespace qarn1 {

/// Opens a file with the program that the desktop associates with it, and tells the user when it cannot.
void OpenDocument(std::string_view path);

}  // namespace qarn1
