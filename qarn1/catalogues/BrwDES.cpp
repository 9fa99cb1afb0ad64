/*
 * Browses the DES rows of the current warehouse in DESLLAVE order and passes updates to FrmDES.
 * The list and the duplicate button are both attached before Run, which comes last.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/DuplicateButton.h"

namespace qarn1 {

void BrwDES() {
  Procedure window("BrwDES", Qarn1023());
  window.help(
      "Los tipos de descripción que pueden llevar los artículos de la bodega actual. El número 1 es la descripción "
      "propia del artículo. «Duplicar A Bodega» copia a otra bodega los que aún no tenga.");
  window.browse("?BROWSE:1", DES)
      .order(DES.DESLLAVE, "?DES:DESCRIP")
      .range(inCurrentWarehouse(DES))
      .selects()
      .updatesWith(FrmDES);
  duplicateButton(window, "?Button7", "DES");
  window.Run();
}

}  // namespace qarn1
