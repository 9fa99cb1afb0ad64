#include "qarn1/frame/Frame.h"
#include "qarn1/lots/LotForm.h"
#include "qarn1/lots/Windows.h"

namespace qarn1 {

void FrmLIV() {
  UpdateForm form("FrmLIV", Qarn1069(), LIV, kLotRegisterTexts);
  form.help(
      "Los datos de un lote. El lote de control lo asigna el sistema; «Nro del Lote» es el número que le da el "
      "proveedor.");
  // The company and the warehouse are the caller's, whatever else the buffer held.
  form.onPrimeFields([company = LIV.COMPANIA.value(), warehouse = LIV.BODEGA.value()] {
    LIV.COMPANIA = company;
    LIV.BODEGA = warehouse;
    primeLotNumber();
  });
  takeSupplierAndDates(form);
  form.Run();
}

}  // namespace qarn1
