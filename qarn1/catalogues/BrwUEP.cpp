/*
 * Lists the packing units of the current warehouse, lets a caller pick one, hands edits to FrmUEP,
 * and offers a button that copies units to another warehouse.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/DuplicateButton.h"

namespace qarn1 {

void BrwUEP() {
  Procedure window("BrwUEP", Qarn1088());
  window.help(
      "Las unidades de empaque de la bodega actual. «Duplicar A Bodega» copia a otra bodega las que aún no tenga.");
  window.browse("?BROWSE:1", UEP)
      .order(UEP.UEPLLAVE, "?UEP:UND_EPQ")
      .range(inCurrentWarehouse(UEP))
      .selects()
      .updatesWith(FrmUEP);
  duplicateButton(window, "?Button7", "UEP");
  window.Run();
}

}  // namespace qarn1
