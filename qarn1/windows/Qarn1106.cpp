/*
 * Assembles an employee look-up from the shared sheet and buttons, adding selection and a fixed
 * control order.
 */
#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The look-up of employees.
Window Qarn1106() {
  return window("Funcionarios", {employeeSheet("Funcionario"), employeeButtons({selectButton()})})
      .order({"?BROWSE:1", "?Select:2", "?CURRENTTAB", "?FUN:IDFUNCIONARIO", "?FUN:NOMBRE", "?Close", "?Help"});
}

}  // namespace qarn1
