/*
 * Chains three lists for the item in the ART buffer: its routes, the lines of the highlighted
 * route and the transactions of the highlighted line. Only the routes are given an update form.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/RouteLists.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

void BrwPORA() {
  Procedure window("BrwPORA", Qarn1019());
  window.help(
      "Las rutas de distribución que sigue el artículo. Las listas de abajo, solo de consulta, muestran las líneas de "
      "la ruta resaltada y las transacciones de cada línea.");
  BrowseClass& routes = browseItemRoutes(window, "?Browse:1").selects().updatesWith(FrmPORA, "");
  BrowseClass& lines = browseRouteLines(window, "?List", routes);
  browseLineTransactions(window, "?List:2", lines);
  window.Run();
}

}  // namespace qarn1
