#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The list of exit-request parameters.
Window Qarn1094() {
  const Columns columns = {
      column("Bodega", VSS.BODEGA, "@s2"),
      column("Transacción de Inventarios", VSS.TRANS, "@s2"),
      column("Número del Comprobante Contable", VSS.COMPROBANTE, "@s20"),
      column("Imprime Soporte", VSS.INDSOPORTE, "@s1"),
      column("Mensaje de Stock Minimo", VSS.INDMSJMIN, "@s1"),
      column("Permite Seleccionar Bodega", VSS.INDSLCBODEGA, "@s1"),
  };
  const Controls page = {
      tab("?TAB1", "Por Bodega", {locator(VSS.BODEGA, "@s2").prompt("Bodega :")}),
      list("?BROWSE:1", columns).message("Périodos de Inventario"),  // the message is kept as users know it
      updateButtons(),
  };
  return window("  Parametros de Solicitudes de Salida",
                {sheet("?CURRENTTAB", page), closeButtons({button("?Button7", "Duplicar A Bodega")})})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?VSS:BODEGA", "?Close",
              "?Help", "?Button7"});
}

}  // namespace qarn1
