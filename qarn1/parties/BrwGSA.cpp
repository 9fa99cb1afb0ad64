/*
 * Lists the supply groups of the current warehouse, from which the user can update a group, open
 * its suppliers or copy the groups elsewhere.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"
#include "qarn1/warehouses/DuplicateButton.h"

namespace qarn1 {

void BrwGSA() {
  Procedure window("BrwGSA", Qarn1056());
  window.help(
      "Los grupos de suministros de la bodega actual, cada uno con su comprador. «Proveedores» muestra quiénes "
      "suministran el grupo resaltado; «Duplicar A Bodega» copia todos los grupos, con sus proveedores, a otra bodega.");
  // A group holds only its buyer's code, so each row fetches the FUN record that the code points
  // to.
  window.browse("?BROWSE:1", GSA)
      .order(GSA.GSALLAVE, "?GSA:UPG")
      .range(inCurrentWarehouse(GSA))
      .selects()
      .updatesWith(FrmGSA)
      .onSetQueueRecord([] { fetchInScope(FUN.FUNLLAVE, {GSA.COMPRADOR}); });
  window.opens("?Button7", BrwGSAGSAP);
  duplicateButton(window, "?Button8", "GSA");
  window.Run();
}

}  // namespace qarn1
