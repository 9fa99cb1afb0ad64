#pragma once

#include <string>
#include <vector>

#include "platform/classes/StandardControls.h"
#include "qarn1/items/ItemList.h"
#include "suite/dictionary/Lots.h"

// The window structures of the lots and of the stock balances.

namespace qarn1 {

Window Qarn1003(Field& kind, Field& stock);                    // SlcARTSAI
Window Qarn1068();                                             // BrwLIV
Window Qarn1069();                                             // FrmLIV
Window Qarn1070();                                             // FrmLIVFLA
Window Qarn1084();                                             // FrmARTL
Window Qarn1085(Field& stock, Field& cost);                    // BrwARTL
Window Qarn1086(Field& stock, Field& cost);                    // BrwARTLFLA
Window Qarn1087(Field& stock);                                 // BrwARTLLIV
Window Qarn1096(Field& stock);                                 // FrmLIVARTL
Window Qarn1101(Field& kind, Field& itemStock, Field& stock);  // SlcARTSAIg
Window Qarn1102(Field& kind);                                  // SlcARTSAIL

// Items with their balances.

/// The five orders of the items, beginning with the description.
ItemOrders descriptionFirst();
/// The items under their `tabs`, above the balances of the highlighted one.
Window balancesWindow(std::string title, Controls tabs, Columns itemColumns, std::string balancesTitle,
                      Columns balanceColumns);
/// The items above their own monthly balances. `buttons` stand on the first tab.
Window itemBalancesWindow(Columns itemColumns, Field& stock, const std::string& costPicture, Controls buttons = {});
/// The code, description and presentation of an item, and then `more`.
Columns itemColumns(const Columns& more);

/// The item's description and presentation, whole, which a display's usual limit would cut.
Control itemDescriptionDisplay();
Control itemPresentationDisplay();

// Lots.

/// The prompt and tip of a lot's internal number, for an entry or a locator.
Control asLotNumber(Control control);
/// A lot's whole internal number, which its form shows and nobody types.
Control lotNumberShown(Control control);
Control lotNumberDisplay();
Control supplierNumberEntry();
Control supplierEntry();
Control receiptDateEntry();
Control expiryDateEntry();
Control zoneAndLocationEntries();
/// What control security covers in a form with those entries, in its own order; Tab follows the layout.
/// `beforeExpiry` is what else the form has.
std::vector<std::string> placedLotSecurity(const std::vector<std::string>& beforeExpiry = {});

Column receiptDateColumn();
Column expiryDateColumn();
/// The lots of the item in the buffer, with the buttons that keep its links.
Window itemLotsWindow(std::string firstTab, std::string locatorPicture, Columns columns);

}  // namespace qarn1
