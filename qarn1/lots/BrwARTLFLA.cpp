/*
 * Lists the item's lots that have stock today, each at its own cost, and orders them by expiry
 * once the tab changes.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/ItemLots.h"
#include "qarn1/lots/Windows.h"
#include "suite/business/Stock.h"

namespace qarn1 {

void BrwARTLFLA() {
  Real stock{"loc:exist"};
  Real cost{"loc:costo"};
  Procedure window("BrwARTLFLA", Qarn1086(stock, cost));
  window.help(
      "Los lotes del artículo que tienen existencia en el mes de hoy, cada uno con su costo. Al cambiar de pestaña la "
      "lista queda por fecha de vencimiento hasta cerrar la ventana.");
  BrowseClass& links = browseItemLots(window, "?ARTL:LOTENROINTERNO", Join::Inner).updatesWith(FrmARTL);
  // The item in the buffer may be another warehouse's.
  links.onValidateRecord([] {
    // The link is fetched first, for this item and lot within the current scope. A failed fetch or
    // a stock of exactly 0 drops the row.
    return fetchInScope(ARTL.ARTLLLAVE, {ART.ARTICULO, LIV.LOTENROINTERNO}) && linkStockToday() > 0;
  });
  links.onSetQueueRecord([&] {
    stock = linkStockToday();
    cost = unitCostOf(SAIL);
  });
  orderByExpiryOnTabChange(window, links);
  window.Run();
}

}  // namespace qarn1
