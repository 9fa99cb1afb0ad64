/*
 * Shows the groupings of a warehouse above the components of the highlighted one. The upper browse
 * is set up first because the lower one is built on it, and both text fields are declared before
 * the window that shows them.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Groupings.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void BrwAAT() {
  CString<16> typeWord{"LOC:TIPO"};
  CString<61> description{"LOC:DESCRIPCION"};
  Procedure window("BrwAAT", Qarn1097(typeWord, description));
  window.help(
      "Las agrupaciones de la bodega actual, de artículos o de tipos de transacción. La lista de abajo muestra los "
      "componentes de la agrupación resaltada; al borrar una agrupación se borran también sus componentes.");
  BrowseClass& groupings = browseGroupings(window, typeWord).updatesWith(FrmAAT);
  browseComponents(window, groupings, description).updatesWith(FrmAAI, "");
  window.Run();
}

}  // namespace qarn1
