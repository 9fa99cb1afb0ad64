/*
 * Runs the insert and change form for a warehouse unit in UNI, which BrwUNI opens; a new record's
 * scope is primed.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmUNI() {
  UpdateForm form("FrmUNI", Qarn1052(), UNI, {"Insertando Unidades de Bodega", "Cambiando Unidades de Bodega"});
  form.help(
      "El código y la descripción de una unidad de bodega. El código no se puede cambiar mientras algún artículo lo "
      "use.");
  form.primesScope();
  form.Run();
}

}  // namespace qarn1
