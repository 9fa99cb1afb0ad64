/*
 * Copies the current warehouse's data to another one of the company. The button checks source,
 * then target, and only then starts the copy, whose progress shows in the field shared with the
 * window.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Duplication.h"
#include "qarn1/warehouses/WarehouseList.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void WinDupaBDG() {
  CString<61> progressText{"LOC:DSCPRO"};
  Procedure window("WinDupaBDG", Qarn1022(progressText));
  window.help(
      "Copia los datos indicados de la bodega actual a otra bodega de la compañía. Lo que el destino ya tiene no se "
      "toca, de modo que una copia interrumpida se completa repitiéndola. Al terminar dice cuánto copió de cada tabla, y "
      "cuánto ya estaba en el destino.");
  window.onAsk([&] { window.select("?GLO:BODEGA_C"); });
  window.lookUp(GLO.BODEGA_C, "?CallLookup").in(BDG.BDGLLAVE, BDG.BODEGA).pickWith(SlcBDG);

  window.requireRight("?Button1", &Rights::add);
  window.onAccepted("?Button1", [&] {
    // The source cannot be chosen here, so a blank one closes the window; a bad target only sends
    // the user back to its field.
    if (GLO.BODEGA.isBlank()) {
      message("Bodega Origen En Blanco seleccione");
      return window.close();
    }
    if (GLO.BODEGA_C.isBlank() || GLO.BODEGA_C == GLO.BODEGA) {
      message(GLO.BODEGA_C.isBlank() ? "Seleccione Bodega a Duplicar" : "No Puede Duplicar a la Misma Bodega");
      return window.refuse("?GLO:BODEGA_C");
    }
    if (!verifyWarehouse(GLO.BODEGA_C)) return window.refuse("?GLO:BODEGA_C");
    // The copy runs while the argument is evaluated, so the box appears once it has ended, with
    // the text it returns.
    message(DuplicarSegunCopia(window, progressText), "Duplicar A Bodega");
    window.close();
  });
  window.Run();
}

}  // namespace qarn1
