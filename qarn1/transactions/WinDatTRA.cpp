/*
 * Offers the references and the variables of the transaction type in the TRA buffer, which the
 * caller must have filled.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/Windows.h"
#include "qarn1/variables/BrwVGSDTRA.h"
#include "suite/business/CREARVGSD.h"

namespace qarn1 {

void WinDatTRA() {
  Procedure window("WinDatTRA", Qarn1012());
  window.help(
      "Los datos complementarios de un tipo de transacción. «Referencias» solo está disponible si el tipo tiene "
      "marcado «Maneja otras Referencias».");
  window.onAsk([&] {
    if (TRA.IND_REF.number() != 1) window["?Button4"].disable();
  });
  window.opens("?Button4", BrwTRR);
  // CREARVGSD makes the variable rows before the list opens. Its word must match the one
  // BrwVGSDTRA filters by.
  window.onAccepted("?Button7", [&] {
    if (CREARVGSD("Transacciones", TRA.TRANS.text()) == 0) window.refuse();
  });
  window.opens("?Button7", BrwVGSDTRA);
  window.Run();
}

}  // namespace qarn1
