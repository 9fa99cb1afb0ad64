/*
 * Lists only the LIP rows whose USO is 'A' and hands their maintenance to FrmLIP, which primes
 * that same value so that a newly created list passes the filter here.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"
#include "qarn1/warehouses/DuplicateButton.h"

namespace qarn1 {

void BrwLIP() {
  Procedure window("BrwLIP", Qarn1027());
  window.help(
      "Las listas de precios de artículos, comunes a todas las compañías. Los precios se registran desde cada "
      "artículo. «Duplicar A Bodega» copia los precios de las listas que se llevan por bodega.");
  window.browse("?Browse:1", LIP)
      .order(LIP.LIPLLAVE, "?LIP:LISTA_PRECIOS")
      .SetFilter("LIP:USO = 'A'")
      .selects()
      .updatesWith(FrmLIP);
  duplicateButton(window, "?Button7", "LIP");
  window.Run();
}

}  // namespace qarn1
