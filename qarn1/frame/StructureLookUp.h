#pragma once

#include <string>
#include <string_view>

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// Aims a look-up at the values of one element of the organisational structure: the current company's own (DTX), or
/// those that all companies share (DTS).
void lookInStructure(LookUp& lookUp, const std::string& index, bool perCompany);

/// Makes the entry of `field` take a value of the structure element known by `word` ("Ubicaciones"). The entry is
/// required where the suite defines that element; where it does not, the entry and its button are disabled.
void structureLookUp(Procedure& window, Field& field, std::string_view buttonName, std::string_view word);

}  // namespace qarn1
