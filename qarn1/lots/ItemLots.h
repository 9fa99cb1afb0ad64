#pragma once

#include "qarn1/frame/Procedure.h"

// What the three lists of an item's lots have in common.

namespace qarn1 {

/// Sets up "?Browse:1" over the links of the item in ART, each with its lot in LIV. `lots` says whether a link is
/// listed without a lot.
BrowseClass& browseItemLots(Procedure& window, std::string_view locatorName, Join lots);

/// The first change of tab orders the list by expiry date. No tab sets it back: it has always been so.
void orderByExpiryOnTabChange(Procedure& window, BrowseClass& links);

/// The stock of the link in the buffer. Its balance rows are left in SAI and SAIL.
double linkStock(const Value& year, const Value& month);
/// The same in the month of today's date, whatever the working period.
double linkStockToday();

}  // namespace qarn1
