/*
 * Lists the identity document classes in key order with a locator on the code, and hands inserts
 * and changes to FrmDCT.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void BrwDCT() {
  Procedure window("BrwDCT", Qarn1078());
  window.help(
      "Las clases de documentos de identidad, como la cédula o el pasaporte. Son comunes a todas las compañías.");
  window.browse("?BROWSE:1", DCT).order(DCT.DCTLLAVE, "?DCT:CLASE_DCTO").selects().updatesWith(FrmDCT);
  window.Run();
}

}  // namespace qarn1
