/*
 * Branches out from the highlighted route: one branch shows its lines and their transactions, the
 * other the items that follow it.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/RouteLists.h"
#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

void SlcPORC() {
  Procedure window("SlcPORC", Qarn1114());
  window.help(
      "Consulta de las rutas de la bodega actual: los artículos que siguen la ruta resaltada, sus líneas y las "
      "transacciones de cada línea.");
  BrowseClass& routes = browseRoutes(window);
  BrowseClass& lines = browseRouteLines(window, "?List", routes);
  browseLineTransactions(window, "?List:2", lines);
  // PORA gives the item's code; ART is fetched for each row to supply the item's own data.
  window.browse("?List:3", PORA).order(PORA.PORALLAVE1).childOf(routes).onSetQueueRecord([] {
    fetchInScope(ART.ARTLLAVE, {PORA.ARTICULO});
  });
  window.Run();
}

}  // namespace qarn1
