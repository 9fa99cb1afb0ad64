#pragma once

#include <string>

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// Whether the grouping in the AAT buffer is one of items. The components of any other are transaction types.
bool groupsItems();
/// The description of what the component in the AAI buffer refers to; blank when that does not exist.
std::string referenceDescription();

/// The current warehouse's groupings, in code order on the first tab.
BrowseClass& browseGroupings(Procedure& window, Field& typeWord);
/// The components of the highlighted grouping.
BrowseClass& browseComponents(Procedure& window, BrowseClass& groupings, Field& description);

}  // namespace qarn1
