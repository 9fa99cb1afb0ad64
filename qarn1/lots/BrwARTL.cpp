/*
 * Lists all the lots of an item; the outer join keeps those without a matching row. The stock is
 * that of the working period in GLO.ANO and GLO.MES.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/ItemLots.h"
#include "qarn1/lots/Windows.h"

namespace qarn1 {

void BrwARTL() {
  Real stock{"loc:exist"};
  Real cost{"loc:costo"};
  Procedure window("BrwARTL", Qarn1085(stock, cost));
  window.help(
      "Todos los lotes del artículo, con su existencia en el período de trabajo. El costo es el del artículo, no el de "
      "cada lote. Al cambiar de pestaña la lista queda por fecha de vencimiento hasta cerrar la ventana.");
  BrowseClass& links = browseItemLots(window, "?ARTL:LOTENROINTERNO", Join::Outer).updatesWith(FrmARTL);
  links.onSetQueueRecord([&] {
    stock = linkStock(GLO.ANO, GLO.MES);
    // A lot cost of 5 shows SAI.COSTO and one of 0 shows SAI.COSTO_I.
    cost = SAIL.COSTO > 0 ? SAI.COSTO : SAI.COSTO_I;  // the lot's cost chooses between the item's two: kept so
  });
  orderByExpiryOnTabChange(window, links);
  window.Run();
}

}  // namespace qarn1
