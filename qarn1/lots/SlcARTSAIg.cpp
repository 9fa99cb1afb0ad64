/*
 * Shows items with their stock this month above their monthly balances, and opens SlcPOCO from a
 * button.
 */
#include "platform/values/Calendar.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/Windows.h"
#include "suite/business/Stock.h"

namespace qarn1 {

void SlcARTSAIg() {
  CString<11> kind{"LOC:TIPO"};
  Decimal<15, 2> stock{"LOC:EXIST"};
  Real itemStock{"LOC:EXIST_ART"};
  Procedure window("SlcARTSAIg", Qarn1101(kind, itemStock, stock));
  window.help(
      "Los artículos de la bodega actual con su existencia en el mes de hoy y, debajo, los saldos mensuales del que "
      "está resaltado. «Consultar Costeo» muestra lo que cuesta su formulación.");
  // The date is taken once, so rows read after midnight still use the same month. PCTO is cleared
  // because linkStock leaves a lot in it.
  BrowseClass& items = browseItems(window, descriptionFirst(), kind, [&itemStock, opened = today()] {
    PCTO.clear();
    itemStock = VEREXIST(GLO.BODEGA, ART.ARTICULO, yearOf(opened), monthOf(opened), PCTO);
  });
  browseBalances(window, items, stock);
  window.opens("?Button4", SlcPOCO);
  window.Run();
}

}  // namespace qarn1
