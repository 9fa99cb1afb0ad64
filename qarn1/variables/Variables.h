#pragma once

#include <string_view>

#include "platform/classes/Request.h"
#include "platform/window/Control.h"

// Transaction types, items and third parties keep the values of their variables in the same list and the same form.

namespace qarn1 {

/// Builds a window round the one local that it shows.
using VariableStructure = Window (*)(Field& local);

/// Lists the values that `owner` has for the variables defined for `kindWord`. CREARVGSD makes the rows beforehand.
void browseVariables(std::string_view name, VariableStructure structure, std::string_view kindWord, const Field& owner,
                     WindowProcedure form);

/// Changes, deletes or shows the value in the VGSD buffer.
void updateVariable(std::string_view name, VariableStructure structure);

}  // namespace qarn1
