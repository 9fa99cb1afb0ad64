/*
 * Lets the user pick a warehouse of the company, with a search by exact description that sets a
 * filter on the shared list and a refresh that removes it.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/WarehouseList.h"
#include "qarn1/warehouses/Windows.h"
#include "suite/business/FNSQLFMT.h"

namespace qarn1 {

void SlcBDG() {
  CString<11> costType{"LOC:TIPO"};
  CString<41> search{"LOC:DESCRIPCION"};
  Procedure window("SlcBDG", Qarn1021(costType, search));
  window.help(
      "Las bodegas de la compañía, para elegir una. «Buscar» deja solo las que tienen exactamente esa descripción; "
      "«Refrescar Datos» las muestra todas de nuevo y da por terminada la búsqueda.");
  BrowseClass& warehouses = browseWarehouses(window, costType);

  window.onAccepted("?Button4", [&] {
    // The condition passes through GLO.FILTRADO and overwrites what the global held; the refresh
    // below empties the list's filter but not the global.
    GLO.FILTRADO = "BDG:DESCRIPCION = " + FNSQLFMT(search);
    warehouses.SetFilter(GLO.FILTRADO.text()).Reset();
  });
  window.onAccepted("?Button5", [&] {
    warehouses.SetFilter("").Reset();
    window["?Button4"].disable();  // for as long as the window stays open: it has always been so
  });
  window.Run();
}

}  // namespace qarn1
