#pragma once

#include <vector>

#include "platform/classes/BrowseClass.h"
#include "platform/classes/FileManager.h"

// Nearly every row belongs to a company, and most to a warehouse too. The user works inside one of each.

namespace qarn1 {

/// The range of a list over the current company's rows.
std::vector<RangeTerm> inCurrentCompany(Table& table);
/// The range of a list over the current warehouse's rows, with further terms behind.
std::vector<RangeTerm> inCurrentWarehouse(Table& table, std::vector<RangeTerm> more = {});

/// Sets the buffer's COMPANIA and BODEGA, those that it has, to the current ones.
void primeScope(Table& table);

/// Reads the row of the current company and warehouse whose other key fields hold `codes`, in key order (missing
/// ones are blank). Without such a row the buffer is left cleared, so that what it shows is blank.
bool fetchInScope(const Key& key, const std::vector<Value>& codes);

}  // namespace qarn1
