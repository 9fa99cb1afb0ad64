/*
 * Runs the insert and change form for a packing unit in UEP, which BrwUEP opens; a new record's
 * scope is primed.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmUEP() {
  UpdateForm form("FrmUEP", Qarn1089(), UEP, {"Registrando Unidad de Empaque", "Cambiando Unidad de Empaque"});
  form.help(
      "El código y la descripción de una unidad de empaque. El código no se puede cambiar mientras algún artículo lo "
      "use.");
  form.primesScope();
  form.Run();
}

}  // namespace qarn1
