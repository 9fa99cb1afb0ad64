#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

// The caller leaves the employer in the PRO buffer.
void BrwSCE() {
  Procedure window("BrwSCE", Qarn1063());
  window.help("Las sucursales de este empleador, cada una con su dirección de trabajo.");
  window.browse("?BROWSE:1", SCE).order(SCE.SCELLAVE).relatedTo(PRO).selects().updatesWith(FrmSCE);
  window.Run();
}

}  // namespace qarn1
