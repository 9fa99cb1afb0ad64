/*
 * Browses the ETN rows of the current warehouse in ETNLLAVE order, lets one be selected, and
 * passes updates to FrmETN.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void BrwETN() {
  Procedure window("BrwETN", Qarn1046());
  window.help("Los estantes de la bodega actual. Cada artículo indica con este código el estante donde se guarda.");
  window.browse("?BROWSE:1", ETN)
      .order(ETN.ETNLLAVE, "?ETN:ESTANTE")
      .range(inCurrentWarehouse(ETN))
      .selects()
      .updatesWith(FrmETN);
  window.Run();
}

}  // namespace qarn1
