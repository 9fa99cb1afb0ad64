#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "tests/driver/WindowDriver.h"

// The work that is measured. All of it is done in warehouse "01", whose `items` must be there already.
namespace qarn1 {

/// Each step in the list of items, by its name.
using BrowsingTimes = std::vector<std::pair<std::string, Timings>>;

BrowsingTimes measureBrowsing(WindowDriver& driver, int items, int rounds);

/// Leaves two more warehouses for each round.
Timings measureDuplication(WindowDriver& driver, int items, int rounds);
Timings measurePriceChange(WindowDriver& driver, int items, int rounds);
Timings measureClassification(WindowDriver& driver, int items, int rounds);

/// Costs a formulation whose rows are the first `rows` items.
Timings measureCosting(WindowDriver& driver, int rows, int rounds);

}  // namespace qarn1
