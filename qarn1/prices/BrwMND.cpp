/*
 * Browses MND by code or by description, both to select a currency and to maintain the table
 * through FrmMND.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"

namespace qarn1 {

void BrwMND() {
  Procedure window("BrwMND", Qarn1031());
  window.help("Las monedas en que se expresan los precios. Una moneda que ya tiene precios no se puede borrar.");
  window.browse("?Browse:1", MND)
      .order(MND.MNDLLAVE, "?MND:MONEDA")
      .order(MND.MNDLLAVE1, "?MND:DESCRIPCION")
      .selects()
      .updatesWith(FrmMND);
  window.Run();
}

}  // namespace qarn1
