/*
 * Lays out four lists in two rows: routes and items above, route lines and transactions below. The
 * select button sits in the routes pane, next to the list it serves.
 */
#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

/// The enquiry of routes.
Window Qarn1114() {
  const Control routes = browseList("?Browse:1", routeColumns(PORC.PROCESO)).size(98, 8);
  const Columns items = {column("Artículo", PORA.ARTICULO, "@s16"), column("Descripcion", ART.DESCRIPCION, "@s60")};
  const Control above = line({
      pane("?CurrentTab", "?TAB1", "Por Ruta", {routes, closeButtons({selectButton()})}),
      pane("?SHEET4", "?TAB4", "Articulos", {browseList("?List:3", items).size(50, 8)}),
  });
  // The widths 98 and 50 repeat those of the upper row, which keeps the panes aligned.
  const Control below = line({
      pane("?SHEET2", "?TAB2", "Estructura Administrativa", {browseList("?List", routeLineColumns()).size(98, 8)}),
      pane("?SHEET3", "?TAB3", "Transacciones", {browseList("?List:2", lineTransactionColumns()).size(50, 8)}),
  });
  return window("Rutas de Distribucion", {above, below});
}

}  // namespace qarn1
