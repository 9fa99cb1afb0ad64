#pragma once

#include <string>

#include "platform/values/Value.h"

namespace qarn1 {

/// Finds a structure element by its index name ("Ubicacion") or else by the word for its values ("Ubicaciones"), in
/// any case. Answers its index name and leaves its row in DTR; for no such element, a blank and a cleared buffer.
/// The suite's `flag` selects nothing here.
std::string VERDTR(const Value& element, int flag = 0);

}  // namespace qarn1
