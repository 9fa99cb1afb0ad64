/*
 * Edits one DSC record through an UpdateForm, titled differently for inserting and for changing.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"

namespace qarn1 {

void FrmDSC() {
  UpdateForm form("FrmDSC", Qarn1079(), DSC, {"Registrando Descuento", "Cambiando Descuento"});
  form.help("Un descuento: su número, de 0 a 99, su descripción y su porcentaje.");
  form.Run();
}

}  // namespace qarn1
