/*
 * Shows the items of the warehouse with the monthly balances of the highlighted one, and can leave
 * out empty cost-centre rows by a setting read when the window asks.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/Settings.h"
#include "qarn1/lots/Windows.h"
#include "suite/business/Stock.h"

namespace qarn1 {

void SlcARTSAI() {
  CString<11> kind{"LOC:TIPO"};
  Decimal<15, 2> stock{"LOC:EXIST"};
  bool hidesEmptyCostCentres = false;
  Procedure window("SlcARTSAI", Qarn1003(kind, stock));
  window.help(
      "Los artículos de la bodega actual y, debajo, los saldos mensuales del que está resaltado. La existencia es la "
      "cantidad inicial más la del período.");
  window.onAsk(
      [&] { hidesEmptyCostCentres = numericSetting("SAI:Exist_TRC", "Ver Existencia en 0 sin Estr. Admin.") == 1; });
  BrowseClass& items = browseItems(window, descriptionFirst(), kind);
  browseBalances(window, items, stock).onValidateRecord([&] {
    // Set before the test reads it. With the setting on, a row at 0 goes only if it has a cost
    // centre.
    stock = stockOf(SAI);
    return !(hidesEmptyCostCentres && !SAI.CCOSTO.isBlank() && stock == 0);
  });
  window.Run();
}

}  // namespace qarn1
