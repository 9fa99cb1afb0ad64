/*
 * Edits one transaction type. Choosing another TIPO overwrites the fields that depend on it, so
 * the form remembers the last kind to tell a change from a repeated acceptance.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/TransactionKinds.h"
#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Suite.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {

void FrmTRA() {
  CString<3> lastKind{"LOC:TIPOANT"};
  UpdateForm form("FrmTRA", Qarn1016(), TRA, {"Creando Transacción", "Cambiando Transacción"});
  form.help(
      "Un tipo de transacción de inventario. Al elegir otro tipo se reemplazan la prioridad, la naturaleza y los "
      "indicadores por los habituales de ese tipo: elíjalo primero y ajústelos después.");

  form.onPrimeFields([] {
    // The kind is set before its defaults are written.
    TRA.TIPO = "01";
    TRA.COMPANIA = GLO.CIAUSR;
    writeKindDefaults();
  });
  form.onAsk([&] { lastKind = TRA.TIPO; });
  form.onAccepted("?TRA:TIPO", [&] {
    // Accepting "01" again over "01" must not undo what the user adjusted by hand.
    if (TRA.TIPO == lastKind) return;
    writeKindDefaults();
    lastKind = TRA.TIPO;
  });
  form.lookUp(TRA.POLCONTABLE, "?CallLookup").in(CUPC.CUPCLLAVE, CUPC.POLITICA).pickWith(BRWCUPC);
  form.Run();
}

}  // namespace qarn1
