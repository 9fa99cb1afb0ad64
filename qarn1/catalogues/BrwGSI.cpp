/*
 * Browses the GSI rows of the current warehouse, with FrmGSI for updates and a duplicate button.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/DuplicateButton.h"

namespace qarn1 {

void BrwGSI() {
  Procedure window("BrwGSI", Qarn1048());
  window.help(
      "Las clases de artículos de la bodega actual. «Duplicar A Bodega» copia a otra bodega las que aún no tenga.");
  window.browse("?BROWSE:1", GSI)
      .order(GSI.GSILLAVE, "?GSI:SINONIMO")
      .range(inCurrentWarehouse(GSI))
      .selects()
      .updatesWith(FrmGSI);
  duplicateButton(window, "?Button7", "GSI");
  // Captures the window by reference, which stays valid because Run is called in this same scope.
  window.onAsk([&] { window.select("?GSI:SINONIMO"); });
  window.Run();
}

}  // namespace qarn1
