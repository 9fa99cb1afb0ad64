#pragma once

#include <string_view>

#include "qarn1/frame/Procedure.h"

// The lists that the route windows chain: routes, the lines of a route, the transaction types of a line.

namespace qarn1 {

/// The current warehouse's routes, in "?Browse:1".
BrowseClass& browseRoutes(Procedure& window);
/// The routes of the item in the ART buffer, each with its header in PORC.
BrowseClass& browseItemRoutes(Procedure& window, std::string_view listName);
/// The lines of the route that is highlighted in `routes`, which is either of the lists above.
BrowseClass& browseRouteLines(Procedure& window, std::string_view listName, BrowseClass& routes);
/// The transaction types of the line that is highlighted in `lines`, each with its row in TRA.
BrowseClass& browseLineTransactions(Procedure& window, std::string_view listName, BrowseClass& lines);

}  // namespace qarn1
