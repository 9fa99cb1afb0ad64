/*
 * Lists the TRR rows related to the transaction type in TRA, which must be loaded beforehand, and
 * maintains them through FrmTRR.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

void BrwTRR() {
  Procedure window("BrwTRR", Qarn1011());
  window.help(
      "Los elementos de la estructura (centro de costo, proyecto, ubicación…) que deben indicar los documentos de "
      "este tipo de transacción.");
  window.browse("?Browse:1", TRR).order(TRR.TRRLLAVE).relatedTo(TRA).selects().updatesWith(FrmTRR, "");
  window.Run();
}

}  // namespace qarn1
