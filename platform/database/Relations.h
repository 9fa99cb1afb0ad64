#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

// These carry out the rules of a table's relations for one of its rows, down through the children's own relations.
// They touch no buffer, and throw DatabaseError; the caller's transaction undoes what they did by then.

void followDelete(const Table& table, const Row& deleted);
void followChange(const Table& table, const Row& before, const Row& after);

}  // namespace qarn1
