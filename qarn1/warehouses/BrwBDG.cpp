/*
 * Lists the warehouses and opens FrmBDG to update them; `costType` is shared by the window and the
 * browse, so it is declared ahead of both.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/WarehouseList.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void BrwBDG() {
  CString<11> costType{"LOC:TIPO"};
  Procedure window("BrwBDG", Qarn1072(costType));
  window.help("Las bodegas de la compañía. Una bodega que ya tiene datos no se puede borrar ni cambiar de código.");
  browseWarehouses(window, costType).updatesWith(FrmBDG, "");
  window.Run();
}

}  // namespace qarn1
