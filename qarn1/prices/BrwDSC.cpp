/*
 * Browses DSC in DSCLLAVE order, lets the user select a discount, and hands its maintenance to
 * FrmDSC.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"

namespace qarn1 {

void BrwDSC() {
  Procedure window("BrwDSC", Qarn1080());
  window.help("Los descuentos que se pueden conceder, comunes a todas las compañías.");
  window.browse("?Browse:1", DSC).order(DSC.DSCLLAVE, "?DSC:DSCTO").selects().updatesWith(FrmDSC);
  window.Run();
}

}  // namespace qarn1
