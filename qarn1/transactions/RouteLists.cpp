/*
 * Builds the lists and columns that the route windows chain together. Each browse function sets up
 * one list on the window and returns it, so that the caller can add a form or pass it on as the
 * parent of the next list. Routes come from PORC or, for an item, from PORA; lines hang from
 * either, and transactions from lines.
 */
#include "qarn1/transactions/RouteLists.h"

#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {
namespace {

// Works on its own copy, so the caller's columns stay as they were; the additions go last.
Columns joined(Columns columns, const Columns& more) {
  columns.insert(columns.end(), more.begin(), more.end());
  return columns;
}

}  // namespace

// Only the code's field is left to the caller. The rest is read from PORC, which must therefore
// hold the route of the row shown.
Columns routeColumns(Field& code) {
  return {
      column("Ruta", code, "@s20"),
      column("Descripción", PORC.DESCRIPCION, "@s50"),
      column("Compañia", PORC.COMPANIA, "@s2"),
      column("Bodega", PORC.BODEGA, "@s2"),
  };
}

Columns routeLineColumns(const Columns& more) {
  const Columns columns = {
      column("Prioridad", PORE.PRIORIDAD, "@s4"),  column("Centro de Costo", PORE.CCOSTO, "@s20"),
      column("Ubicación", PORE.UBICACION, "@s16"), column("Área", PORE.AREA, "@s20"),
      column("Departamento", PORE.DPTO, "@s20"),   column("Grupo", PORE.GRUPO, "@s20"),
      column("Subgrupo", PORE.SUBGRUPO, "@s20"),   column("Sección", PORE.SECCION, "@s20"),
      column("Sucursal", PORE.SUCURSAL, "@s20"),   column("Proyecto", PORE.PROYECTO, "@s20"),
  };
  return joined(columns, more);
}

Columns lineTransactionColumns(const Columns& more) {
  return joined({column("Transacción", PORP.TRANS, "@s2"), column("Descripcion", TRA.DESCRIPCION, "@s40")}, more);
}

Control pane(std::string sheetName, std::string tabName, std::string title, Controls controls) {
  return sheet(std::move(sheetName), {tab(std::move(tabName), std::move(title), std::move(controls))});
}

BrowseClass& browseRoutes(Procedure& window) {
  return window.browse("?Browse:1", PORC).order(PORC.PORCLLAVE).range(inCurrentWarehouse(PORC)).selects();
}

// PORA has the route's code, and the fetch brings its header into PORC for each row.
BrowseClass& browseItemRoutes(Procedure& window, std::string_view listName) {
  return window.browse(listName, PORA)
      .order(PORA.PORALLAVE)
      .range(inCurrentWarehouse(PORA, {{PORA.ARTICULO, ART.ARTICULO}}))
      .onSetQueueRecord([] { fetchInScope(PORC.PORCLLAVE, {PORA.PROCESO}); });
}

// PROCESO is taken from the table under the parent list, PORC or PORA, which lets one function
// serve both kinds of route list.
BrowseClass& browseRouteLines(Procedure& window, std::string_view listName, BrowseClass& routes) {
  return window.browse(listName, PORE)
      .order(PORE.PORELLAVE)
      .range(inCurrentWarehouse(PORE, {{PORE.PROCESO, routes.table().column("PROCESO")}}))
      .follows(routes);
}

// Unlike the route lines, these rows are tied to their parent by childOf, without a range of their
// own.
BrowseClass& browseLineTransactions(Procedure& window, std::string_view listName, BrowseClass& lines) {
  return window.browse(listName, PORP).order(PORP.PORPLLAVE).childOf(lines).onSetQueueRecord([] {
    fetchInScope(TRA.TRALLAVE, {PORP.TRANS});
  });
}

}  // namespace qarn1
