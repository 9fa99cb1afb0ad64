#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void FrmPCU() {
  UpdateForm form("FrmPCU", Qarn1062(), PCU, {"Adicionando Cupo de Crédito", "Cambiando Cupo de Crédito"});
  form.help(
      "El número y el monto de un cupo de crédito; lo ya utilizado no se cambia aquí. "
      "Si escribe el código de otro tercero, el cupo pasa a ese tercero.");
  form.Run();
}

}  // namespace qarn1
