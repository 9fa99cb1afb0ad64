#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The list of a client's credit limits.
Window Qarn1061() {
  const Columns columns = {
      column("Cupo", PCU.CUPO, "@n2"),
      column("Monto", PCU.MONTO, "@n15"),
      column("Acumulado Utilizado", PCU.ACUM_UTIL, "@n15"),
  };
  const Control client = display(PRO.RAZONSOCIAL, "@s60").prompt("Cliente : ");
  return childBrowse("Cupos de Credito Por Cliente", client, "Cupos de Credito", columns);
}

}  // namespace qarn1
