/*
 * Registers and edits a lot by itself, with no move of stock; primeLotNumber numbers a new one,
 * and the look-ups are those that FrmLIVARTL takes too.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/LotForm.h"
#include "qarn1/lots/Windows.h"

namespace qarn1 {

void FrmLIVFLA() {
  UpdateForm form("FrmLIVFLA", Qarn1070(), LIV, kLotRegisterTexts);
  form.help(
      "Los datos de un lote y el lugar donde se guarda. El lote de control lo asigna el sistema. La zona y la "
      "ubicación se eligen entre los valores de la estructura de la compañía.");
  form.onPrimeFields(primeLotNumber);
  form.primesScope();
  takeSupplierAndDates(form);
  takeZoneAndLocation(form);
  form.Run();
}

}  // namespace qarn1
