/*
 * Runs the insert and change form for a pharmaceutical form in FFO, without priming a scope as the
 * shelf form does.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmFFO() {
  UpdateForm form("FrmFFO", Qarn1049(), FFO, {"Registrando Forma Farmacéuta", "Cambiando Forma Farmacéuta"});
  form.help(
      "El código y la descripción de una forma farmacéutica. El código no se puede cambiar mientras alguna clase de "
      "artículos lo use.");
  form.Run();
}

}  // namespace qarn1
