#pragma once

#include <string_view>

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// Makes that button offer to copy the data set known by `word` ("CAI") to another warehouse.
void duplicateButton(Procedure& window, std::string_view buttonName, std::string_view word);

}  // namespace qarn1
