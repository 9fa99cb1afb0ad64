/*
 * Edits one identity document class over the DCT buffer, with a title for insert and one for
 * change.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void FrmDCT() {
  UpdateForm form("FrmDCT", Qarn1077(), DCT, {"Registrando Clase de Documento", "Cambiando Clase de Documento"});
  form.help("El código de una clase de documento de identidad, de un solo carácter, y su descripción.");
  form.Run();
}

}  // namespace qarn1
