/*
 * Lays out three lists: the routes on top, and side by side below them the lines and the
 * transaction types. Each has its own insert, change and delete buttons.
 */
#include "qarn1/transactions/Windows.h"

namespace qarn1 {
namespace {

// The suffix keeps the names apart: "" gives ?Insert and ":2" gives ?Insert:2, matching ?List and
// ?List:2.
Control buttonsOfList(const std::string& suffix) {
  return line(
      {spring(), insertButton("?Insert" + suffix), changeButton("?Change" + suffix), deleteButton("?Delete" + suffix)});
}

}  // namespace

/// The routes, with their lines and each line's transaction types.
Window Qarn1008() {
  const Control routes = browseList("?Browse:1", routeColumns(PORC.PROCESO)).size(0, 7);
  const Control lines = browseList("?List", routeLineColumns({column("Ruta", PORE.PROCESO, "@s20")})).size(102, 7);
  const Control types = browseList("?List:2", lineTransactionColumns()).size(46, 7);
  const Controls controls = {
      pane("?CurrentTab", "?TAB1", "Por Ruta", {routes, updateButtons()}),
      line({
          pane("?SHEET2", "?TAB2", "Estructura Administrativa", {lines, buttonsOfList("")}),
          pane("?SHEET3", "?TAB3", "Transacciones", {types, buttonsOfList(":2")}),
      }),
      closeButtons(),
  };
  return window("Rutas de Distribucion", controls);
}

}  // namespace qarn1
