#pragma once

#include <string>

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Warehouses.h"

// The window structures of the warehouses, their periods and their groupings.

namespace qarn1 {

Window Qarn1001();                                     // FrmAAT
Window Qarn1021(Field& costType, Field& search);       // SlcBDG
Window Qarn1022(Field& progressText);                  // WinDupaBDG
Window Qarn1071();                                     // FrmBDG
Window Qarn1072(Field& costType);                      // BrwBDG
Window Qarn1073();                                     // BrwCAI
Window Qarn1074();                                     // FrmCAI
Window Qarn1094();                                     // BrwVSS
Window Qarn1095();                                     // FrmVSS
Window Qarn1097(Field& typeWord, Field& description);  // BrwAAT
Window Qarn1099(Field& description);                   // FrmAAI
Window Qarn1103();                                     // SlcCAIa
Window Qarn1104();                                     // SlcCAIc
Window Qarn1105();                                     // SlcCAIg
Window Qarn1110(Field& typeWord, Field& description);  // SlcAATg
Window Qarn1113();                                     // WinSlcBDG

/// What both lists of warehouses show.
Control warehouseList(Field& costType, std::string voucherHeading);
Control warehouseCodeTab();

/// What all the lists of periods show: their columns, and their two tabs above the list.
Columns periodColumns();
Control periodSheet(Control list, Controls besideYear = {});
/// A selection list of periods. The three differ in how they spell the last two headings.
Window periodSelection(std::string title, std::string companyHeading, std::string warehouseHeading,
                       Controls besideYear = {});

/// What both lists of groupings show.
Control groupingCodeTab();
Control groupingList(Field& typeWord);
Control componentSheet(Field& description, Controls below = {});

}  // namespace qarn1
