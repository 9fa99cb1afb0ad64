/*
 * Changes the warehouse the user works in. The choice is made in GLO.BODEGA_C, and the working
 * globals change only after it has been verified.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/WarehouseList.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void WinSlcBDG() {
  Procedure window("WinSlcBDG", Qarn1113());
  window.help("Elija la bodega en la que va a trabajar. Las listas mostrarán los datos de esa bodega.");
  window.onAsk([&] {
    GLO.BODEGA_C = GLO.BODEGA;
    window.select("?GLO:BODEGA_C");
  });
  window.lookUp(GLO.BODEGA_C, "?CallLookup").in(BDG.BDGLLAVE, BDG.BODEGA).pickWith(SlcBDG);

  window.onAccepted("?Button1", [&] {
    if (GLO.BODEGA_C.isBlank()) {
      message("Seleccione Bodega ");
      return window.refuse("?GLO:BODEGA_C");
    }
    if (!verifyWarehouse(GLO.BODEGA_C)) return window.refuse("?GLO:BODEGA_C");
    GLO.BODEGA = GLO.BODEGA_C;
    // Both values come from the row verifyWarehouse() left in BDG. A warehouse without a model is
    // its own: "03" with a blank model gives "03".
    GLO.TIPO_COSTO = BDG.TIPO_COSTO;
    GLO.MBODEGA = BDG.MBODEGA.isBlank() ? BDG.BODEGA : BDG.MBODEGA;
    window.close();  // callers take the result from the globals, not from the response
  });
  window.Run();
}

}  // namespace qarn1
