#pragma once

#include <string>

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Warehouses.h"

// The window structures of the warehouses, their periods and their groupings.

namespace qarn1 {

Window Qarn1021(Field& costType, Field& search);  // SlcBDG
Window Qarn1071();                                // FrmBDG
Window Qarn1072(Field& costType);                 // BrwBDG
Window Qarn1113();                                // WinSlcBDG

/// What both lists of warehouses show.
Control warehouseList(Field& costType, std::string voucherHeading);
Control warehouseCodeTab();

}  // namespace qarn1
