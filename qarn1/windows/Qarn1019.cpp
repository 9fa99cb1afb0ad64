/*
 * Builds a window with three lists: the item's routes above, and below them the route lines and
 * the transaction types, each in its own pane. The columns are prepared first, then placed in a
 * list, and the two lower panes are joined into one control. Nothing here fills the lists or keeps
 * them in step.
 */
#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

/// The routes of an item, with their lines and each line's transaction types.
Window Qarn1019() {
  const Columns routes = {
      column("Ruta", PORA.PROCESO, "@s20"),
      column("Descripción", PORC.DESCRIPCION, "@s50"),
      column("Compañía", PORA.COMPANIA, "@s2"),
      column("Bodega", PORA.BODEGA, "@s2"),
  };
  const Columns lines = routeLineColumns({
      column("Compañía", PORE.COMPANIA, "@s2"),
      column("Bodega", PORE.BODEGA, "@s2"),
      column("Ruta", PORE.PROCESO, "@s20"),
  });
  const Columns types = lineTransactionColumns({column("Tipo de Transacción", TRA.TIPO, "@s2")});
  const Controls page = {
      line({display(ART.ARTICULO, "@s16"), display(ART.DESCRIPCION, "@s60")}),
      browseList("?Browse:1", routes).size(0, 7),
      closeButtons({selectButton(), insertButton("?Insert"), changeButton("?Change"), deleteButton("?Delete")}),
  };
  const Control below = line({
      pane("?SHEET2", "?TAB2", "Estrucutura", {browseList("?List", lines).size(88, 7)}),  // the spelling is kept
      pane("?SHEET3", "?TAB3", "Transacciones", {browseList("?List:2", types).size(60, 7)}),
  });
  // These names have to match the control names exactly, such as "?Browse:1" for the routes. They
  // are plain strings, so a mistyped one still compiles.
  return window("Rutas de Distribucion por Articulo", {pane("?CurrentTab", "?TAB1", "Por Proceso", page), below})
      .secures({"?Browse:1", "?Select:2", "?Close", "?Help", "?Insert", "?Change", "?Delete", "?List"});
}

}  // namespace qarn1
