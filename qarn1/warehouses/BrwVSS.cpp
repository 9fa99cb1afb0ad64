/*
 * Lists the withdrawal request parameters without a range, so the rows of all warehouses appear.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/DuplicateButton.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void BrwVSS() {
  Procedure window("BrwVSS", Qarn1094());
  window.help(
      "Los parámetros de las solicitudes de salida, con una fila por bodega. «Duplicar A Bodega» copia a otra bodega la "
      "fila de la bodega actual, sea cual sea la resaltada.");
  // Puts the current warehouse in the key field, so that startAtBuffer() has a row to start from.
  window.onAsk([] { VSS.BODEGA = GLO.BODEGA; });
  window.browse("?BROWSE:1", VSS)
      .order(VSS.VSSLLAVE, "?VSS:BODEGA")
      .startAtBuffer()
      .selects()
      .updatesWith(FrmVSS)
      .withoutPopup();
  duplicateButton(window, "?Button7", "VSS");
  window.Run();
}

}  // namespace qarn1
