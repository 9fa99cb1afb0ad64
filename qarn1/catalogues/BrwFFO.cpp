#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void BrwFFO() {
  Procedure window("BrwFFO", Qarn1050());
  window.help(
      "Las formas farmacéuticas, comunes a todas las compañías y bodegas. Las dos pestañas las ordenan y las buscan "
      "por su código.");
  window.browse("?BROWSE:1", FFO)
      .order(FFO.FFOLLAVE, "?FFO:FOR_FAR")
      .order(FFO.FFOLLAVE, "?FFO:DESCRIPCION")  // by code too, despite its tab's name: it has always been so
      .selects()
      .updatesWith(FrmFFO);
  window.Run();
}

}  // namespace qarn1
