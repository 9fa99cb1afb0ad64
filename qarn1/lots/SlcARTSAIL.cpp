/*
 * Shows the items of the warehouse with the monthly balances of the highlighted one's lots,
 * filtered by stock when the lot control setting, read as the window asks, is not 0.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/Settings.h"
#include "qarn1/lots/Windows.h"
#include "suite/business/Stock.h"

namespace qarn1 {

void SlcARTSAIL() {
  CString<11> kind{"LOC:TIPO"};
  Decimal<15, 2> stock{"LOC:EXIST"};
  bool controlsLots = false;
  Procedure window("SlcARTSAIL", Qarn1102(kind));
  window.help(
      "Los artículos de la bodega actual y, debajo, los saldos mensuales de cada lote del que está resaltado. Con el "
      "control de lotes habilitado no se muestran los meses en que un lote queda sin existencia.");
  window.onAsk([&] { controlsLots = numericSetting("HABILITAR", "Habilitar Control de lotes") != 0; });
  BrowseClass& items = browseItems(window, allItemOrders(), kind);
  window.browse("?LIST", SAIL).order(SAIL.SAILLLAVE1).childOf(items).onValidateRecord([&] {
    // With the control on, a stock of 0 or -3 drops the row; with it off, both are listed.
    stock = stockOf(SAIL);
    return !controlsLots || stock > 0;
  });
  window.Run();
}

}  // namespace qarn1
