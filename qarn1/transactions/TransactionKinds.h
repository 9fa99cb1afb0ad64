#pragma once

#include <string_view>

// What follows from the kind (TRA:TIPO) of the transaction type in the buffer.

namespace qarn1 {

/// How the lists call the kind.
std::string_view transactionKindWord();

/// Writes the kind's usual priority, nature and flags. A kind that is none of the eight has none.
void writeKindDefaults();

}  // namespace qarn1
