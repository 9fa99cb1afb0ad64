#include "qarn1/frame/Frame.h"
#include "qarn1/items/Windows.h"
#include "qarn1/warehouses/DuplicateButton.h"
#include "suite/business/CREARVGSD.h"

namespace qarn1 {

void WinDatART() {
  Procedure window("WinDatART", Qarn1006());
  window.help(
      "Los datos que acompañan al artículo que se muestra. «Duplicar a Bodega» no se limita a él: copia los artículos "
      "de toda la bodega. «Cambios de Precios» tampoco: trabaja sobre el rango de artículos, listas de precios o "
      "monedas que se elija en su ventana.");
  duplicateButton(window, "?Button2", "ART");
  // The clerk comes for the item shown, often with the Enter that picked it typed twice: the window opens on the
  // item's own data, and the copy of the whole warehouse is pressed only on purpose.
  window.onAsk([&window] { window.select("?Button3"); });
  window.opens("?Button3", BrwRDC);
  window.opens("?Button4", BrwRLP);
  window.opens("?Button5", WinChgRLP);
  window.onAccepted("?Button7", [&] {
    if (CREARVGSD("Articulos", ART.ARTICULO.text()) == 0) window.refuse();
  });
  window.opens("?Button7", BrwVGSDART);
  window.opens("?Button9", BrwPOCO);
  window.opens("?Button10", BrwPORA);
  window.Run();
}

}  // namespace qarn1
