#pragma once

#include "platform/classes/StandardControls.h"
#include "qarn1/prices/PriceChange.h"
#include "suite/dictionary/Prices.h"

// The window structures of price lists, currencies and discounts.

namespace qarn1 {

Window Qarn1027();                   // BrwLIP
Window Qarn1028();                   // FrmLIP
Window Qarn1029(Field& dependency);  // FrmRLP
Window Qarn1030();                   // FrmMND
Window Qarn1031();                   // BrwMND
Window Qarn1032(Field& kind);        // BrwRLP
Window Qarn1033(PriceRange& range);  // WinChgRLP
Window Qarn1079();                   // FrmDSC
Window Qarn1080();                   // BrwDSC

}  // namespace qarn1
