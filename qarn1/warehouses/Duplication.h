#pragma once

#include <string>

#include "platform/classes/WindowManager.h"

namespace qarn1 {

/// Copies the data set that GLO:COPIA names from the current warehouse to GLO:BODEGA_C, and shows how far it has come
/// in GLO:TREG and `progressText`. Rows whose key the target already has are skipped, so a copy that was cut short is
/// completed by running it again. It tells the user of its failures, and leaves the copied tables' buffers as they
/// were. Answers an account of the run for the user: whether it ended, and what it copied of each table.
std::string DuplicarSegunCopia(WindowManager& window, Field& progressText);

}  // namespace qarn1
