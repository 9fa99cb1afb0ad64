#pragma once

#include "platform/values/Value.h"
#include "suite/dictionary/Globals.h"

// The questions on stock and cost, answered from the current company's monthly balances.
//
// With a lot among the dimensions the lot's row in SAIL answers, and otherwise the row in SAI that has just those
// dimensions. The row without any is the item's total, which also answers for a cost centre that has no row.
// A month, with or without its leading zero, that has no row carries on the last earlier one.
//
// Both functions leave the item's row in SAI and the lot's in SAIL, cleared where there is none. A failed read is
// reported, and counts as no row. The suite's flags select nothing here.

namespace qarn1 {

/// The item's stock in the warehouse at the end of the month.
double VEREXIST(const Value& warehouse, const Value& item, const Value& year, const Value& month,
                const StockDimensions& dimensions, int flag1 = 0, int flag2 = 0, int flag3 = 0, int flag4 = 0);

/// The item's stock in the current warehouse. Leaves its unit cost in `dimensions.COSTO`.
double VERCOSTO(const Value& item, const Value& year, const Value& month, StockDimensions& dimensions, int flag1 = 0,
                int flag2 = 0, int flag3 = 0);

/// The stock at the end of the month of the row in SAI or SAIL.
template <class Balance>
double stockOf(const Balance& row) {
  return row.Q_INICIAL.number() + row.EXIST.number();
}

/// The month's unit cost of the row in SAI or SAIL or, while the month has none, the one that it started with.
template <class Balance>
double unitCostOf(const Balance& row) {
  return (row.COSTO > 0 ? row.COSTO : row.COSTO_I).number();
}

}  // namespace qarn1
