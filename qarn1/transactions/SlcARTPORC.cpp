/*
 * Chains four lists, from items to routes to lines to transactions, and gives no update form to
 * the last three.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/items/ItemList.h"
#include "qarn1/transactions/RouteLists.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

void SlcARTPORC() {
  CString<11> itemKind{"LOC:TIPO"};
  Procedure window("SlcARTPORC", Qarn1115(itemKind));
  window.help(
      "Consulta de las rutas por artículo: las rutas que sigue el artículo resaltado, las líneas de cada ruta y las "
      "transacciones de cada línea.");
  BrowseClass& items = browseItems(window, mainItemOrders(), itemKind);
  // The routes are ranged by the item in ART, so they have to follow the item list to change with
  // its highlight.
  BrowseClass& routes = browseItemRoutes(window, "?List").follows(items);
  BrowseClass& lines = browseRouteLines(window, "?List:2", routes);
  browseLineTransactions(window, "?List:3", lines);
  window.Run();
}

}  // namespace qarn1
