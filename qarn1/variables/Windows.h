#pragma once

#include <string>

#include "platform/window/Control.h"

// The window structures of the user-defined variables.

namespace qarn1 {

Window Qarn1013(Field& day);         // FrmVGSDTRA
Window Qarn1014(Field& shownValue);  // BrwVGSDTRA
Window Qarn1035(Field& day);         // FrmVGSDART
Window Qarn1036(Field& shownValue);  // BrwVGSDART
Window Qarn1092(Field& day);         // FrmVGSDPRO
Window Qarn1093(Field& shownValue);  // BrwVGSDPRO

/// The three lists differ only in these texts, and so do the three forms.
Window variableListWindow(std::string title, std::string ownerHeading, Field& shownValue);
Window variableFormWindow(std::string title, std::string ownerPrompt, Field& day);

}  // namespace qarn1
