#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

// The caller leaves the client in the PRO buffer.
void BrwPCU() {
  Procedure window("BrwPCU", Qarn1061());
  window.help("Los cupos de crédito de este cliente, con el monto de cada uno y lo que ya se ha utilizado.");
  window.browse("?BROWSE:1", PCU).order(PCU.PCULLAVE).relatedTo(PRO).selects().updatesWith(FrmPCU);
  window.Run();
}

}  // namespace qarn1
