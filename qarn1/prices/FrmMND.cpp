/*
 * Edits one MND record; BrwMND opens this form to maintain the currencies.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"

namespace qarn1 {

void FrmMND() {
  UpdateForm form("FrmMND", Qarn1030(), MND, {"Adicionando Moneda", "Cambiando Moneda"});
  form.help("El código de una moneda, de hasta tres caracteres, y su nombre.");
  form.Run();
}

}  // namespace qarn1
