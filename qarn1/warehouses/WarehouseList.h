#pragma once

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// Sets up the list of the current company's warehouses, with each one's costing type in words in `costType`.
BrowseClass& browseWarehouses(Procedure& window, Field& costType);

/// Whether the current company has that warehouse, whose row is then in the buffer. It says so when it has not.
bool verifyWarehouse(const Value& code);

}  // namespace qarn1
