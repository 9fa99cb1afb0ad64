#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The list of an employer's branches.
Window Qarn1063() {
  const Control employer = display(PRO.RAZONSOCIAL, "@s60").prompt("Empleador :");
  return childBrowse("Sucursales de Empleadores", employer, "Sucursales", branchColumns());
}

}  // namespace qarn1
