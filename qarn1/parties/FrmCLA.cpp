/*
 * Edits one party class over the CLA buffer; the UpdateForm does the work, and the two titles tell
 * insert from change.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void FrmCLA() {
  UpdateForm form("FrmCLA", Qarn1075(), CLA, {"Registrando Clase de Tercero", "Cambiando Clase de Tercero"});
  form.help(
      "El código de una clase de terceros, de dos caracteres, y su descripción, de doce. "
      "Una descripción más larga se conserva entera mientras no se edite.");
  form.Run();
}

}  // namespace qarn1
