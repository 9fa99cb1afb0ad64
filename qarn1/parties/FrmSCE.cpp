/*
 * Edits one branch of an employer over the SCE buffer, with a title for insert and one for change.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void FrmSCE() {
  UpdateForm form("FrmSCE", Qarn1064(), SCE, {"Adicionando Sucursal", "Cambiando Sucursal"});
  form.help("El código, la descripción y la dirección de una sucursal. El código no se repite dentro de un empleador.");
  form.Run();
}

}  // namespace qarn1
