#pragma once

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// Sets up the list of the current warehouse's inventory periods.
BrowseClass& browsePeriods(Procedure& window);

}  // namespace qarn1
