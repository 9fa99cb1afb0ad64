#pragma once

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// The locals of an item browse, which its structure shows and so must outlive.
struct ItemBrowseLocals {
  CString<11> kindWord{"LOC:TIPO"};
  Long stock{"LOC:EXIST"};
  CString<251> formerDescription{"LOC:DESCRIPCIONANT"};
};

/// What the two item browses have in common: the items with their balances, updated through `form`, and
/// "Datos Complementarios".
void setUpItemBrowse(Procedure& window, ItemBrowseLocals& locals, WindowProcedure form);

}  // namespace qarn1
