#pragma once

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// Sets up the list of the current company's transaction types, with each one's kind in words in `kindWord`.
BrowseClass& browseTransactionTypes(Procedure& window, Field& kindWord);

}  // namespace qarn1
