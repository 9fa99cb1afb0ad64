/*
 * Lists the employees through the shared browseEmployees, and adds only what the selecting windows
 * go without: updating a row through FrmFUN.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void BrwFUN() {
  Procedure window("BrwFUN", Qarn1083());
  window.help(
      "El registro de funcionarios, común a todas las compañías. "
      "El comprador de un grupo de suministros no se puede borrar ni cambiar de código.");
  browseEmployees(window).updatesWith(FrmFUN);
  window.Run();
}

}  // namespace qarn1
