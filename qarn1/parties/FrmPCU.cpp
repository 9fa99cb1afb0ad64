#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

// The list's client is in the PRO buffer, and is put back there when the form closes.
void FrmPCU() {
  const Row client = PRO.snapshot();
  UpdateForm form("FrmPCU", Qarn1062(), PCU, {"Adicionando Cupo de Crédito", "Cambiando Cupo de Crédito"});
  form.help(
      "El número y el monto de un cupo de crédito; lo ya utilizado no se cambia aquí. Si escribe el código de otro "
      "tercero, el cupo pasa a ese tercero; un código que no existe abre la lista de clientes.");
  form.onKill([&] { PRO.restore(client); });
  categoryLookUp(form, PCU.IDTERCERO, "", "Cliente")
      .in(PRO.PROLLAVE, PRO.IDTERCERO)
      .pickWith(SlcPROcatg)
      .blankWhenUnknown();
  form.Run();
}

}  // namespace qarn1
