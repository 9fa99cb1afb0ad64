/*
 * Starts from the items and shows their routes, route lines and transaction types in three further
 * panes. The item sheet is put together in steps from the shared tabs, while the two lower lists
 * extend the shared column sets with columns of their own.
 */
#include "qarn1/items/ItemList.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

/// The enquiry of routes by item.
Window Qarn1115(Field& itemKind) {
  // Two columns share the Tipo heading: the stored one-letter code and the word for it, which the
  // caller keeps in itemKind.
  const Columns items = {
      column("Articulo", ART.ARTICULO, "@s16"),
      column("Descripción", ART.DESCRIPCION, "@s60"),
      column("Tipo", ART.TIPO, "@s1").under("Tipo"),
      column("Tipo", itemKind, "@s10").under("Tipo"),
      column("Presentacion", ART.PRESENTACION, "@s40"),
      alternateDescriptionColumn(),
      alternateIdColumn(),
      column("Marca", ART.MARCA, "@s15"),
      lastTransactionColumn(),
  };
  // Company, warehouse and process are passed as extra columns here; the enquiry of routes calls
  // the same builder without them.
  const Columns lines = routeLineColumns({
      column("Compañía", PORE.COMPANIA, "@s2"),
      column("Bodega", PORE.BODEGA, "@s2"),
      column("Proceso", PORE.PROCESO, "@s20"),
  });
  const Columns types = lineTransactionColumns({
      column("Tipo de Transacción", TRA.TIPO, "@s2"),
      column("Compañía", PORP.COMPANIA, "@s2"),
      column("Bodega", PORP.BODEGA, "@s2"),
      column("Proceso", PORP.PROCESO, "@s20"),
      column("Prioridad", PORP.PRIORIDAD, "@s4"),
  });
  // The list and buttons are appended after the tabs, so they belong to the sheet and serve every
  // item order.
  Controls page = itemTabs(mainItemOrders(), ItemWording::Enquiry);
  page.insert(page.end(), {browseList("?Browse:1", items).size(90, 9), closeButtons({selectButton()})});

  // The process is read from PORA, the table that links items to routes, and not from PORC.
  const Control above = line({
      sheet("?CurrentTab", page),
      pane("?SHEET2", "?TAB2", "Ruta", {browseList("?List", routeColumns(PORA.PROCESO)).size(60, 9)}),
  });
  const Control below = line({
      pane("?SHEET3", "?TAB3", "Estructura", {browseList("?List:2", lines).size(90, 6)}),
      pane("?SHEET4", "?TAB4", "Transacciones", {browseList("?List:3", types).size(60, 6)}),
  });
  return window("Consulta Rutas de Distribucion por Articulo", {above, below})
      .order({"?Browse:1", "?Select:2", "?ART:ARTICULO", "?ART:DESCRIPCION", "?Close", "?Help"});
}

}  // namespace qarn1
