/*
 * Maintains routes, their lines and the transactions of each line in three chained lists, built
 * from the top down because each needs its parent.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/RouteLists.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

void BrwPORC() {
  Procedure window("BrwPORC", Qarn1008());
  window.help(
      "Las rutas de distribución de la bodega actual, las líneas de la ruta resaltada y las transacciones de la línea "
      "resaltada. Cada lista tiene sus botones. Al borrar una ruta o una línea se borra también lo que contiene.");
  BrowseClass& routes = browseRoutes(window).updatesWith(FromPORC);
  BrowseClass& lines = browseRouteLines(window, "?List", routes).updatesWith(FrmPORE, "");
  // FrmPORP primes new rows from PORC and PORE, so those buffers must hold the highlighted route
  // and line.
  browseLineTransactions(window, "?List:2", lines).updatesWith(FrmPORP, ":2");
  window.Run();
}

}  // namespace qarn1
