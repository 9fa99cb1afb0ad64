#pragma once

#include <string>

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Parties.h"

// The window structures of the third parties, the employees and the supply groups.

namespace qarn1 {

Window Qarn1055();  // SlcPROcatg
Window Qarn1056();  // BrwGSA
Window Qarn1057();  // FrmGSA
Window Qarn1058();  // BrwGSAGSAP
Window Qarn1059();  // SlcFUNcatg
Window Qarn1060();  // FrmGSAGSAP
Window Qarn1061();  // BrwPCU
Window Qarn1062();  // FrmPCU
Window Qarn1063();  // BrwSCE
Window Qarn1064();  // FrmSCE
Window Qarn1075();  // FrmCLA
Window Qarn1076();  // BrwCLA
Window Qarn1077();  // FrmDCT
Window Qarn1078();  // BrwDCT
Window Qarn1081();  // winCatgFUN
Window Qarn1082();  // FrmFUN
Window Qarn1083();  // BrwFUN
Window Qarn1106();  // SlcFUN
Window Qarn1107();  // SlcPRO
Window Qarn1108();  // SlcPROEpr
Window Qarn1109();  // SlcPROT

// What the look-ups of third parties share. `noun` is what a window calls them: "Tercero" or "Empleador".
Control partyList(const std::string& noun);
Control partyCodeTab(const std::string& noun);
Control partyNameTab();
Columns branchColumns();

/// The sheet of the lists of employees, with `below` under the list.
Control employeeSheet(const std::string& codeHeading, const Controls& below = {});
/// "Sa&lir" and "A&yuda", with the window's own buttons to the left.
Control employeeButtons(Controls own = {});

/// A browse over a table of codes: one tab with its locator, and the list with its update buttons.
Window codeBrowse(std::string title, std::string tabTitle, const Control& codeLocator, Columns columns);
/// A browse over the rows that belong to one parent, which `header` names.
Window childBrowse(std::string title, Control header, std::string tabTitle, Columns columns);

}  // namespace qarn1
