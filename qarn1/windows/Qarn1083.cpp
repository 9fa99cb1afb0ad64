#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The register of employees.
Window Qarn1083() {
  return window("Funcionarios", {employeeSheet("Asesor", {updateButtons()}), employeeButtons()})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?FUN:IDFUNCIONARIO",
              "?FUN:NOMBRE", "?Close", "?Help"});
}

}  // namespace qarn1
