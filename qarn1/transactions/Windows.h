#pragma once

#include <string>

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Transactions.h"

// The window structures of the transaction types and the distribution routes.

namespace qarn1 {

class StructureLevels;

Window Qarn1005(Field& kindWord);          // SlcTRA
Window Qarn1007();                         // FromPORC
Window Qarn1008();                         // BrwPORC
Window Qarn1009(StructureLevels& levels);  // FrmPORE
Window Qarn1010();                         // FrmTRR
Window Qarn1011();                         // BrwTRR
Window Qarn1012();                         // WinDatTRA
Window Qarn1015(Field& kindWord);          // BrwTRA
Window Qarn1016();                         // FrmTRA
Window Qarn1017(StructureLevels& levels);  // FrmPORP
Window Qarn1018();                         // FrmPORA
Window Qarn1019();                         // BrwPORA
Window Qarn1114();                         // SlcPORC
Window Qarn1115(Field& itemKind);          // SlcARTPORC

/// The kinds of transaction that a user may choose. Other programs write the rest.
inline constexpr std::string_view kKindChoices = "01-Entrada|02-Salida ";

/// The sheet that both lists of transaction types show, with further columns and the buttons below the list.
Control transactionTypeSheet(Field& kindWord, const Columns& more, Control buttons);

/// The columns that the lists of the route windows share, with further ones behind.
Columns routeColumns(Field& code);
Columns routeLineColumns(const Columns& more = {});
Columns lineTransactionColumns(const Columns& more = {});
/// A sheet of one tab, as the frame of a list.
Control pane(std::string sheetName, std::string tabName, std::string title, Controls controls);

}  // namespace qarn1
